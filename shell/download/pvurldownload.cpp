/*
 * Fetches one http or ftp URL on a worker thread, or just checks that it can be fetched, and keeps
 * a status, a message and the bytes. Run splits the URL and hands it to RunTransfer, which sets up
 * the library and blocks in easyPerform. During that call the callbacks work on a shared Transfer,
 * which reports progress, collects the body and stops early on a cancellation, an unwanted answer
 * or a finished check. Afterwards RunTransfer reads the flags left there, in a fixed order, to
 * tell a deliberate stop from a failure.
 */
#include "shell/download/pvurldownload.h"

#include "platform/text/pvutf.h"
#include "platform/net/pvcurllibrary.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

constexpr std::size_t kMessageLimit = 256;

std::string formatted(const char* format, const std::string& first, const std::string& second = {}) {
  // The first pass only measures. The text then gets one extra byte for the terminator, which is
  // removed again at the end.
  const int size = std::snprintf(nullptr, 0, format, first.c_str(), second.c_str());
  if (size <= 0) return {};
  std::string text(static_cast<std::size_t>(size) + 1, '\0');
  std::snprintf(text.data(), text.size(), format, first.c_str(), second.c_str());
  text.pop_back();
  return text;
}

std::string unspecified(const std::string& objectPath, const std::string& server) {
  return formatted("An unspecified error occurred during an attempt to\naccess \"%s\" on \"%s\"", objectPath, server);
}

// Splits "A: b\r\nC: d\r\n" into header lines.
curl_slist* headerList(const PVCurlLibrary& library, const std::string& text) {
  curl_slist* list = nullptr;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    // "\r\n" counts as two breaks with an empty piece between them, which is skipped: in "A:
    // b\r\nC: d" the pieces are 0 to 4, the empty one at 5, and 6 to 10.
    if (end > start) list = library.slistAppend(list, text.substr(start, end - start).c_str());
    start = end + 1;
  }
  return list;
}

}  // namespace

// An expected size below 1 means unknown and gives 0 percent with a plain count. With 1536 of 4096
// bytes the result is 37 percent and "1k of 4k bytes downloaded"; the cap at 100 covers a body
// longer than announced.
std::string pvDownloadDetail(std::int64_t total, std::int64_t expected, int* percent) {
  char text[96];
  if (expected < 1) {
    *percent = 0;
    std::snprintf(text, sizeof(text), "%lld bytes downloaded", static_cast<long long>(total));
    return text;
  }
  *percent = static_cast<int>(std::min<std::int64_t>(total * 100 / expected, 100));
  if (expected > 1023)
    std::snprintf(text, sizeof(text), "%lldk of %lldk bytes downloaded", static_cast<long long>(total / 1024),
                  static_cast<long long>(expected / 1024));
  else
    std::snprintf(text, sizeof(text), "%lld of %lld bytes downloaded", static_cast<long long>(total),
                  static_cast<long long>(expected));
  return text;
}

// What the library's callbacks share with the item during one transfer.
struct PVUrlDownload::Transfer {
  PVUrlDownload& item;
  const PVCurlLibrary& library;
  CURL* curl;
  bool ftp;
  bool located = false;
  bool stopped = false;  // ended by us: check only, an answer other than 200, cancel
  bool outOfMemory = false;
  long httpCode = 0;
  std::int64_t expected = 0;
  std::vector<std::uint8_t> buffer = {};

  void Connected() {
    item.Progress("Connected to...", item.server_, 0, {});
    item.Progress("Locating...", ftp ? item.url_ : item.objectPath_, 0, {});
  }

  // Reached from the headers of a 200 answer, from the first body bytes, or from RunTransfer when
  // there was no body; the flag lets the first call alone report.
  void Locate() {
    if (located) return;
    located = true;
    // An unknown length leaves expected at 0, which pvDownloadDetail shows as a plain byte count.
    curl_off_t length = -1;
    if (library.easyGetinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length > 0)
      expected = length;
    item.Progress("Located...", item.url_, 0, {});
    if (!item.checkOnly_) item.Progress("Downloading...", item.url_, 0, {});
  }

