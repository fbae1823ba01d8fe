/*
 * Translates between local files and a site's web and FTP paths using the URL map. The setters
 * split their input into a folder and a file name; Lookup then compares the folder with the
 * current site's map entries and takes the missing fields from the longest match; the Build
 * methods join folder, sub path and file name. Lookup depends on the shared current site, which
 * resolving a URL may change and leave changed. Results are the matched length plus one, with 0
 * for no match.
 */
#include "remote/sites/urlmap/pvsitelookup.h"

#include "base/memory/pvheap.h"
#include "base/urls/pvurl.h"
#include "base/urls/pvurlpaths.h"
#include "platform/text/pvcase.h"
#include "remote/sites/pvsitelist.h"
#include "remote/sites/urlmap/pvurlmap.h"

#include <algorithm>
#include <memory>

namespace {

// The marker is searched for anywhere in a path, because setting a folder adds a slash after it.
constexpr std::u16string_view kSwitchedOff = u"[None]";

bool isSeparator(char16_t c) { return c == u'/' || c == u'\\'; }
bool switchedOff(std::u16string_view path) { return path.find(kSwitchedOff) != std::u16string_view::npos; }

// Both parts are views into the path that was split, so that text must outlive them.
struct SplitPath {
  std::u16string_view folder;
  std::u16string_view name;
};

// A path with a dot names a file: the folder up to the last separator, and the name after it.
std::optional<SplitPath> splitFilePath(std::u16string_view path) {
  if (path.find(u'.') == std::u16string_view::npos) return std::nullopt;
  // The distance from the reverse iterator to the end counts the characters up to and including
  // the last separator: /a/b.c gives 3, so folder /a/ and name b.c. Without a separator it is 0
  // and the folder is empty.
  const auto last = std::find_if(path.rbegin(), path.rend(), isSeparator);
  const std::size_t cut = std::size_t(path.rend() - last);
  return SplitPath{path.substr(0, cut), path.substr(cut)};
}

void endWithSeparator(std::u16string& folder) {
  if (!folder.empty() && !isSeparator(folder.back())) folder += u'/';
}

// An absent folder matches everything with length 0; otherwise the folder's
// length plus one when the path starts with it.
int prefixMatch(std::u16string_view folder, std::u16string_view path, bool withCase) {
  // The 1 beats a miss but loses to any entry with a folder, which makes such an entry the site's
  // default.
  if (folder.empty()) return 1;
  if (path.empty() || folder.size() > path.size()) return 0;
  const std::u16string_view start = path.substr(0, folder.size());
  const bool same = withCase ? start == folder : pvEqualNoCase(start, folder);
  return same ? int(folder.size()) + 1 : 0;
}

// Whole parts are compared, so a..b passes while a/../b does not. Both kinds of separator end a
// part.
bool climbs(std::u16string_view path) {
  while (!path.empty()) {
    const auto end = std::find_if(path.begin(), path.end(), isSeparator);
    if (std::u16string_view(path.begin(), end) == u"..") return true;
    // The separator is skipped along with the part, except after the last one, where there is none
    // to remove.
    path.remove_prefix(std::size_t(end - path.begin()) + (end == path.end() ? 0 : 1));
  }
  return false;
}

std::u16string_view withoutLeadingSlash(std::u16string_view path) {
  if (!path.empty() && path.front() == u'/') path.remove_prefix(1);
  return path;
}

const std::u16string& folderOf(const PVSiteLookup& entry, int kind) {
  switch (kind) {
    case PVSiteLookup::kByHttpPath: return entry.HttpPath();
    case PVSiteLookup::kByFtpPath: return entry.FtpPath();
    default: return entry.LocalDir();
  }
}

struct ParsedUrl {
  std::u16string scheme, host;
  std::optional<std::u16string> path;
};

ParsedUrl parse(std::u16string_view text) {
  // The copy gives PVUrl the terminating null that a view need not have.
  const std::u16string copy(text);
  const PVUrl url(copy.c_str());
  ParsedUrl parts;
  if (url.GetScheme()) parts.scheme = url.GetScheme();
  if (url.GetHost()) parts.host = url.GetHost();
  if (url.GetPath()) parts.path = std::u16string(url.GetPath());
  return parts;
}

}  // namespace

PVSiteLookup::PVSiteLookup() {
  if (pvSiteNameCount() == 0) pvLoadSiteNames();
}

PVSiteLookup::PVSiteLookup(const PVSiteLookup& other)
    : siteName_(other.siteName_),
      reserved_(other.reserved_),
      ftpPath_(other.ftpPath_),
      httpPath_(other.httpPath_),
      ftpUrl_(other.ftpUrl_),
      subPath_(other.subPath_) {
  SetLocalDir(other.localDir_);
  // This comes after SetLocalDir, which may set the file name from a path with a dot.
  fileName_ = other.fileName_;
}

