#include "remote/webdav/locking/pvwebdavlockingresource.h"

#include "platform/net/pvhttpconnection.h"
#include "platform/net/pvhttpexceptions.h"
#include "platform/text/pvmessagetexts.h"
#include "platform/text/pvutf.h"
#include "remote/webdav/pvwebdavmessages.h"

#include <pwd.h>
#include <unistd.h>

#include <string_view>

namespace {

// The login name of the effective user; empty when it cannot be read.
std::u16string userName() {
  passwd entry{};
  passwd* found = nullptr;
  std::vector<char> buffer(16384);
  if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_name)
    return {};
  return pvFromUtf8(found->pw_name);
}

std::string escapedXmlText(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

std::string bodyText(const PVHttpResponse& response) {
  const std::vector<std::uint8_t> body = response.ReadBody();
  return std::string(body.begin(), body.end());
}

// "<token>" as the Lock-Token field carries it, "(<token>)" as the If field does.
std::string bracketed(const std::u16string& token) { return "<" + pvToUtf8(token) + ">"; }

// The answer's status, and whether its DAV field (any case) begins with '1'.
bool davOptions(PVHttpConnection& connection, const std::string& path, int& status) {
  PVHttpRequest request = connection.CreateRequest();
  request.SetObject(path);
  request.SetVerb("OPTIONS");
  const PVHttpResponse response = connection.Send(request);
  status = response.GetStatus();
  return response.FindHeaderNoCase("DAV").starts_with('1');
}

// A document that is not there yet (404) is judged by its folder.
bool checkDavSupport(PVHttpConnection& connection, const std::string& path) {
  int status = 0;
  if (davOptions(connection, path, status)) return true;
  if (status != 404) return false;
  const std::size_t slash = path.rfind('/');
  const std::string parent = slash != std::string::npos && slash >= 2 ? path.substr(0, slash) : path.substr(0, 1);
  return davOptions(connection, parent, status);
}

}  // namespace

PVWebDavLockingResource::PVWebDavLockingResource(std::unique_ptr<PVHttpResource>& inner, bool lock, bool create,
                                                 Wait wait)
    : PVWebDavResource(inner->GetUrl(), lock, create),
      missing_(inner->IsMissing()),
      readOnly_(inner->IsReadOnly()),
      wait_(std::move(wait)) {
  if (!checkDavSupport(inner->GetConnection(), ObjectPath()))
    throw CreationException(1, pvMessageString(pvwebdav::kMsgNotDav));
  inner_ = std::move(inner);
  if (missing_) {
    // A new document may be written, and is locked once it was created.
    readOnly_ = false;
  } else if (lock) {
    locked_ = Lock();
  } else {
    readOnly_ = true;
  }
}

PVWebDavLockingResource::~PVWebDavLockingResource() {
  const bool obtained = !Token().empty();
  StopRefresh();
  if (obtained) Unlock();
}

std::string PVWebDavLockingResource::LockBody(std::u16string_view owner) {
  return "<?xml version=\"1.0\"?>\n<Dav:lockinfo xmlns:Dav=\"DAV:\">\n"
         "  <Dav:lockscope><Dav:exclusive/></Dav:lockscope>\n"
         "  <Dav:locktype><Dav:write/></Dav:locktype>\n"
         "  <Dav:owner>" +
         escapedXmlText(pvToUtf8(owner)) + "</Dav:owner>\n</Dav:lockinfo>";
}

std::chrono::milliseconds PVWebDavLockingResource::RefreshWait(int seconds) {
  // A tenth of the time is left as margin, the product taken in single precision.
  const int margin = int(float(seconds) * 0.1f);
  return std::chrono::milliseconds(std::int64_t(seconds - margin) * 1000);
}

PVHttpResponse PVWebDavLockingResource::Send(const char* verb, PVHttpHeaders headers,
                                             std::vector<std::uint8_t> body) {
  PVHttpConnection& connection = inner_->GetConnection();
  PVHttpRequest request = connection.CreateRequest();
  request.SetObject(ObjectPath());
  request.SetVerb(verb);
  for (auto& [name, value] : headers) request.SetHeader(name, std::move(value));
  request.SetBody(std::move(body));
  return connection.Send(request);
}

