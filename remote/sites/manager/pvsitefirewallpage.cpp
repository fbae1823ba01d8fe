#include "remote/sites/manager/pvsitefirewallpage.h"


#include <array>

namespace {

constexpr std::array<std::u16string_view, PVSiteFirewallPage::kTypeCount> kTypeLabels = {
    u"&SITE host name after the firewall login", u"USER user@host after the firewall login", u"&OPEN host name",
    u"&Transparent: the firewall login, then the server's", u"USER &user@host", u"USER &firewall user@host",
    u"USER user@host firewall user, with the firewall password as account",
    u"USER user@firewall user@host, with both passwords"};

}  // namespace

PVSiteFirewallPage::PVSiteFirewallPage(PVSiteSheet& sheet) : PVSitePage(sheet, u"Firewall", 153) {
  using K = PVSiteControls::Kind;
  controls_.Declare(kUseFirewall, K::kCheck, u"&Use a firewall");
  controls_.Declare(kHost, K::kText, u"Firewall &host:");
  controls_.Declare(kUser, K::kText, u"Firewall us&er:");
  controls_.Declare(kPassword, K::kPassword, u"Firewall &password:");
  controls_.Declare(kPort, K::kText, u"Firewall p&ort:");
  for (int i = 0; i < kTypeCount; ++i)
    controls_.Declare(kFirstType + i, i == 0 ? K::kFirstRadio : K::kRadio, kTypeLabels[std::size_t(i)]);
}

void PVSiteFirewallPage::OnText(int id) {
  if (id == kHost || id == kUser || id == kPassword || id == kPort) MarkModified();
}

void PVSiteFirewallPage::OnClick(int id) {
  if (id == kUseFirewall) OnUseFirewallClicked();
}

void PVSiteFirewallPage::OnUseFirewallClicked() {
  const bool on = controls_.Checked(kUseFirewall);
  for (PVSiteControls::Control& control : controls_.All()) {
    if (control.id == kUseFirewall) continue;
    if (control.enabled == on) return;  // already in step from here on
    control.enabled = on;
  }
  if (on != useFirewall_) MarkModified();
  if (on) useFirewall_ = true;
}

void PVSiteFirewallPage::Reset() {
  for (int id : {kHost, kUser, kPassword}) controls_.SetText(id, {});
  controls_.SetText(kPort, u"21");
  controls_.SetChecked(kUseFirewall, false);
  controls_.CheckRadio(kFirstType, kTypeCount, kDefaultType);
  useFirewall_ = false;
}

void PVSiteFirewallPage::ShowValues(const PVSiteValues& values) {
  useFirewall_ = values.useFirewall;
  controls_.SetChecked(kUseFirewall, values.useFirewall);
  controls_.SetText(kHost, values.firewallHost);
  controls_.SetText(kUser, values.firewallUser);
  controls_.SetText(kPassword, values.firewallPassword);
  controls_.SetText(kPort, values.firewallPort);
  const bool known = values.firewallType >= 0 && values.firewallType < kTypeCount;
  controls_.CheckRadio(kFirstType, kTypeCount, known ? values.firewallType : kDefaultType);
}

void PVSiteFirewallPage::ReadValues(PVSiteValues& values) {
  values.useFirewall = controls_.Checked(kUseFirewall);
  values.firewallType = controls_.CheckedRadio(kFirstType, kTypeCount);
  if (values.firewallType < 0) values.firewallType = kDefaultType;
  values.firewallHost = controls_.Text(kHost);
  values.firewallUser = controls_.Text(kUser);
  values.firewallPassword = controls_.Text(kPassword);
  values.firewallPort = controls_.Text(kPort);
}
