/*
 * Sends HTTP requests through one libcurl handle per connection and returns the answer's status,
 * header and body. Opening gets the handle or throws; each Send then holds a lock and repeats the
 * exchange while the server answers 401 and the user supplies credentials. One exchange sets up
 * the handle from nothing, runs the transfer, and lets callbacks collect the answer in an object
 * on the stack. A transfer that fails ends in an exception, whereas an HTTP error status is an
 * ordinary response.
 */
#include "platform/net/pvcurllibrary.h"
#include "platform/net/pvhttpconnection.h"
#include "platform/net/pvhttpexceptions.h"
#include "platform/net/pvinternetoptions.h"
#include "platform/text/pvmessagetexts.h"
#include "platform/text/pvutf.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <new>

namespace {

constexpr std::uint16_t kMsgNoConnection = 7005;
constexpr std::uint16_t kMsgUnreachable = 63577;
constexpr std::uint16_t kMsgBodyTooLarge = 63582;
constexpr const char* kDefaultAgent = "HttpClient Test";
constexpr long kConnectSeconds = 30;
constexpr long kStallSeconds = 60;
constexpr long kMostRedirects = 5;

// What the library's callbacks share with one request.
struct Exchange {
  explicit Exchange(const std::vector<std::uint8_t>& body) : upload(body) {}
  // Refers to the request's own body, which must stay unchanged until the transfer is over.
  const std::vector<std::uint8_t>& upload;
  std::size_t uploaded = 0;
  std::string headers;
  std::vector<std::uint8_t> body;
  // Tells a transfer stopped by onBody from one the network broke off.
  bool tooLarge = false;
};

// A new status line starts the header block of the answer that counts (after a redirection or 100 Continue).
size_t onHeader(char* bytes, size_t size, size_t count, void* data) {
  auto& exchange = *static_cast<Exchange*>(data);
  const std::size_t length = size * count;
  // The library delivers one complete header line per call, so a look at its first bytes is
  // enough.
  if (length >= 5 && std::memcmp(bytes, "HTTP/", 5) == 0) exchange.headers.clear();
  exchange.headers.append(bytes, length);
  return length;
}

size_t onBody(char* bytes, size_t size, size_t count, void* data) {
  auto& exchange = *static_cast<Exchange*>(data);
  const std::size_t length = size * count;
  // A body of exactly the limit still passes. Returning a count other than the one offered makes
  // the library abort the transfer.
  if (exchange.body.size() + length > PVHttpResponse::kBodyLimit) {
    exchange.tooLarge = true;
    return 0;
  }
  // An exception must not travel through the C library that called this, so running out of memory
  // is reported like a body over the limit.
  try {
    exchange.body.insert(exchange.body.end(), bytes, bytes + length);
  } catch (const std::bad_alloc&) {
    exchange.tooLarge = true;
    return 0;
  }
  return length;
}

size_t onUpload(char* buffer, size_t size, size_t count, void* data) {
  auto& exchange = *static_cast<Exchange*>(data);
  // For a body of 10 bytes and room for 4, the calls give 4, 4, 2 and then 0, which tells the
  // library that the body has ended.
  const std::size_t length = std::min(size * count, exchange.upload.size() - exchange.uploaded);
  std::memcpy(buffer, exchange.upload.data() + exchange.uploaded, length);
  exchange.uploaded += length;
  return length;
}

// The library rewinds the body when it sends the request again (an authentication round).
int onSeek(void* data, curl_off_t offset, int origin) {
  auto& exchange = *static_cast<Exchange*>(data);
  // An offset equal to the size is allowed: the next read then gives 0 bytes.
  if (origin != SEEK_SET || offset < 0 || std::size_t(offset) > exchange.upload.size()) return CURL_SEEKFUNC_FAIL;
  exchange.uploaded = std::size_t(offset);
  return CURL_SEEKFUNC_OK;
}

class CurlHttpConnection final : public PVHttpConnection {
public:
  CurlHttpConnection(const PVCurlLibrary& library, CURL* handle, const std::u16string& server, std::uint16_t port)
      : library_(library),
        handle_(handle),
        server_(pvToUtf8(server)),
        port_(port),
        address_(pvHttpServerAddress(server, port)),
        options_(pvGetInternetSessionOptions()) {}
  ~CurlHttpConnection() override { library_.easyCleanup(handle_); }