// A path without a dot is taken whole as the folder. When the path yields no file name the earlier
// one stays, so a folder can be changed under the same file.
void PVSiteLookup::SetLocalDir(std::u16string_view path) {
  if (const std::optional<SplitPath> split = splitFilePath(path)) {
    localDir_ = split->folder;
    if (!split->name.empty()) fileName_ = split->name;
  } else {
    localDir_ = path;
  }
  endWithSeparator(localDir_);
}

void PVSiteLookup::SetRemoteFolder(std::u16string& folder, std::u16string_view path) {
  if (const std::optional<SplitPath> split = splitFilePath(path)) {
    folder = split->folder;
    std::replace(folder.begin(), folder.end(), u'\\', u'/');
    if (!split->name.empty()) fileName_ = split->name;
  } else {
    folder = path;
  }
  // Remote folders end in a forward slash even after a backslash, since this is what map entries
  // are compared with; an empty folder stays empty.
  if (!folder.empty() && folder.back() != u'/') folder += u'/';
}

int PVSiteLookup::FindFtpSite(std::u16string_view url, bool resolve) {
  if (!resolve) {
    SetRemoteFolder(ftpPath_, url);
    subPath_.clear();
    return 1;
  }
  const ParsedUrl parts = parse(url);
  if (parts.path)
    SetRemoteFolder(ftpPath_, withoutLeadingSlash(*parts.path));
  else
    ftpPath_.clear();
  // The host is the name of a site. It has to be current before Lookup runs, because Lookup
  // considers entries of the current site alone.
  if (!parts.host.empty() && pvEqualNoCase(parts.scheme, u"ftp")) pvSetCurrentSite(parts.host, false);
  return Lookup(kByFtpPath);
}

int PVSiteLookup::FindHttpSite(std::u16string_view url, bool resolve) {
  if (!resolve) {
    SetRemoteFolder(httpPath_, url);
    subPath_.clear();
    return 1;
  }
  const ParsedUrl parts = parse(url);
  const std::u16string input = parts.path.value_or(u"");
  SetRemoteFolder(httpPath_, input);
  // A bare path or another scheme names no web server, so the current site answers.
  if (parts.host.empty() || !pvEqualNoCase(parts.scheme, u"http")) return Lookup(kByHttpPath);
  return SearchHttpServers(parts.host, input);
}

// Every site whose web server is the host is tried; the one with the
// longest match becomes current and answers again, so that every field of
// the record comes from it.
int PVSiteLookup::SearchHttpServers(std::u16string_view host, std::u16string_view input) {
  // A copy is needed because the loop changes the current site for each entry it tries.
  const std::u16string remembered = pvCurrentSite();
  if (pvUrlMapEntries().empty()) pvLoadUrlMap();
  int best = 0;
  std::optional<std::u16string> chosen;
  for (std::size_t i = 0; i < pvUrlMapEntries().size(); ++i) {
    const std::u16string site = pvUrlMapEntries()[i]->SiteName();
    pvSetCurrentSite(site, false);
    const PVSite* record = GetSiteRecord();
    if (!record || !pvEqualNoCase(record->Values().httpServer, host)) continue;
    // Lookup overwrites or clears the web folder, so the input is set again before each try.
    SetRemoteFolder(httpPath_, input);
    // An equal score does not replace the earlier site. For /docs/sub/a.htm, a site with /docs/
    // scores 7 and one with /docs/sub/ wins with 11.
    if (const int result = Lookup(kByHttpPath); result > best) {
      best = result;
      chosen = site;
    }
  }
  pvSetCurrentSite(chosen ? *chosen : remembered, false);
  SetRemoteFolder(httpPath_, input);
  return Lookup(kByHttpPath);
}

