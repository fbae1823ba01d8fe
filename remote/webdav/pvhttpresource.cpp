/*
 * Reads and writes one document over a single HTTP connection, without locking it. Construction
 * probes the server with HEAD, and the answer settles whether the document counts as missing or
 * read-only; Get and Put later send their requests over the same connection. A failed probe leaves
 * as CreationException, a refused read or write as IOException.
 */
#include "remote/webdav/pvhttpresource.h"

#include "platform/net/pvhttpconnection.h"
#include "platform/net/pvhttpexceptions.h"
#include "platform/text/pvmessagetexts.h"
#include "platform/text/pvutf.h"
#include "remote/webdav/pvwebdavmessages.h"

#include <string_view>

namespace {

// Whether a comma-separated list of methods names this one (methods are case-sensitive).
bool listsMethod(std::string_view list, std::string_view method) {
  // "GET, PUT" is cut into "GET" and "PUT" and compared as whole words, so "PUTX" does not match.
  // An empty list names nothing, which makes IsPutDenied answer true.
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    std::string_view item = list.substr(0, comma);
    while (!item.empty() && (item.front() == ' ' || item.front() == '\t')) item.remove_prefix(1);
    while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.remove_suffix(1);
    if (item == method) return true;
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return false;
}

bool isSuccess(int status) { return status >= 200 && status < 300; }

}  // namespace

PVHttpResource::PVHttpResource(std::u16string url, bool lock, bool create,
                               std::unique_ptr<PVHttpAuthHandler> authHandler)
    : PVHttpResource(std::move(url), lock, create, std::move(authHandler), Form::kOpening) {}

PVHttpResource::PVHttpResource(std::u16string url, std::unique_ptr<PVHttpAuthHandler> authHandler)
    : PVHttpResource(std::move(url), false, false, std::move(authHandler), Form::kProbing) {}

PVHttpResource::PVHttpResource(std::u16string url, bool lock, bool create,
                               std::unique_ptr<PVHttpAuthHandler> authHandler, Form form)
    : PVWebDavResource(std::move(url), lock, create), connection_(pvOpenHttpConnection(ServerName(), Port())) {
  // The handler has to be in place before the probe, whose HEAD may be the first request to need a
  // log-in.
  connection_->SetAuthHandler(std::move(authHandler));
  ProbeOrFail(form);
}

PVHttpResource::~PVHttpResource() = default;

PVHttpResponse PVHttpResource::Send(const char* verb, std::vector<std::uint8_t> body, bool onlyIfMissing) {
  PVHttpRequest request = connection_->CreateRequest();
  request.SetObject(ObjectPath());
  request.SetVerb(verb);
  request.SetBody(std::move(body));
  if (onlyIfMissing) request.SetHeader("If-None-Match", "*");
  return connection_->Send(request);
}

// A transport failure while probing makes the resource unusable.
void PVHttpResource::ProbeOrFail(Form form) {
  try {
    Probe(form);
  } catch (const IOException& failure) {
    throw CreationException(1, failure.GetMessage());
  }
}

// A missing document is made only when the server says it is not there (404
// or 410), and only if it is still not there when the PUT arrives.
void PVHttpResource::Probe(Form form) {
  const int status = Send("HEAD").GetStatus();
  if (status == 200) {
    readOnly_ = IsPutDenied();
    missing_ = false;
    return;
  }
  // Tested ahead of the form, so both ways of construction report a 401 as a cancelled log-in,
  // which the openers turn into a null resource.
  if (status == 401) throw CancelException(1);
  // When probing, a 404 or a 500 alike ends construction without an error; the caller then asks
  // IsMissing.
  if (form == Form::kProbing) return;
  if (!CreateRequested()) throw CreationException(1, pvMessageWith(pvwebdav::kMsgCannotOpen, GetUrl()));
  // The PUT has an empty body and must answer 201. A 200 or 204 would not confirm a newly created
  // document and counts as failure.
  if ((status == 404 || status == 410) && Send("PUT", {}, true).GetStatus() == 201) {
    readOnly_ = missing_ = false;
    return;
  }
  throw CreationException(1, pvMessageWith(pvwebdav::kMsgCannotCreate, GetUrl()));
}

// Costs a request on every call; the locking resource also calls it after its LOCK.
bool PVHttpResource::IsPutDenied() { return !listsMethod(Send("OPTIONS").FindHeaderNoCase("Allow"), "PUT"); }

std::optional<std::vector<std::uint8_t>> PVHttpResource::Get() {
  const PVHttpResponse response = Send("GET");
  const int status = response.GetStatus();
  // None means the document is not there, whereas an existing empty document gives an empty
  // vector.
  if (status == 404) return std::nullopt;
  if (!isSuccess(status)) throw IOException(1, pvMessageWith(pvwebdav::kMsgReadRefused, GetUrl(), status));
  return response.ReadBody();
}

void PVHttpResource::Put(const std::vector<std::uint8_t>& bytes) {
  if (readOnly_) throw IOException(1, pvMessageWith(pvwebdav::kMsgReadOnly, pvFromUtf8(ObjectPath())));
  const int status = Send("PUT", bytes).GetStatus();
  // Stricter than isSuccess: a 202, for example, is raised as an error with the status as its
  // code, since it does not say the bytes were stored.
  if (status != 200 && status != 201 && status != 204) throw IOException(status);
}