  PVHttpResponse Send(const PVHttpRequest& request) override {
    // A handle can run only one transfer at a time, and the credentials change here too. The lock
    // is held through the prompt as well, so other senders wait for the user's answer.
    const std::lock_guard<std::mutex> turn(sending_);
    for (;;) {
      PVHttpResponse response = Perform(request);
      // No count limits the rounds: wrong credentials lead to another prompt, and the loop ends
      // with a status other than 401 or a refusal to answer.
      if (response.GetStatus() != 401 || !AuthHandler()) return response;
      // The prompt starts with the last user name and an empty password.
      std::u16string user = pvFromUtf8(user_), password;
      if (!AuthHandler()->PromptForCredentials(address_, user, password)) return response;
      user_ = pvToUtf8(user);
      password_ = pvToUtf8(password);
    }
  }

private:
  // Carries the library along because the function that frees the list is reached through it.
  struct ListDeleter {
    const PVCurlLibrary* library;
    void operator()(curl_slist* list) const { library->slistFreeAll(list); }
  };
  using HeaderList = std::unique_ptr<curl_slist, ListDeleter>;

  PVHttpResponse Perform(const PVHttpRequest& request) {
    Exchange exchange(request.GetBody());
    char error[CURL_ERROR_SIZE] = "";
    // Clears what the last request set, or the "no body" of a HEAD would carry over to the next
    // GET. Open connections are kept.
    library_.easyReset(handle_);
    // A path of "a/b" becomes "/a/b"; without the slash it would run into the port number.
    const std::string object = request.GetObject().starts_with('/') ? request.GetObject() : "/" + request.GetObject();
    const std::string url = "http://" + server_ + ":" + std::to_string(port_) + object;
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http");
    Set(CURLOPT_ERRORBUFFER, error);
    // Keeps the library from using signals for its timeouts, which would disturb other threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    // Gives up when less than one byte per second arrives for kStallSeconds. The total time is not
    // limited, so a large body may take as long as it keeps moving.
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    Set(CURLOPT_USERAGENT, options_.agent.empty() ? kDefaultAgent : options_.agent.c_str());
    SetProxy();
    SetVerb(request, exchange);
    // The library does not copy the list, so it must live until the transfer has run.
    const HeaderList headers = HeaderLines(request);
    Set(CURLOPT_HTTPHEADER, headers.get());
    if (!user_.empty()) {
      Set(CURLOPT_USERNAME, user_.c_str());
      Set(CURLOPT_PASSWORD, password_.c_str());
      // Lets the library choose among the methods the server offers, which can take an extra round
      // and so needs onSeek to rewind a PUT body.
      Set(CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_ANY));
    }
    Set(CURLOPT_HEADERFUNCTION, onHeader);
    Set(CURLOPT_HEADERDATA, &exchange);
    Set(CURLOPT_WRITEFUNCTION, onBody);
    Set(CURLOPT_WRITEDATA, &exchange);

    const CURLcode code = library_.easyPerform(handle_);
    // Must come before the general check: the aborted transfer also returns an error code and
    // would be reported as an unreachable server.
    if (exchange.tooLarge)
      throw IOException(1, pvMessageWith(kMsgBodyTooLarge, pvFromUtf8(url), pvFromUtf8(std::to_string(PVHttpResponse::kBodyLimit))));
    if (code != CURLE_OK) {
      // The buffer holds the more precise text but may stay empty; then the general text for the
      // code serves.
      const std::u16string reason = pvFromUtf8(*error ? error : library_.easyStrerror(code));
      throw IOException(1, pvMessageWith(kMsgUnreachable, address_, reason));
    }
    long status = 0;
    library_.easyGetinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    return PVHttpResponse(status, exchange.headers, std::move(exchange.body));
  }

