/*
 * Translates between a local path and the address that publishes it, by the longest configured
 * folder that begins the path. A caller first gives the path through SetLocalPath or FindHttpSite,
 * which split it into folder and file name, then calls Match, whose results the two getters hand
 * out. The site list is shared by all lookups, so Match works with the list of the latest
 * SetSites.
 */
#include "base/urls/pvsitelookup.h"

#include "base/urls/pvpath.h"
#include "base/urls/pvurl.h"
#include "base/urls/pvurlescape.h"
#include "base/urls/pvurlinternal.h"

namespace {

std::vector<PVPublishingSite>& sites() {
  static std::vector<PVPublishingSite> configured;
  return configured;
}

// The final "/" makes the prefix test in Match stop at a whole folder name: "/web/" does not begin
// "/website/".
std::u16string asFolder(std::u16string_view path) {
  std::u16string folder = pvNormalizeSeparators(path);
  if (folder.empty() || folder.back() != u'/') folder += u'/';
  return folder;
}

// The path the site's address serves, as a folder.
std::u16string serverFolder(const PVPublishingSite& site) {
  PVUrl url(site.address.c_str());
  const PVWChar* path = url.GetPath();
  std::u16string folder = path ? path : u"/";
  if (!folder.starts_with(u'/')) folder.insert(0, 1, u'/');
  return asFolder(folder);
}

}  // namespace

void PVSiteLookup::SetSites(std::vector<PVPublishingSite> configured) { sites() = std::move(configured); }

void PVSiteLookup::SetLocalPath(const PVWChar* path) {
  const std::u16string normalized = pvNormalizeSeparators(pvurl::viewOf(path));
  const std::size_t slash = normalized.rfind(u'/');
  folder_ = slash == std::u16string::npos ? std::u16string() : normalized.substr(0, slash + 1);
  fileName_ = slash == std::u16string::npos ? normalized : normalized.substr(slash + 1);
}

void PVSiteLookup::FindHttpSite(const PVWChar* url, bool pathOnly) {
  if (pathOnly) {
    SetLocalPath(url);
    return;
  }
  PVUrl parsed(url);
  std::u16string path = parsed.GetPath() ? parsed.GetPath() : u"";
  if (!path.starts_with(u'/')) path.insert(0, 1, u'/');
  SetLocalPath(path.c_str());
}

int PVSiteLookup::Match(int kind) {
  siteUrl_.reset();
  localPath_.reset();
  const PVPublishingSite* best = nullptr;
  std::size_t bestLength = 0;
  for (const PVPublishingSite& site : sites()) {
    const std::u16string prefix = kind == kByLocalFolder ? asFolder(site.localFolder) : serverFolder(site);
    // Strictly longer, so the first of two sites with equal folders wins.
    if (prefix.size() > bestLength && folder_.starts_with(prefix)) {
      best = &site;
      bestLength = prefix.size();
    }
  }
  if (!best) return 0;
  const std::u16string rest = folder_.substr(bestLength);
  if (kind == kByLocalFolder) {
    // "?" is escaped as well, or a file name holding one would begin a query.
    if (!fileName_.empty())
      siteUrl_ = asFolder(best->address) + pvurl::escape(rest + fileName_, kUrlPartPath, u"?");
  } else {
    localPath_ = asFolder(best->localFolder) + rest + fileName_;
  }
  return static_cast<int>(bestLength);
}
