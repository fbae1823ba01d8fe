/*
 * Turns an http or https link into a file in the user's cache folder and returns its path. A copy
 * already recorded with the remote-edit manager is used first; otherwise the body is streamed into
 * a temporary file, renamed to a name derived from the URL, and recorded for later calls. Each
 * failure on the way gives an empty path, and once the temporary file exists, failing also removes
 * it.
 */
#include "shell/download/pvlinkcache.h"

#include "base/urls/pvremoteeditmgr.h"
#include "base/pvrc/pvuserdirs.h"
#include "platform/text/pvutf.h"
#include "platform/net/pvcurllibrary.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr long kMaxRedirects = 5;
constexpr long kConnectSeconds = 30;
constexpr std::size_t kMaxNameLength = 64;

struct CurlDeleter {
  const PVCurlLibrary* library;
  void operator()(CURL* handle) const { library->easyCleanup(handle); }
};

// Bytes go into the open file until the limit would be passed.
struct Sink {
  std::FILE* file;
  std::int64_t limit;
  std::int64_t written = 0;
  bool tooLarge = false;
};

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  const std::size_t bytes = size * count;
  // Tested before writing, so the file never passes the limit: with a limit of 100 and 90 written,
  // a block of 20 would make 110 and none of it is stored.
  if (sink->written + std::int64_t(bytes) > sink->limit) {
    sink->tooLarge = true;
    return 0;  // ends the transfer
  }
  sink->written += std::int64_t(bytes);
  // A short write, as on a full disk, returns fewer bytes than were offered, which the library
  // treats as an error that ends the transfer.
  return std::fwrite(data, 1, bytes, sink->file);
}

bool isWebUrl(const std::string& url) {
  auto starts = [&](const char* scheme) {
    const std::size_t n = std::char_traits<char>::length(scheme);
    if (url.size() < n) return false;
    for (std::size_t i = 0; i < n; ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
  };
  return starts("http://") || starts("https://");
}

// The URL's last path segment in plain characters, for a name that keeps
// the extension; a hash of the whole URL first keeps names apart.
std::string cacheName(const std::string& url) {
  std::string path = url.substr(0, url.find_first_of("?#"));
  const std::size_t scheme = path.find("://");
  path = scheme == std::string::npos ? path : path.substr(scheme + 3);
  const std::size_t slash = path.find_last_of('/');
  std::string last = slash == std::string::npos ? std::string() : path.substr(slash + 1);
  std::string plain;
  for (char c : last) {
    const bool keep = std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_';
    plain += keep ? c : '_';
  }
  // Cuts from the front because the extension is at the end: a name of 70 characters loses its
  // first 6.
  if (plain.size() > kMaxNameLength) plain = plain.substr(plain.size() - kMaxNameLength);
  std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
  // Includes the query that the readable part drops, so "pic.png?v=1" and "pic.png?v=2" get
  // different prefixes.
  for (unsigned char c : url) hash = (hash ^ c) * 1099511628211ull;
  char prefix[24];
  std::snprintf(prefix, sizeof prefix, "%016llx-", static_cast<unsigned long long>(hash));
  return prefix + (plain.empty() ? std::string("link") : plain);
}

std::string cacheFolder() {
  const std::string base = pvUserCacheDir();
  if (base.empty()) return {};
  const std::string folder = base + "/links";
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  chmod(folder.c_str(), 0700);
  // Errors of the creation are ignored because this test decides: a folder that existed before is
  // as good as a new one.
  return std::filesystem::is_directory(folder, ignored) ? folder : std::string();
}

// Fetches the URL into the file; false (the file possibly partly written)
// when the transfer failed, was refused or passed a limit.
bool fetchInto(const std::string& url, std::FILE* file, const PVLinkFetchLimits& limits) {
  const PVCurlLibrary* library = pvCurlLibrary();
  if (!library) return false;
  std::unique_ptr<CURL, CurlDeleter> curl(library->easyInit(), CurlDeleter{library});
  if (!curl) return false;
  CURL* handle = curl.get();
  Sink sink{file, limits.maxBytes};
  library->easySetopt(handle, CURLOPT_URL, url.c_str());
  library->easySetopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  library->easySetopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  library->easySetopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  library->easySetopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
  library->easySetopt(handle, CURLOPT_NOSIGNAL, 1L);
  library->easySetopt(handle, CURLOPT_CONNECTTIMEOUT, std::min(kConnectSeconds, limits.timeoutSeconds));
  library->easySetopt(handle, CURLOPT_TIMEOUT, limits.timeoutSeconds);
  // Refuses a body whose announced length is too large before it is read; the count in onBody
  // covers bodies that announce none.
  library->easySetopt(handle, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.maxBytes));
  library->easySetopt(handle, CURLOPT_FAILONERROR, 1L);
  library->easySetopt(handle, CURLOPT_WRITEFUNCTION, onBody);
  library->easySetopt(handle, CURLOPT_WRITEDATA, &sink);
  // The flush brings out write errors that are still hidden in the stream's buffer.
  return library->easyPerform(handle) == CURLE_OK && !sink.tooLarge && std::fflush(file) == 0;
}

}  // namespace

std::u16string pvLocalCopyOfLink(const std::u16string& link, const PVLinkFetchLimits& limits) {
  PVRemoteEditMgr& copies = PVRemoteEditMgr::GetInstance();
  // A recorded copy counts only while its file is readable; after the cache has been emptied, the
  // link is fetched again.
  if (const PVWChar* known = copies.GetLocalCopy(link.c_str()); known && *known && access(pvToUtf8(known).c_str(), R_OK) == 0)
    return known;
  const std::string url = pvToUtf8(link);
  if (!isWebUrl(url)) return {};
  const std::string folder = cacheFolder();
  if (folder.empty()) return {};
  // Created in the target's own folder so that the rename stays within one file system and a
  // partial file never appears under the final name.
  std::string temporary = folder + "/.fetch-XXXXXX";
  const int fd = mkstemp(temporary.data());
  if (fd < 0) return {};
  std::FILE* file = fdopen(fd, "wb");
  if (!file) {
    close(fd);
    unlink(temporary.c_str());
    return {};
  }
  const bool fetched = fetchInto(url, file, limits);
  // Closed after a failed fetch too, and before the rename, since closing can still report a write
  // error.
  const bool closed = std::fclose(file) == 0;
  const std::string target = folder + "/" + cacheName(url);
  if (!fetched || !closed || std::rename(temporary.c_str(), target.c_str()) != 0) {
    unlink(temporary.c_str());
    return {};
  }
  const std::u16string path = pvFromUtf8(target);
  copies.RecordLocalCopy(link.c_str(), path.c_str());
  return path;
}
