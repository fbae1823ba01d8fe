#include "platform/registry/pvappprofile.h"
#include "platform/registry/pvregistry.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvmsgformat.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"
#include "platform/text/pvutf.h"
#include "resources/pvresources.h"
#include "remote/sites/passwords/pvsitepasswordstore.h"
#include "remote/sites/pvsitechanges.h"
#include "remote/sites/pvsitelist.h"
#include "remote/sites/pvsiteprofile.h"
#include "remote/sites/pvsitescramble.h"
#include "remote/sites/pvsitetokens.h"
#include "remote/sites/urlmap/pvurlmap.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::u16string_view kConnection = u"Connection";
constexpr std::size_t kFtpTokens = 17, kAllTokens = 24;
// Positions of the passwords in the sequence of the ftp and http lines.
constexpr std::size_t kFtpPassword = 4, kFirewallPassword = 13, kHttpPassword = kFtpTokens + 2;

// The message texts this file shows.
constexpr std::uint16_t kMsgPasswordCannotBeKept = 64250;
constexpr std::uint16_t kMsgPasswordsInSettingsFile = 64251;

std::vector<std::unique_ptr<PVSite>>& records() {
  static std::vector<std::unique_ptr<PVSite>> list;
  return list;
}

PVSiteHttpSettings& httpSettings() {
  static PVSiteHttpSettings settings;
  return settings;
}

std::u16string key(std::u16string_view prefix, std::size_t index) {
  return std::u16string(prefix) + pvSiteNumberText(std::int64_t(index));
}

std::u16string flag(bool on) { return on ? u"1" : u"0"; }

std::u16string message(std::uint16_t number, const std::u16string& insert) {
  std::u16string text;
  const PVFormatArg args[] = {PVFormatArg(insert)};
  pvFormatInserts(text, pvResourceString(number).value_or(u""), args);
  return text;
}

// The three passwords of a site with where each lies.
struct PasswordSlot {
  std::u16string PVSiteValues::*field;
  PVSitePasswordKind kind;
  std::size_t token;
};
constexpr std::array<PasswordSlot, 3> kPasswordSlots = {
    PasswordSlot{&PVSiteValues::password, PVSitePasswordKind::kFtp, kFtpPassword},
    PasswordSlot{&PVSiteValues::firewallPassword, PVSitePasswordKind::kFirewall, kFirewallPassword},
    PasswordSlot{&PVSiteValues::httpPassword, PVSitePasswordKind::kHttp, kHttpPassword}};

// The tokens of both lines as one sequence of 24, "." read as empty.
std::vector<std::u16string> readSequence(const PVAppProfile& profile, std::u16string_view ftp, std::size_t index) {
  std::vector<std::u16string> tokens = pvCutSiteTokens(ftp);
  for (auto& token : pvCutSiteTokens(profile.GetString(kConnection, key(u"http", index), u"")))
    tokens.push_back(std::move(token));
  tokens.resize(kAllTokens);
  for (auto& token : tokens) token = pvSiteTokenValue(token);
  return tokens;
}

PVSite readRecord(const std::vector<std::u16string>& t) {
  PVSite site(t[0]);
  PVSiteValues& v = site.Values();
  v.host = t[1], v.hostType = t[2], v.user = t[3], v.account = t[5], v.port = t[6], v.timeout = t[7];
  v.connectionCount = pvSiteTokenNumber(t[8]);
  v.idleDisconnect = pvSiteTokenNumber(t[9]);
  v.passive = t[10] == u"1";
  v.firewallHost = t[11], v.firewallUser = t[12], v.firewallPort = t[14];
  v.useFirewall = t[15] == u"1";
  v.firewallType = pvSiteTokenNumber(t[16]);
  v.httpServer = t[17], v.httpUser = t[18], v.remoteDir = t[23];
  httpSettings() = {pvSiteTokenNumber(t[20]), t[21], t[22]};
  // A scrambled token comes from a profile written without the secret store;
  // "." leaves the password to the store.
  const std::u16string scrambleKey = pvSiteScrambleKey();
  for (const PasswordSlot& slot : kPasswordSlots) {
    const std::u16string& token = t[slot.token];
    if (!token.empty())
      v.*slot.field = pvUnscrambleSiteText(token, scrambleKey);
    else if (!site.GetName().empty() && pvSitePasswordStore().IsAvailable())
      v.*slot.field = pvSitePasswordStore().Lookup(site.GetName(), slot.kind).value_or(u"");
  }
  return site;
}

