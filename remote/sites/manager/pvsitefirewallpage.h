#pragma once

#include "remote/sites/manager/pvsitepage.h"

// The Firewall page: whether and how the site's FTP server is reached
// through a firewall. The firewall's host, login and port are shown and
// stored back as they are also while the firewall is off (its controls are
// then disabled), so switching it off loses nothing.
class PVSiteFirewallPage : public PVSitePage {
public:
  enum Control { kUseFirewall = 1021, kHost = 1013, kUser = 1014, kPassword = 1015, kPort = 1016, kFirstType = 1028 };
  // One radio button per firewall login method of the FTP client.
  static constexpr int kTypeCount = 8;
  static constexpr int kDefaultType = 4;

  explicit PVSiteFirewallPage(PVSiteSheet& sheet);

  void OnText(int id) override;
  void OnClick(int id) override;

private:
  void Reset() override;
  void ShowValues(const PVSiteValues& values) override;
  void ReadValues(PVSiteValues& values) override;
  void AfterLoad() override { OnUseFirewallClicked(); }
  void OnUseFirewallClicked();

  bool useFirewall_ = false;  // the state the page last showed
};
