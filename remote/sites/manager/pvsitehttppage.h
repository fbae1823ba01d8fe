#pragma once

#include "remote/sites/manager/pvsitepage.h"

// The HTTP page: the site's web server with its login, and the HTTP
// settings that every site shares (a connection mode and the two texts of
// mode 2).
class PVSiteHttpPage : public PVSitePage {
public:
  enum Control {
    kServer = 1013, kUser = 1014, kPassword = 1015, kFirstMode = 1036, kModeText1 = 1042, kModeText2 = 1043,
    kAnonymous = 1033
  };
  static constexpr int kModeCount = 3;

  explicit PVSiteHttpPage(PVSiteSheet& sheet);

  void OnText(int id) override;
  void OnClick(int id) override;

private:
  void Reset() override;
  void EnableControls(bool haveSite) override;
  void ShowValues(const PVSiteValues& values) override;
  void ReadValues(PVSiteValues& values) override;
  void AfterLoad() override { OnModeClicked(); }
  void OnModeClicked();
  void ShowLogin(std::u16string_view user, std::u16string_view password);

  int mode_ = 1;  // the mode the page last showed
};
