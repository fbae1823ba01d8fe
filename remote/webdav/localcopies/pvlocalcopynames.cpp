/*
 * Turns a remote URL into a local file name below the local-copy folder and makes the folders
 * leading to it. The URL is split into host and path, the path is stripped of dot segments, and
 * both are appended to the folder up to a length limit. A path that names a file gives its name
 * directly; otherwise a unique name is generated in the folder reached. Callers get the folder
 * from pvLocalCopyFolder first, and an empty one yields no name.
 */
#include "remote/webdav/localcopies/pvlocalcopynames.h"

#include "platform/os/pvconfigvalues.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvutf.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace {

// Counts UTF-16 units of the whole name, the local-copy folder included.
constexpr std::size_t kLongestName = 220;

struct UrlParts {
  std::u16string host;
  std::u16string path;
};

bool startsWithNoCase(std::u16string_view text, std::u16string_view prefix) {
  return text.size() >= prefix.size() && pvEqualNoCase(text.substr(0, prefix.size()), prefix);
}

// The path with its "." and ".." segments and empty segments dropped; a
// final '/' (a folder) is kept. Empty stays empty.
std::u16string withoutDotSegments(std::u16string_view path) {
  if (path.empty()) return {};
  std::vector<std::u16string_view> kept;
  // The bound includes path.size(), so the empty piece after a final '/' is visited too, and then
  // dropped.
  for (std::size_t start = 0; start <= path.size();) {
    const std::size_t slash = std::min(path.find(u'/', start), path.size());
    const std::u16string_view segment = path.substr(start, slash - start);
    // A ".." is dropped without taking the segment before it away: "/a/../b" becomes "/a/b", not
    // "/b".
    if (!segment.empty() && segment != u"." && segment != u"..") kept.push_back(segment);
    start = slash + 1;
  }
  std::u16string clean;
  for (const std::u16string_view segment : kept) clean += u'/' + std::u16string(segment);
  // A path of nothing but dropped segments, such as "/..", becomes "/" and so still names a
  // folder.
  if (kept.empty() || path.back() == u'/') clean += u'/';
  return clean;
}

// Host and path of an ftp: or http: URL; none for another scheme or no host.
std::optional<UrlParts> splitUrl(std::u16string_view url) {
  const bool http = startsWithNoCase(url, u"http://");
  if (!http && !startsWithNoCase(url, u"ftp://")) return std::nullopt;
  std::u16string_view rest = url.substr(http ? 7 : 6);
  // A '?' ends an http: path but may be part of an ftp: file name, so it is cut for http: only.
  rest = rest.substr(0, std::min(rest.find_first_of(http ? u"?#" : u"#"), rest.size()));
  const std::size_t pathStart = std::min(rest.find(u'/'), rest.size());
  std::u16string_view authority = rest.substr(0, pathStart);
  // The last '@' ends the login, so a user name or password never gets into the local name.
  if (const std::size_t at = authority.rfind(u'@'); at != std::u16string_view::npos) authority.remove_prefix(at + 1);
  // The port search starts behind the bracket of an IPv6 host: "[::1]:8080" gives "[::1]". With an
  // unclosed bracket the text is kept whole.
  const std::size_t bracket = authority.starts_with(u'[') ? authority.find(u']') : 0;
  if (bracket != std::u16string_view::npos)
    authority = authority.substr(0, std::min(authority.find(u':', bracket), authority.size()));
  // The host becomes a folder name, so "." and ".." would lead out of the host's own folder.
  if (authority.empty() || authority == u"." || authority == u"..") return std::nullopt;
  return UrlParts{std::u16string(authority), withoutDotSegments(rest.substr(pathStart))};
}

