#include "remote/sites/manager/pvsitehttppage.h"

#include "remote/sites/pvsitelist.h"

PVSiteHttpPage::PVSiteHttpPage(PVSiteSheet& sheet) : PVSitePage(sheet, u"HTTP", 154) {
  using K = PVSiteControls::Kind;
  controls_.Declare(kServer, K::kText, u"&Web server:");
  controls_.Declare(kAnonymous, K::kCheck, u"A&nonymous login");
  controls_.Declare(kUser, K::kText, u"&User name:");
  controls_.Declare(kPassword, K::kPassword, u"&Password:");
  controls_.Declare(kFirstMode, K::kFirstRadio, u"&Direct connection");
  controls_.Declare(kFirstMode + 1, K::kRadio, u"The &system's connection settings");
  controls_.Declare(kFirstMode + 2, K::kRadio, u"Through a pro&xy:");
  controls_.Declare(kModeText1, K::kText, u"Pro&xy server:");
  controls_.Declare(kModeText2, K::kText, u"&Bypass the proxy for:");
}

void PVSiteHttpPage::OnText(int id) {
  if (id == kServer || id == kUser || id == kPassword || id == kModeText1 || id == kModeText2) MarkModified();
}

void PVSiteHttpPage::OnClick(int id) {
  if (id >= kFirstMode && id < kFirstMode + kModeCount) {
    OnModeClicked();
    return;
  }
  if (id != kAnonymous) return;
  if (controls_.Checked(kAnonymous)) {
    ShowLogin({}, {});
  } else {
    const PVSite* site = CurrentSheetRecord();
    if (!site || (site->Values().httpUser.empty() && site->Values().httpPassword.empty())) {
      controls_.SetChecked(kAnonymous, true);  // the site has no login of its own
      return;
    }
    ShowLogin(site->Values().httpUser, site->Values().httpPassword);
  }
  MarkModified();
}

void PVSiteHttpPage::ShowLogin(std::u16string_view user, std::u16string_view password) {
  controls_.SetText(kUser, user);
  controls_.SetText(kPassword, password);
  controls_.SetChecked(kAnonymous, user.empty() && password.empty());
}

void PVSiteHttpPage::OnModeClicked() {
  const int checked = controls_.CheckedRadio(kFirstMode, kModeCount);
  const int mode = checked < 0 ? 2 : checked;
  const bool proxy = mode == 2 && controls_.Enabled(kServer);
  controls_.Enable(kModeText1, proxy);
  controls_.Enable(kModeText2, proxy);
  if (mode != mode_) MarkModified();
  mode_ = mode;
}

void PVSiteHttpPage::Reset() {
  for (int id : {kServer, kUser, kPassword, kModeText1, kModeText2}) controls_.SetText(id, {});
  controls_.CheckRadio(kFirstMode, kModeCount, 1);
  controls_.SetChecked(kAnonymous, false);
  mode_ = 1;
}

void PVSiteHttpPage::EnableControls(bool haveSite) {
  controls_.EnableAll(haveSite);
  controls_.Enable(kModeText1, false);
  controls_.Enable(kModeText2, false);
}

void PVSiteHttpPage::ShowValues(const PVSiteValues& values) {
  controls_.SetText(kServer, values.httpServer);
  ShowLogin(values.httpUser, values.httpPassword);
  const PVSiteHttpSettings& shared = pvSiteHttpSettings();
  mode_ = shared.mode >= 0 && shared.mode < kModeCount ? shared.mode : 2;
  controls_.CheckRadio(kFirstMode, kModeCount, mode_);
  controls_.SetText(kModeText1, shared.text1);
  controls_.SetText(kModeText2, shared.text2);
}

void PVSiteHttpPage::ReadValues(PVSiteValues& values) {
  values.httpServer = controls_.Text(kServer);
  values.httpUser = controls_.Text(kUser);
  values.httpPassword = controls_.Text(kPassword);
  PVSiteHttpSettings& shared = pvSiteHttpSettings();
  const int checked = controls_.CheckedRadio(kFirstMode, kModeCount);
  shared.mode = checked < 0 ? 2 : checked;
  shared.text1 = controls_.Text(kModeText1);
  shared.text2 = controls_.Text(kModeText2);
}