bool PVWebDavLockingResource::Lock() {
  const std::string text = LockBody(userName());
  const PVHttpResponse response = Send("LOCK",
                                       {{"Timeout", "Second-900"},
                                        {"Content-Type", "text/xml"},
                                        {"Content-Length", std::to_string(text.size())},
                                        {"DEPTH", "0"}},
                                       std::vector<std::uint8_t>(text.begin(), text.end()));
  const std::string body = bodyText(response);
  readOnly_ = inner_->IsPutDenied();
  if (response.GetStatus() != 200) return false;
  const PVLockReply reply = pvParseLockReply(body);
  if (reply.outcome == PVLockReply::Outcome::kUnusable) {
    // Granted, but it could not be kept alive: given back at once.
    {
      const std::lock_guard<std::mutex> guard(lockState_);
      token_ = reply.token;
    }
    Unlock();
    const std::lock_guard<std::mutex> guard(lockState_);
    token_.clear();
    return false;
  }
  return TakeReply(reply);
}

// Keeps token and timeout of a readable reply; a lock with a time limit gets its refresh thread.
bool PVWebDavLockingResource::TakeReply(const PVLockReply& reply) {
  if (reply.outcome != PVLockReply::Outcome::kRead) return false;
  {
    const std::lock_guard<std::mutex> guard(lockState_);
    token_ = reply.token;
    timeout_ = reply.timeout;
    seconds_ = reply.seconds;
    running_ = reply.seconds != PVLockReply::kInfinite;
  }
  if (reply.seconds == PVLockReply::kInfinite) return true;
  refreshing_ = true;
  refresher_ = std::thread([this] { Refresh(); });
  return true;
}

void PVWebDavLockingResource::Refresh() {
  try {
    for (int seconds = RefreshLock(); seconds > 0; seconds = RefreshLock())
      if (WaitForStop(RefreshWait(seconds))) break;
  } catch (const XException&) {
    // The server could not be asked: the lock is taken as lost.
  }
  refreshing_ = false;
}

bool PVWebDavLockingResource::WaitForStop(std::chrono::milliseconds time) {
  if (wait_) return wait_(time);
  std::unique_lock<std::mutex> guard(stopState_);
  return stopSignal_.wait_for(guard, time, [this] { return stopRequested_; });
}

int PVWebDavLockingResource::RefreshLock() {
  const std::lock_guard<std::mutex> guard(lockState_);
  if (!running_) return 0;
  const PVHttpResponse response =
      Send("LOCK", {{"Timeout", "Second-" + pvToUtf8(timeout_)}, {"If", "(" + bracketed(token_) + ")"}});
  // A refused refresh (the lock expired or was taken away) ends the refresh:
  // a later PUT then says the lock is gone instead of sending a dead token.
  if (response.GetStatus() != 200) {
    running_ = false;
    return 0;
  }
  const PVLockReply reply = pvParseLockReply(bodyText(response));
  if (reply.outcome == PVLockReply::Outcome::kRead) {
    // A refresh answer may leave the token out: the one held stays.
    if (!reply.token.empty()) token_ = reply.token;
    timeout_ = reply.timeout;
    seconds_ = reply.seconds;
  }
  return seconds_ > 0 ? seconds_ : 0;
}

void PVWebDavLockingResource::StopRefresh() {
  {
    const std::lock_guard<std::mutex> guard(lockState_);
    running_ = false;
  }
  {
    const std::lock_guard<std::mutex> guard(stopState_);
    stopRequested_ = true;
  }
  stopSignal_.notify_all();
  if (refresher_.joinable()) refresher_.join();
}

bool PVWebDavLockingResource::Unlock() {
  bool released = false;
  try {
    released = Send("UNLOCK", {{"Lock-Token", bracketed(Token())}}).GetStatus() == 204;
  } catch (const IOException&) {
  }
  readOnly_ = false;
  return released;
}

std::u16string PVWebDavLockingResource::Token() const {
  const std::lock_guard<std::mutex> guard(lockState_);
  return token_;
}

bool PVWebDavLockingResource::HoldsLock() const {
  const std::lock_guard<std::mutex> guard(lockState_);
  return seconds_ == PVLockReply::kInfinite || (refreshing_ && running_);
}

void PVWebDavLockingResource::Put(const std::vector<std::uint8_t>& bytes) {
  const bool creating = missing_;
  PVHttpHeaders headers;
  if (!creating) {
    if (readOnly_ || !locked_) throw IOException(1, pvMessageWith(pvwebdav::kMsgReadOnly, GetUrl()));
    if (!HoldsLock()) throw IOException(1, pvMessageWith(pvwebdav::kMsgNotLocked, GetUrl()));
    headers["If"] = "(" + bracketed(Token()) + ")";
  }
  const int status = Send("PUT", std::move(headers), bytes).GetStatus();
  if (creating && status == 201) {
    locked_ = Lock();
    readOnly_ = missing_ = false;
  }
  if (status != 200 && status != 201 && status != 204) throw IOException(status);
}