  // At the blank line that ends an HTTP response's headers: go on only for a
  // 200 answer whose body is wanted.
  bool HeadersEnded() {
    library.easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &httpCode);
    if (httpCode >= 300 && httpCode < 400) return true;  // a redirection that the library follows
    if (httpCode == 200) Locate();
    // A check stops here even on a 200 answer. The library then reports an error, which
    // RunTransfer accepts because stopped and checkOnly_ are both set.
    stopped = httpCode != 200 || item.checkOnly_ || item.IsCancelled();
    return !stopped;
  }

  bool Append(const char* bytes, std::size_t count) {
    Locate();
    try {
      if (buffer.empty() && expected > 0)
        buffer.reserve(static_cast<std::size_t>(std::min(expected, kReserveLimit)));
      const std::size_t total = buffer.size() + count;
      // Doubling keeps the number of reallocations low: 3000 bytes held in a full buffer plus 4096
      // new ones make 7096, so 14192 are reserved.
      if (buffer.capacity() < total) buffer.reserve(total * 2);
      buffer.insert(buffer.end(), bytes, bytes + count);
    } catch (const std::bad_alloc&) {
      // The exception must not pass through the C library that called us, so it becomes a flag and
      // a false return.
      outOfMemory = stopped = true;
      return false;
    }
    int percent = 0;
    const std::string detail = pvDownloadDetail(static_cast<std::int64_t>(buffer.size()), expected, &percent);
    item.Progress("Downloading...", item.url_, percent, detail);
    stopped = item.IsCancelled();
    return !stopped;
  }

  // The library calls this also while no data arrives, so a cancellation is noticed during a
  // connection attempt or a stall.
  bool Poll() {
    if (item.IsCancelled()) stopped = true;
    return !stopped;
  }
};

namespace {

using Transfer = PVUrlDownload::Transfer;

size_t onHeader(char* bytes, size_t size, size_t count, void* data) {
  auto& transfer = *static_cast<Transfer*>(data);
  const std::size_t length = size * count;
  const bool blank = (length == 2 && bytes[0] == '\r' && bytes[1] == '\n') || (length == 1 && bytes[0] == '\n');
  // The blank-line rule belongs to HTTP; FTP reply lines are passed over, and an FTP transfer
  // reports its file at the first body bytes or at the end.
  if (transfer.ftp || !blank) return length;
  // A count other than the length offered makes the library end the transfer.
  return transfer.HeadersEnded() ? length : 0;
}

size_t onBody(char* bytes, size_t size, size_t count, void* data) {
  return static_cast<Transfer*>(data)->Append(bytes, size * count) ? size * count : 0;
}

int onProgress(void* data, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(data)->Poll() ? 0 : 1;
}

int onConnected(void* data, char*, char*, int, int) {
  static_cast<Transfer*>(data)->Connected();
  return CURL_PREREQFUNC_OK;
}

// One deleter for three kinds of handle; the pointer type selects the matching release function.
struct CurlDeleter {
  const PVCurlLibrary* library;
  void operator()(CURL* curl) const { library->easyCleanup(curl); }
  void operator()(CURLU* url) const { library->urlCleanup(url); }
  void operator()(curl_slist* list) const { library->slistFreeAll(list); }
};

std::string urlPart(const PVCurlLibrary& library, CURLU* url, CURLUPart part) {
  char* text = nullptr;
  if (library.urlGet(url, part, &text, 0) != CURLUE_OK || !text) return {};
  std::string value = text;
  // The library allocated the text, so it must be released through the library, after the copy is
  // made.
  library.free(text);
  return value;
}

}  // namespace