void readFilters(std::u16string_view line, PVSiteValues& values) {
  std::vector<std::u16string> tokens = pvCutSiteTokens(line);
  if (tokens.empty()) return;
  values.filtersOff = tokens[0] == u"1";
  values.filters.assign(tokens.begin() + 1, tokens.end());
}

struct SiteLines {
  std::u16string ftp, http, filters;
};

// The token of a password: "." when it is empty or the secret store took it,
// else scrambled; none when it can be kept nowhere.
std::optional<std::u16string> passwordToken(const std::u16string& site, const PasswordSlot& slot,
                                            const std::u16string& password, bool& scrambled) {
  PVSitePasswordStore& store = pvSitePasswordStore();
  const bool useStore = store.IsAvailable();
  if (password.empty()) {
    if (useStore) store.Clear(site, slot.kind);
    return u"";
  }
  if (useStore && store.Store(site, slot.kind, password)) return u"";
  if (!pvCanScrambleSiteText(password)) return std::nullopt;
  scrambled = true;
  return pvScrambleSiteText(password, pvSiteScrambleKey());
}

std::optional<SiteLines> writeLines(const PVSite& site, bool& scrambled) {
  const PVSiteValues& v = site.Values();
  std::array<std::u16string, 3> passwords;
  for (std::size_t i = 0; i < kPasswordSlots.size(); ++i) {
    auto token = passwordToken(site.GetName(), kPasswordSlots[i], v.*kPasswordSlots[i].field, scrambled);
    if (!token) return std::nullopt;
    passwords[i] = std::move(*token);
  }
  SiteLines lines;
  for (const std::u16string& token :
       {site.GetName(), v.host, v.hostType, v.user, passwords[0], v.account, v.port, v.timeout,
        pvSiteNumberText(v.connectionCount), pvSiteNumberText(v.idleDisconnect), flag(v.passive), v.firewallHost,
        v.firewallUser, passwords[1], v.firewallPort, flag(v.useFirewall), pvSiteNumberText(v.firewallType)})
    pvAppendSiteToken(lines.ftp, token);
  const PVSiteHttpSettings& http = httpSettings();
  for (const std::u16string& token : {v.httpServer, v.httpUser, passwords[2], pvSiteNumberText(http.mode),
                                      http.text1, http.text2, v.remoteDir})
    pvAppendSiteToken(lines.http, token);
  pvAppendSiteToken(lines.filters, flag(v.filtersOff));
  for (const auto& filter : v.filters) pvAppendSiteToken(lines.filters, filter);
  return lines;
}

// Deletes the numbered lines; the names of the sites they held.
std::vector<std::u16string> deleteLines(PVAppProfile& profile) {
  std::vector<std::u16string> names;
  for (std::size_t i = 0;; ++i) {
    const auto tokens = pvCutSiteTokens(profile.GetString(kConnection, key(u"ftp", i), u""));
    if (!tokens.empty()) names.push_back(pvSiteTokenValue(tokens[0]));
    profile.DeleteValue(kConnection, key(u"ftp", i));
    profile.DeleteValue(kConnection, key(u"http", i));
    if (!profile.DeleteValue(kConnection, key(u"filters", i))) break;
  }
  return names;
}

void forgetStoredPasswords(const std::vector<std::u16string>& oldNames) {
  PVSitePasswordStore& store = pvSitePasswordStore();
  if (!store.IsAvailable()) return;
  for (const auto& name : oldNames) {
    if (name.empty() || pvIsSiteName(name)) continue;
    for (const PasswordSlot& slot : kPasswordSlots) store.Clear(name, slot.kind);
  }
}