int PVSiteLookup::Lookup(int kind) {
  if (pvUrlMapEntries().empty()) pvLoadUrlMap();
  const std::u16string current = pvCurrentSite();
  const bool remote = kind == kByHttpPath || kind == kByFtpPath;
  // The input is copied because the loop may rewrite the very field it came from.
  const std::u16string input = kind == kByLocalFile ? localFile_ : folderOf(*this, kind);
  int best = 0;
  const PVSiteLookup* winner = nullptr;
  for (const auto& entry : pvUrlMapEntries()) {
    if (current.empty() || !pvEqualNoCase(entry->siteName_, current)) continue;
    const int result = prefixMatch(folderOf(*entry, kind), input, !remote);
    if (result <= best) {
      // This value lasts just when nothing matches; a winner replaces the sub path after the loop.
      if (remote) subPath_ = withoutLeadingSlash(input);
      continue;
    }
    best = result;
    winner = entry.get();
    // The score is one more than the matched length, so this is the text after the folder.
    const std::u16string_view rest = std::u16string_view(input).substr(std::size_t(result - 1));
    if (kind == kByLocalDir) {
      if (!rest.empty()) subPath_ = rest;
      SetRemoteFolder(httpPath_, entry->httpPath_);
    } else if (kind == kByLocalFile) {
      SetRemoteFolder(httpPath_, entry->httpPath_);
      // The setter may touch the file name, so the name from the input is assigned after it.
      SetLocalDir(entry->localDir_);
      const auto last = std::find_if(rest.rbegin(), rest.rend(), isSeparator);
      const std::size_t cut = std::size_t(rest.rend() - last);
      subPath_ = rest.substr(0, cut);
      fileName_ = rest.substr(cut);
    } else {
      // This runs for better matches alone, so the last folder set is the winner's.
      SetLocalDir(entry->localDir_);
    }
  }
  if (!winner) {
    // A miss empties both remote folders, but the local folder and file name keep what they had.
    httpPath_.clear();
    ftpPath_.clear();
    return 0;
  }
  // With a default entry the score is 1 and the whole input remains, leading slash included.
  if (remote) subPath_ = std::u16string_view(input).substr(std::size_t(best - 1));
  httpPath_ = winner->httpPath_;
  ftpPath_ = winner->ftpPath_;
  return best;
}

const std::u16string* PVSiteLookup::BuildLocalPath() {
  if (localDir_.empty() || switchedOff(localDir_)) return nullptr;
  // A site's default entry leaves the whole server path, with its leading slash, below the folder.
  std::u16string_view subPath = subPath_;
  while (!subPath.empty() && isSeparator(subPath.front())) subPath.remove_prefix(1);
  const std::u16string below = std::u16string(subPath) + fileName_;
  // The check covers the sub path and the file name together, so the result cannot leave the local
  // folder by way of two dots.
  if (climbs(below)) return nullptr;
  std::u16string path = localDir_ + below;
  std::replace(path.begin(), path.end(), u'\\', u'/');
  if (path.size() >= kMaxPath) return nullptr;
  // The path also becomes the input for a later lookup by local file. The returned pointer refers
  // to this member, so the next successful build changes its text.
  localFile_ = std::move(path);
  return &localFile_;
}

const std::u16string* PVSiteLookup::BuildHttpUrl() {
  if (switchedOff(httpPath_) || fileName_.empty()) return nullptr;
  const std::u16string path = httpPath_ + subPath_ + fileName_;
  if (path.size() >= kMaxPath) return nullptr;
  // The web folder may already hold a scheme and host. The converted text is owned here and copied
  // before it is freed.
  const std::unique_ptr<PVWChar, PVFreeDeleter> url(pvPathToFileUrl(path.c_str()));
  if (!url) return nullptr;
  httpUrl_ = url.get();
  return &httpUrl_;
}

// The status is written on every path, so the pointer must not be null. The checks run from site
// to host to folder, and the first failure is the one reported.
const std::u16string* PVSiteLookup::BuildFtpUrl(int* status) {
  const auto fail = [status](int why) -> const std::u16string* {
    *status = why;
    return nullptr;
  };
  const std::u16string& current = pvCurrentSite();
  if (current.empty()) return fail(kNoCurrentSite);
  const PVSite* record = GetSiteRecord();
  if (!record || record->Values().host.empty()) return fail(kNoSiteHost);
  if (switchedOff(ftpPath_)) return fail(kFtpPartOff);
  std::u16string url = u"ftp://" + current;
  // A folder with its own leading slash gets no second one, so docs/ and /docs/ give the same URL.
  if (ftpPath_.empty() || ftpPath_.front() != u'/') url += u'/';
  url += ftpPath_ + subPath_ + fileName_;
  if (url.size() >= kMaxPath) return fail(kFtpUrlTooLong);
  ftpUrl_ = std::move(url);
  *status = kFtpUrlBuilt;
  return &ftpUrl_;
}

PVSite* PVSiteLookup::GetSiteRecord() {
  const std::u16string& current = pvCurrentSite();
  return current.empty() ? nullptr : pvFindSite(std::u16string_view(current));
}

// Two entries are equal without regard to case, local folder included. The sub path and file name
// are left out, since they belong to a single lookup and not to the mapping.
bool PVSiteLookup::SameEntry(const PVSiteLookup& other) const {
  return pvEqualNoCase(siteName_, other.siteName_) && pvEqualNoCase(localDir_, other.localDir_) &&
         pvEqualNoCase(reserved_, other.reserved_) && pvEqualNoCase(ftpPath_, other.ftpPath_) &&
         pvEqualNoCase(httpPath_, other.httpPath_);
}
