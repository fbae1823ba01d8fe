#include "platform/registry/pvappprofile.h"
#include "platform/text/pvcase.h"
#include "remote/sites/pvsitelist.h"
#include "remote/sites/pvsiteprofile.h"
#include "remote/sites/pvsitetokens.h"
#include "remote/sites/urlmap/pvurlmap.h"

#include <algorithm>

namespace {

constexpr std::u16string_view kSites = u"Sites";
constexpr std::u16string_view kCurrentSite = u"current site";
constexpr std::u16string_view kTextExtensions = u"ASCII Extensions";
constexpr std::u16string_view kTwoSpaces = u"  ";

struct SiteNames {
  std::vector<std::u16string> names, comments;
  std::u16string current;
  std::optional<std::vector<std::u16string>> textExtensions;
};

SiteNames& siteNames() {
  static SiteNames data;
  return data;
}

std::u16string siteKey(int index) { return u"site" + pvSiteNumberText(index); }

}  // namespace

bool pvIsSiteName(std::u16string_view name) { return pvSiteNameIndex(name) >= 0; }
int pvSiteNameCount() { return int(siteNames().names.size()); }

int pvSiteNameIndex(std::u16string_view name) {
  const auto& names = siteNames().names;
  const auto found = std::find_if(names.begin(), names.end(), [&](const auto& n) { return pvEqualNoCase(n, name); });
  return found == names.end() ? -1 : int(found - names.begin());
}

const std::vector<std::u16string>& pvSiteNames() { return siteNames().names; }
const std::vector<std::u16string>& pvSiteComments() { return siteNames().comments; }

void pvAddSiteName(std::u16string_view name, std::u16string_view comment) {
  if (pvIsSiteName(name)) return;
  siteNames().names.emplace_back(name);
  siteNames().comments.emplace_back(comment);
}

void pvSetSiteComment(std::u16string_view name, std::u16string_view comment) {
  const int index = pvSiteNameIndex(name);
  if (index >= 0) siteNames().comments[std::size_t(index)] = std::u16string(comment);
}

void pvRemoveSiteName(std::u16string_view name) {
  const int index = pvSiteNameIndex(name);
  if (index < 0) return;
  siteNames().names.erase(siteNames().names.begin() + index);
  siteNames().comments.erase(siteNames().comments.begin() + index);
}

void pvFreeSiteNames() { siteNames() = {}; }

void pvLoadSiteNames() {
  pvFreeSiteNames();
  const PVAppProfile* profile = pvSiteProfile();
  if (!profile) return;
  for (int i = 0;; ++i) {
    const std::u16string value = profile->GetString(kSites, siteKey(i), u"");
    if (value.empty()) break;
    const std::size_t split = value.find(kTwoSpaces);
    if (split == std::u16string::npos)
      pvAddSiteName(value);
    else
      pvAddSiteName(std::u16string_view(value).substr(0, split), std::u16string_view(value).substr(split + 2));
  }
  siteNames().current = profile->GetString(kSites, kCurrentSite, u"");
  if (!profile->HasValue(kSites, kTextExtensions)) return;
  std::vector<std::u16string> extensions;
  const std::u16string value = profile->GetString(kSites, kTextExtensions, u"");
  std::u16string_view rest = value;
  for (std::size_t space; (space = rest.find(u' ')) != std::u16string_view::npos; rest.remove_prefix(space + 1))
    extensions.emplace_back(rest.substr(0, space));
  if (!rest.empty()) extensions.emplace_back(rest);
  siteNames().textExtensions = std::move(extensions);
}

void pvSaveSiteNames() {
  PVAppProfile* profile = pvSiteProfile();
  if (!profile) return;
  for (int i = 0; profile->DeleteValue(kSites, siteKey(i)); ++i) {
  }
  profile->DeleteValue(kSites, kCurrentSite);
  const SiteNames& data = siteNames();
  for (std::size_t i = 0; i < data.names.size(); ++i)
    profile->WriteString(kSites, siteKey(int(i)), data.names[i] + u"  " + data.comments[i]);
  if (!data.current.empty()) profile->WriteString(kSites, kCurrentSite, data.current);
  if (data.textExtensions) {
    std::u16string value;
    for (const auto& extension : *data.textExtensions) value += extension + u" ";
    profile->WriteString(kSites, kTextExtensions, value);
  }
}

const std::u16string& pvCurrentSite() { return siteNames().current; }

void pvSetCurrentSite(std::u16string_view name, bool save) {
  if (save) pvLoadSiteNames();
  siteNames().current = std::u16string(name);
  if (save) pvSaveSiteNames();
}

const std::optional<std::vector<std::u16string>>& pvTextExtensions() { return siteNames().textExtensions; }
void pvSetTextExtensions(std::vector<std::u16string> extensions) { siteNames().textExtensions = std::move(extensions); }

bool pvRenameSite(std::u16string_view oldName, std::u16string_view newName, bool save) {
  const int index = pvSiteNameIndex(oldName);
  if (pvIsSiteName(newName) || index < 0) return false;
  if (pvEqualNoCase(siteNames().current, oldName)) siteNames().current = std::u16string(newName);
  siteNames().names[std::size_t(index)] = std::u16string(newName);
  if (save) pvSaveSiteNames();
  pvRenameSiteRecords(oldName, newName, save);
  pvRenameUrlMapSite(oldName, newName, save);
  return true;
}