// The record of the name in the list as it stands.
PVSite* findLoaded(std::u16string_view name) {
  for (const auto& record : records())
    if (pvEqualNoCase(record->GetName(), name)) return record.get();
  return nullptr;
}

}  // namespace

std::vector<std::unique_ptr<PVSite>>& pvSiteRecordList() { return records(); }
PVSiteHttpSettings& pvSiteHttpSettings() { return httpSettings(); }

const std::vector<std::unique_ptr<PVSite>>& pvSiteRecords() {
  if (records().empty()) pvLoadSites();
  return records();
}

PVSite* pvFindSite(std::u16string_view name) {
  pvSiteRecords();
  return findLoaded(name);
}

PVSite* pvFindSite(const std::u16string* name) {
  if (name) return pvFindSite(std::u16string_view(*name));
  pvSiteRecords();
  return pvCurrentSite().empty() ? nullptr : pvFindSite(std::u16string_view(pvCurrentSite()));
}

void pvRemoveSites(const std::u16string* name) {
  std::erase_if(records(), [&](const auto& record) { return !name || pvEqualNoCase(record->GetName(), *name); });
}

void pvLoadSites() {
  records().clear();
  for (const auto& name : pvSiteNames()) records().push_back(std::make_unique<PVSite>(name));
  const PVAppProfile* profile = pvSiteProfile();
  if (!profile) return;
  for (std::size_t i = 0;; ++i) {
    const std::u16string ftp = profile->GetString(kConnection, key(u"ftp", i), u"");
    if (ftp.empty()) break;
    PVSite site = readRecord(readSequence(*profile, ftp, i));
    if (site.GetName().empty()) continue;
    readFilters(profile->GetString(kConnection, key(u"filters", i), u""), site.Values());
    if (PVSite* existing = findLoaded(site.GetName()))
      existing->CopyValues(site);
    else
      records().push_back(std::make_unique<PVSite>(std::move(site)));
  }
}

bool pvSaveSites() {
  PVAppProfile* profile = pvSiteProfile();
  if (!profile) return true;
  std::vector<SiteLines> lines;
  bool scrambled = false;
  for (const auto& record : records()) {
    if (!pvIsSiteName(record->GetName())) continue;
    auto siteLines = writeLines(*record, scrambled);
    if (!siteLines) {
      pvUserInterface().ShowMessageBox(message(kMsgPasswordCannotBeKept, record->GetName()), u"",
                                       pvmb::kOk | pvmb::kIconWarning);
      return false;
    }
    lines.push_back(std::move(*siteLines));
  }
  forgetStoredPasswords(deleteLines(*profile));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    profile->WriteString(kConnection, key(u"ftp", i), lines[i].ftp);
    profile->WriteString(kConnection, key(u"http", i), lines[i].http);
    profile->WriteString(kConnection, key(u"filters", i), lines[i].filters);
  }
  static bool toldOfScramble = false;
  if (scrambled && !toldOfScramble) {
    toldOfScramble = true;
    pvUserInterface().ShowMessageBox(message(kMsgPasswordsInSettingsFile, pvFromUtf8(profile->GetRegistry().GetPath())),
                                     u"", pvmb::kOk | pvmb::kIconInformation);
  }
  return true;
}

void pvRenameSiteRecords(std::u16string_view oldName, std::u16string_view newName, bool save) {
  bool renamed = false;
  for (const auto& record : records()) {
    if (!pvEqualNoCase(record->GetName(), oldName)) continue;
    record->SetName(std::u16string(newName));
    renamed = true;
  }
  if (renamed && save) pvSaveSites();
}

void pvForgetSiteData() {
  records().clear();
  pvRemoveUrlMapEntries(nullptr);
  pvForgetSiteChanges();
  httpSettings() = {};
  pvFreeSiteNames();
}
