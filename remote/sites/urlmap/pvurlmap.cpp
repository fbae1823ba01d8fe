/*
 * Keeps the URL map in one process-wide list and carries it to and from the profile. Loading cuts
 * each stored line into tokens, fills a PVSiteLookup through its setters and hands it to the same
 * add function that other callers use, so duplicates drop out there. Saving joins the fields in
 * the same token order. Changes touch the list alone until it is saved; a rename can do that
 * itself.
 */
#include "remote/sites/urlmap/pvurlmap.h"

#include "platform/registry/pvappprofile.h"
#include "platform/text/pvcase.h"
#include "remote/sites/pvsitelist.h"
#include "remote/sites/pvsiteprofile.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::u16string_view kUrlMapSection = u"URL map";
constexpr std::u16string_view kTokenSeparator = u"  ";
constexpr std::u16string_view kAbsentToken = u".";
// The tokens of an entry's value, in order.
enum Token : std::size_t { kHttpPath, kFtpPath, kReserved, kLocalDir, kSiteName, kTokenCount };

// The list is built on first use, so a caller running during static initialisation finds it ready.
std::vector<std::unique_ptr<PVSiteLookup>>& entries() {
  static std::vector<std::unique_ptr<PVSiteLookup>> map;
  return map;
}

// Cut at two spaces into at most five tokens: the fifth is the rest of the text.
std::array<std::u16string, kTokenCount> cutTokens(std::u16string_view value) {
  // Tokens beyond the end of a short value stay empty, which reads as absent. For "a  .  b" the
  // result is "a", "", "b", "", "".
  std::array<std::u16string, kTokenCount> tokens;
  for (std::size_t i = 0; i < kTokenCount; ++i) {
    // The last token is not searched for a separator, so a site name may itself hold two spaces.
    const std::size_t cut = i + 1 < kTokenCount ? value.find(kTokenSeparator) : std::u16string_view::npos;
    const std::u16string_view token = value.substr(0, cut);
    tokens[i] = token == kAbsentToken ? std::u16string() : std::u16string(token);
    if (cut == std::u16string_view::npos) break;
    value.remove_prefix(cut + kTokenSeparator.size());
  }
  return tokens;
}

std::u16string joinTokens(const PVSiteLookup& entry) {
  // The order must match Token, as cutTokens tells the fields apart by position only.
  const std::u16string* values[kTokenCount] = {&entry.HttpPath(), &entry.FtpPath(), &entry.Reserved(),
                                               &entry.LocalDir(), &entry.SiteName()};
  std::u16string line;
  for (std::size_t i = 0; i < kTokenCount; ++i) {
    if (i) line += kTokenSeparator;
    // An absent value still needs a mark, or the separators around it would run together.
    line += values[i]->empty() ? kAbsentToken : std::u16string_view(*values[i]);
  }
  return line;
}

}  // namespace

// Loading and saving must both use this key. Index 9 gives "entry9", and index 10 gives "entry:",
// the character after '9'.
std::u16string pvUrlMapKey(int index) { return u"entry" + std::u16string(1, char16_t(48 + index)); }

const std::vector<std::unique_ptr<PVSiteLookup>>& pvUrlMapEntries() { return entries(); }

void pvLoadUrlMap() {
  entries().clear();
  const PVAppProfile* profile = pvSiteProfile();
  if (!profile) return;
  for (int i = 0;; ++i) {
    const std::u16string value = profile->GetString(kUrlMapSection, pvUrlMapKey(i), u"");
    // The first key without a value ends the map, so entries behind a gap in the numbering are not
    // read.
    if (value.empty()) break;
    const auto tokens = cutTokens(value);
    PVSiteLookup entry;
    entry.FindHttpSite(tokens[kHttpPath], false);
    entry.FindFtpSite(tokens[kFtpPath], false);
    entry.SetReserved(tokens[kReserved]);
    entry.SetLocalDir(tokens[kLocalDir]);
    entry.SetSiteName(tokens[kSiteName]);
    pvAddUrlMapEntry(entry);
  }
}

void pvSaveUrlMap() {
  PVAppProfile* profile = pvSiteProfile();
  if (!profile) return;
  // Old keys go first: when the map has shrunk, left-over higher numbers would be read back as
  // entries.
  for (int i = 0; profile->DeleteValue(kUrlMapSection, pvUrlMapKey(i)); ++i) {
  }
  int index = 0;
  // The index advances only for entries written, which keeps the numbering free of gaps when an
  // unknown site's entry is skipped.
  for (const auto& entry : entries())
    if (pvIsSiteName(entry->SiteName())) profile->WriteString(kUrlMapSection, pvUrlMapKey(index++), joinTokens(*entry));
}

void pvAddUrlMapEntry(const PVSiteLookup& entry) {
  const auto& map = entries();
  if (std::any_of(map.begin(), map.end(), [&](const auto& held) { return held->SameEntry(entry); })) return;
  entries().push_back(std::make_unique<PVSiteLookup>(entry));
}

void pvRemoveUrlMapEntries(const std::u16string_view* siteName) {
  std::erase_if(entries(), [&](const auto& entry) { return !siteName || pvEqualNoCase(entry->SiteName(), *siteName); });
}

// With save, newName must already be a known site name, since pvSaveUrlMap leaves out the entries
// of unknown sites.
void pvRenameUrlMapSite(std::u16string_view oldName, std::u16string_view newName, bool save) {
  bool renamed = false;
  for (const auto& entry : entries()) {
    if (!pvEqualNoCase(entry->SiteName(), oldName)) continue;
    entry->SetSiteName(newName);
    renamed = true;
  }
  if (renamed && save) pvSaveUrlMap();
}