  // GET and HEAD follow up to five redirections to http: only; nothing that
  // writes follows one. The library sends credentials to the first server only.
  void SetVerb(const PVHttpRequest& request, Exchange& exchange) {
    const std::string& verb = request.GetVerb();
    const bool reads = verb == "GET" || verb == "HEAD";
    if (reads) {
      Set(CURLOPT_FOLLOWLOCATION, 1L);
      Set(CURLOPT_MAXREDIRS, kMostRedirects);
      Set(CURLOPT_REDIR_PROTOCOLS_STR, "http");
    }
    if (verb == "GET") {
      Set(CURLOPT_HTTPGET, 1L);
    } else if (verb == "HEAD") {
      Set(CURLOPT_NOBODY, 1L);
    } else if (verb == "PUT") {
      Set(CURLOPT_UPLOAD, 1L);
      Set(CURLOPT_READFUNCTION, onUpload);
      Set(CURLOPT_READDATA, &exchange);
      Set(CURLOPT_SEEKFUNCTION, onSeek);
      Set(CURLOPT_SEEKDATA, &exchange);
      // With the size known, the library can announce it in Content-Length instead of sending the
      // body in chunks.
      Set(CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(exchange.upload.size()));
    } else {
      // Changes only the word in the request line; whether a body goes along is settled below.
      Set(CURLOPT_CUSTOMREQUEST, verb.c_str());
      // What OPTIONS tells is in its header; some servers never end its body
      // (lighttpd's for a document that does not exist), so the body is not
      // waited for and the connection is not used again.
      if (verb == "OPTIONS") {
        Set(CURLOPT_NOBODY, 1L);
        Set(CURLOPT_FORBID_REUSE, 1L);
      }
      if (!exchange.upload.empty()) {
        // The bytes are not copied, so the request must outlive the transfer. The size is given
        // because the library would otherwise stop at the first zero byte.
        Set(CURLOPT_POSTFIELDS, exchange.upload.data());
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(exchange.upload.size()));
      }
    }
  }

  void SetProxy() {
    // "*" turns the proxy off for every host. Where nothing is set here, the library's default
    // holds, which includes proxies named in the environment.
    if (options_.accessType == 1) Set(CURLOPT_NOPROXY, "*");
    if (options_.accessType == 3 && !options_.proxy.empty()) {
      Set(CURLOPT_PROXY, options_.proxy.c_str());
      if (!options_.proxyBypass.empty()) Set(CURLOPT_NOPROXY, options_.proxyBypass.c_str());
    }
  }

  // "name:value" each, no blank after the colon; "name;" sends a field with
  // no value. The body goes at once, without waiting for 100 Continue.
  HeaderList HeaderLines(const PVHttpRequest& request) const {
    // A name with a colon and no value tells the library to leave out a field it would add itself.
    curl_slist* list = library_.slistAppend(nullptr, "Expect:");
    for (const auto& [name, value] : request.GetHeaders()) {
      const std::string line = value.empty() ? name + ";" : name + ":" + value;
      // A failed append returns null and leaves the list intact, so the old pointer is kept;
      // overwriting it would lose the lines so far.
      if (curl_slist* longer = library_.slistAppend(list, line.c_str())) list = longer;
    }
    return HeaderList(list, ListDeleter{&library_});
  }

  // The library reads the value by the option's kind, without conversion. Numbers must therefore
  // come as long (1L, not 1) or, for the LARGE options, as curl_off_t.
  template <class Value>
  void Set(CURLoption option, Value value) {
    library_.easySetopt(handle_, option, value);
  }

  const PVCurlLibrary& library_;
  CURL* handle_;
  std::string server_;
  std::uint16_t port_;
  std::u16string address_;
  // A copy taken when the connection opens, so later changes to the session options do not reach
  // it.
  PVInternetSessionOptions options_;
  // Kept between requests, so the user is not asked again on this connection while the server
  // accepts them.
  std::string user_, password_;
  std::mutex sending_;
};

}  // namespace

std::u16string pvHttpServerAddress(const std::u16string& server, std::uint16_t port) {
  std::u16string address = u"http://" + server;
  if (port != 80) address += u":" + pvFromUtf8(std::to_string(port));
  return address;
}

std::unique_ptr<PVHttpConnection> pvOpenHttpConnection(const std::u16string& server, std::uint16_t port) {
  const PVCurlLibrary* library = pvCurlLibrary();
  CURL* handle = library ? library->easyInit() : nullptr;
  // Covers both a library that could not be had and a handle it did not give.
  if (!handle) throw CreationException(1, pvMessageString(kMsgNoConnection));
  // The connection takes over the handle and releases it in its destructor.
  return std::make_unique<CurlHttpConnection>(*library, handle, server, port);
}