PVUrlDownload::PVUrlDownload(std::string url, PVDownloadProgress* sink, PVInternetSessionOptions options,
                             bool checkOnly)
    : PVWorkItem(sink), url_(std::move(url)), options_(std::move(options)), checkOnly_(checkOnly) {}

PVUrlDownload::~PVUrlDownload() = default;

// The latest status wins but the first message that isn't empty stays. A cancellation passes an
// empty message, so Run has nothing to show for it.
void PVUrlDownload::Fail(int status, std::string message) {
  status_ = status;
  if (message_.empty()) message_ = std::move(message);
}

void PVUrlDownload::Run() {
  std::string why;
  if (const PVCurlLibrary* library = pvCurlLibrary(&why))
    RunOnUrl(*library);
  else
    Fail(kDownloadFailed, pvCurlMissingMessage(why));
  if (!message_.empty()) Message(message_);
}

void PVUrlDownload::RunOnUrl(const PVCurlLibrary& library) {
  std::unique_ptr<CURLU, CurlDeleter> url(library.url(), CurlDeleter{&library});
  if (!url || library.urlSet(url.get(), CURLUPART_URL, url_.c_str(), 0) != CURLUE_OK)
    return Fail(kDownloadFailed, formatted("Unable to parse \"%s\"", url_));
  const std::string scheme = urlPart(library, url.get(), CURLUPART_SCHEME);
  server_ = urlPart(library, url.get(), CURLUPART_HOST);
  objectPath_ = urlPart(library, url.get(), CURLUPART_PATH);
  // Anything else, https included, ends as an unsupported service.
  if (scheme == "http" || scheme == "ftp")
    RunTransfer(library, scheme == "ftp");
  else
    Fail(kDownloadUnsupportedService, formatted("Unsupported service \"%s\"", url_));
}

