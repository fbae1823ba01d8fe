#pragma once

#include "remote/sites/manager/pvsitepage.h"

// The password an empty login is stored with next to "anonymous": the
// program setting "anonymous password" of the profile section "FTP",
// visit@nowhere by default.
std::u16string pvAnonymousPassword();

// The FTP page: the account of the site's FTP server. An empty login is the
// anonymous one, an empty port 21 and an empty time-out 65 seconds.
class PVSiteFtpPage : public PVSitePage {
public:
  enum Control {
    kHost = 1013, kHostType = 1032, kUser = 1014, kPassword = 1015, kPort = 1016, kAccount = 1035,
    kTimeout = 1034, kConnections = 1017, kIdleMinutes = 1018, kRemoteDir = 1049, kPassive = 1022,
    kAnonymous = 1033
  };

  explicit PVSiteFtpPage(PVSiteSheet& sheet);

  void Create() override;
  void OnText(int id) override;
  void OnClick(int id) override;

private:
  void ExchangeData(bool save) override;
  void Reset() override;
  void ShowValues(const PVSiteValues& values) override;
  void ReadValues(PVSiteValues& values) override;
  void ApplyLoginDefaults();
};
