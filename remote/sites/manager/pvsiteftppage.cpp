#include "remote/sites/manager/pvsiteftppage.h"

#include "platform/registry/pvappprofile.h"
#include "remote/sites/pvsitelist.h"
#include "remote/sites/pvsiteprofile.h"
#include "remote/sites/pvsitetokens.h"

namespace {

constexpr std::u16string_view kAnonymousUser = u"anonymous";
constexpr std::u16string_view kAutomaticDetect = u"Automatic detect";

}  // namespace

std::u16string pvAnonymousPassword() {
  constexpr std::u16string_view kDefault = u"visit@nowhere";
  PVAppProfile* profile = pvSiteProfile();
  return profile ? profile->GetString(u"FTP", u"anonymous password", kDefault) : std::u16string(kDefault);
}

PVSiteFtpPage::PVSiteFtpPage(PVSiteSheet& sheet) : PVSitePage(sheet, u"FTP", 152) {
  using K = PVSiteControls::Kind;
  controls_.Declare(kHost, K::kText, u"&Host name:");
  controls_.Declare(kHostType, K::kChoice, u"Host &type:");
  controls_.Entries(kHostType) = {std::u16string(kAutomaticDetect), u"UNIX", u"Windows NT"};
  controls_.Declare(kAnonymous, K::kCheck, u"A&nonymous login");
  controls_.Declare(kUser, K::kText, u"&User name:");
  controls_.Declare(kPassword, K::kPassword, u"&Password:");
  controls_.Declare(kAccount, K::kText, u"A&ccount:");
  controls_.Declare(kPort, K::kText, u"P&ort:");
  controls_.Declare(kTimeout, K::kText, u"T&ime-out (seconds):");
  controls_.Declare(kConnections, K::kText, u"Co&nnections:");
  controls_.Declare(kIdleMinutes, K::kText, u"&Disconnect when idle (minutes):");
  controls_.Declare(kRemoteDir, K::kText, u"&Remote folder:");
  controls_.Declare(kPassive, K::kCheck, u"Pa&ssive transfers");
}

void PVSiteFtpPage::Create() {
  pvLoadSites();
  PVSitePage::Create();
}

void PVSiteFtpPage::OnText(int id) {
  switch (id) {
    case kUser:
      if (controls_.Text(kUser) != kAnonymousUser) controls_.SetChecked(kAnonymous, false);
      break;
    case kPassword:
      if (controls_.Text(kPassword) != pvAnonymousPassword()) controls_.SetChecked(kAnonymous, false);
      break;
    case kHost: case kPort: case kAccount: case kTimeout: case kConnections: case kIdleMinutes: case kRemoteDir:
      MarkModified();
      break;
    default: break;
  }
}

void PVSiteFtpPage::OnClick(int id) {
  if (id != kAnonymous) return;
  if (controls_.Checked(kAnonymous)) {
    controls_.SetText(kUser, {});
    controls_.SetText(kPassword, {});
  } else {
    // The site's own login; an anonymous or empty one leaves the anonymous login shown.
    const PVSite* site = CurrentSheetRecord();
    const std::u16string user = site ? site->Values().user : controls_.Text(kUser);
    const std::u16string password = site ? site->Values().password : controls_.Text(kPassword);
    if ((user == kAnonymousUser && password == pvAnonymousPassword()) || (user.empty() && password.empty())) {
      controls_.SetChecked(kAnonymous, true);
      return;
    }
    controls_.SetText(kUser, user);
    controls_.SetText(kPassword, password);
  }
  ExchangeData(false);
  MarkModified();
}

void PVSiteFtpPage::ApplyLoginDefaults() {
  if (controls_.Text(kUser).empty() && controls_.Text(kPassword).empty()) {
    controls_.SetText(kUser, kAnonymousUser);
    controls_.SetText(kPassword, pvAnonymousPassword());
  }
  if (controls_.Text(kPort).empty()) controls_.SetText(kPort, u"21");
  if (controls_.Text(kTimeout).empty()) controls_.SetText(kTimeout, u"65");
}

void PVSiteFtpPage::ExchangeData(bool save) {
  ApplyLoginDefaults();
  if (!save)
    controls_.SetChecked(kAnonymous, controls_.Text(kUser) == kAnonymousUser &&
                                         controls_.Text(kPassword) == pvAnonymousPassword());
}

void PVSiteFtpPage::Reset() {
  for (int id : {kHost, kUser, kPassword, kPort, kAccount, kTimeout, kRemoteDir}) controls_.SetText(id, {});
  controls_.SetText(kHostType, kAutomaticDetect);
  controls_.SetText(kConnections, u"1");
  controls_.SetText(kIdleMinutes, u"15");
  controls_.SetChecked(kPassive, false);
  controls_.SetChecked(kAnonymous, false);
}

void PVSiteFtpPage::ShowValues(const PVSiteValues& values) {
  controls_.SetText(kHost, values.host);
  if (!values.hostType.empty()) controls_.SetText(kHostType, values.hostType);
  controls_.SetText(kUser, values.user);
  controls_.SetText(kPassword, values.password);
  controls_.SetText(kPort, values.port);
  controls_.SetText(kAccount, values.account);
  controls_.SetText(kTimeout, values.timeout);
  controls_.SetText(kRemoteDir, values.remoteDir);
  controls_.SetChecked(kPassive, values.passive);
  controls_.SetText(kConnections, pvSiteNumberText(values.connectionCount));
  controls_.SetText(kIdleMinutes, pvSiteNumberText(values.idleDisconnect / 60));
}

void PVSiteFtpPage::ReadValues(PVSiteValues& values) {
  values.host = controls_.Text(kHost);
  values.hostType = controls_.Text(kHostType);
  values.user = controls_.Text(kUser);
  values.password = controls_.Text(kPassword);
  values.port = controls_.Text(kPort);
  values.account = controls_.Text(kAccount);
  values.timeout = controls_.Text(kTimeout);
  values.remoteDir = controls_.Text(kRemoteDir);
  values.passive = controls_.Checked(kPassive);
  values.connectionCount = pvSiteTokenNumber(controls_.Text(kConnections));
  values.idleDisconnect = pvSiteTokenNumber(controls_.Text(kIdleMinutes)) * 60;
}