void PVUrlDownload::RunTransfer(const PVCurlLibrary& library, bool ftp) {
  std::unique_ptr<CURL, CurlDeleter> curl(library.easyInit(), CurlDeleter{&library});
  if (!curl) return Fail(kDownloadOutOfMemory, unspecified(objectPath_, server_));
  // The library keeps plain pointers to this object, the header list and the error buffer, so all
  // three must last through easyPerform.
  Transfer transfer{*this, library, curl.get(), ftp};
  std::unique_ptr<curl_slist, CurlDeleter> headers(ftp ? nullptr : headerList(library, options_.requestHeader),
                                                   CurlDeleter{&library});
  char error[CURL_ERROR_SIZE] = "";
  CURL* handle = curl.get();
  library.easySetopt(handle, CURLOPT_URL, url_.c_str());
  library.easySetopt(handle, CURLOPT_PROTOCOLS_STR, "http,ftp");
  library.easySetopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,ftp");
  library.easySetopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  library.easySetopt(handle, CURLOPT_MAXREDIRS, 10L);
  library.easySetopt(handle, CURLOPT_ERRORBUFFER, error);
  library.easySetopt(handle, CURLOPT_NOSIGNAL, 1L);
  library.easySetopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
  // Gives up when less than one byte per second arrives for kStallSeconds. There is no limit on
  // the total time, so a slow transfer that keeps moving may finish.
  library.easySetopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
  library.easySetopt(handle, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
  library.easySetopt(handle, CURLOPT_BUFFERSIZE, 4096L);
  if (!options_.agent.empty()) library.easySetopt(handle, CURLOPT_USERAGENT, options_.agent.c_str());
  // "*" bypasses proxies for all hosts, including one set in the environment. Type 3 uses the
  // configured proxy, and other types leave the library's default.
  if (options_.accessType == 1) library.easySetopt(handle, CURLOPT_NOPROXY, "*");
  if (options_.accessType == 3 && !options_.proxy.empty()) {
    library.easySetopt(handle, CURLOPT_PROXY, options_.proxy.c_str());
    if (!options_.proxyBypass.empty()) library.easySetopt(handle, CURLOPT_NOPROXY, options_.proxyBypass.c_str());
  }
  if (headers) library.easySetopt(handle, CURLOPT_HTTPHEADER, headers.get());
  if (ftp) {
    // Selects active mode, where the server connects back, with "-" for the machine's default
    // address.
    library.easySetopt(handle, CURLOPT_FTPPORT, "-");
    // An HTTP check is a normal request instead, stopped by HeadersEnded before its body.
    if (checkOnly_) library.easySetopt(handle, CURLOPT_NOBODY, 1L);
  }
  library.easySetopt(handle, CURLOPT_HEADERFUNCTION, onHeader);
  library.easySetopt(handle, CURLOPT_HEADERDATA, &transfer);
  library.easySetopt(handle, CURLOPT_WRITEFUNCTION, onBody);
  library.easySetopt(handle, CURLOPT_WRITEDATA, &transfer);
  // Without this the library would not call onProgress, and Poll could not end a silent transfer.
  library.easySetopt(handle, CURLOPT_NOPROGRESS, 0L);
  library.easySetopt(handle, CURLOPT_XFERINFOFUNCTION, onProgress);
  library.easySetopt(handle, CURLOPT_XFERINFODATA, &transfer);
  library.easySetopt(handle, CURLOPT_PREREQFUNCTION, onConnected);
  library.easySetopt(handle, CURLOPT_PREREQDATA, &transfer);

  Progress("Connecting to...", server_, 0, {});
  const CURLcode code = library.easyPerform(handle);

  // Tested first because a cancellation also makes easyPerform fail and would otherwise be
  // reported as an error. One that comes after the last byte still discards the data.
  if (IsCancelled()) return Fail(ftp ? kDownloadFtpCancelled : kDownloadHttpCancelled, {});
  if (transfer.outOfMemory) return Fail(kDownloadOutOfMemory, unspecified(objectPath_, server_));
  // Comes before the library's code: a 404 was stopped by HeadersEnded, so that code would only
  // tell of an aborted transfer. A value of 0 means that no HTTP answer was read.
  if (!ftp && transfer.httpCode != 0 && transfer.httpCode != 200) return ReportHttpStatus(transfer.httpCode);
  if (code == CURLE_REMOTE_FILE_NOT_FOUND)
    return Fail(kDownloadNotFound, formatted("Object \"%s\" not found on \"%s\"", objectPath_, server_));
  if (code != CURLE_OK && !(transfer.stopped && checkOnly_)) {
    // The buffer holds the more specific text when the library filled it; otherwise the general
    // text for the code is used.
    std::string text = *error ? error : library.easyStrerror(code);
    if (text.size() > kMessageLimit) text.resize(kMessageLimit);
    return Fail(kDownloadFailed, text);
  }
  // An empty body never reaches Append, so the file is reported as located here; after an earlier
  // call this does nothing.
  transfer.Locate();
  if (!checkOnly_) result_ = std::move(transfer.buffer);
}

void PVUrlDownload::ReportHttpStatus(long code) {
  switch (code) {
    case 404:
      return Fail(kDownloadNotFound, formatted("Object \"%s\" not found on \"%s\"", objectPath_, server_));
    case 401:
      return Fail(kDownloadFailed, formatted("Access to \"%s\" on \"%s\" was denied", objectPath_, server_));
    case 403:
      return Fail(kDownloadFailed, formatted("Access to \"%s\" on \"%s\" was forbidden", objectPath_, server_));
    case 408:
      return Fail(kDownloadFailed,
                  formatted("An time out occurred during an attempt to\naccess \"%s\" on \"%s\"", objectPath_, server_));
    case 500:
      return Fail(kDownloadFailed, formatted("HTTP Server error occurred on \"%s\"", server_));
    default:
      // A 3xx answer ends here too when it was the last one, as when the redirect limit is passed.
      return Fail(kDownloadFailed, formatted("Request for \"%s\" failed", url_));
  }
}