// A link to a folder answers false, because lstat looks at the link itself.
bool isFolder(const std::string& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Every missing folder of the name below the local-copy folder (whose own
// length is `rootLength`) is made; false at the first that is no folder
// (a link among them) or cannot be made.
bool makeFolders(const std::u16string& name, std::size_t rootLength) {
  // The search starts behind the slash at rootLength, so the host's folder is the first one made.
  // The root must exist already, and what follows the last slash is left to the caller.
  for (std::size_t slash = name.find(u'/', rootLength + 1); slash != std::u16string::npos;
       slash = name.find(u'/', slash + 1)) {
    const std::string folder = pvToUtf8(name.substr(0, slash));
    if (isFolder(folder)) continue;
    if (::mkdir(folder.c_str(), 0700) != 0 || !isFolder(folder)) return false;
  }
  return true;
}

// A name in the folder that no file has now: the file is made (never
// through a link) and removed at once, as the copy replaces it later.
std::optional<std::u16string> uniqueName(const std::u16string& folder, const char* suffix) {
  std::string pattern = pvToUtf8(folder) + "xmeXXXXXX" + suffix;
  // mkstemps replaces the six X in place and needs the suffix length to find them, so pattern
  // holds the real name afterwards.
  const int fd = ::mkstemps(pattern.data(), int(std::char_traits<char>::length(suffix)));
  if (fd < 0) return std::nullopt;
  ::close(fd);
  ::unlink(pattern.c_str());
  return pvFromUtf8(pattern);
}

std::u16string privateCacheFolder() {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  std::string base;
  // Only absolute values count; a relative one would depend on the working directory.
  if (cache && *cache == '/') {
    base = cache;
  } else if (const char* home = std::getenv("HOME"); home && *home == '/') {
    base = std::string(home) + "/.cache";
  } else {
    return {};
  }
  // Parents come first, as mkdir makes one level only. The second isFolder accepts a folder that
  // another process made in between.
  for (const std::string& folder : {base, base + "/quenta", base + "/quenta/remote"})
    if (!isFolder(folder) && ::mkdir(folder.c_str(), 0700) != 0 && !isFolder(folder)) return {};
  // The mode is set again because the folder may have existed with wider rights.
  const std::string remote = base + "/quenta/remote";
  ::chmod(remote.c_str(), 0700);
  return pvFromUtf8(remote);
}

}  // namespace

std::u16string pvLocalCopyFolder() {
  if (std::optional<std::u16string> configured = pvLookUpConfig(u"remote_edit_temp_dir");
      configured && !configured->empty())
    return *configured;
  return privateCacheFolder();
}

std::optional<std::u16string> pvLocalCopyName(std::u16string_view folder, std::u16string_view url) {
  const std::optional<UrlParts> parts = splitUrl(url);
  if (folder.empty() || !parts) return std::nullopt;
  std::u16string name(folder);
  if (name.back() == u'/') name.pop_back();
  const std::size_t rootLength = name.size();
  name += u'/' + parts->host;
  if (parts->path.empty()) name += u'/';
  // Marks the end of the deepest folder copied whole, the place to fall back to when the path is
  // cut.
  std::size_t lastFolderEnd = name.size();
  std::size_t copied = 0;
  for (; copied < parts->path.size() && name.size() < kLongestName; ++copied) {
    name += parts->path[copied];
    if (parts->path[copied] == u'/') lastFolderEnd = name.size();
  }
  // Colons in the caller's folder stay, as the replacement starts behind it. The host "[::1]"
  // becomes "[__1]".
  for (std::size_t i = rootLength; i < name.size(); ++i)
    if (name[i] == u':') name[i] = u'_';
  const bool complete = !parts->path.empty() && copied == parts->path.size();
  if (complete && name.back() != u'/') return makeFolders(name, rootLength) ? std::optional(name) : std::nullopt;
  if (!complete) name.resize(lastFolderEnd);
  // Needed when the limit is reached before any of the path is copied: the name then ends with the
  // host.
  if (name.back() != u'/') name += u'/';
  if (!makeFolders(name, rootLength)) return std::nullopt;
  return uniqueName(name, complete ? ".html" : "");
}
