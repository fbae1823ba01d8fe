#include "remote/ftp/pool/pvftpconnmgr.h"
#include "remote/sites/manager/pvsitesheet.h"
#include "remote/sites/pvsitechanges.h"
#include "remote/sites/tests/site_profile_fixture.h"
#include "remote/sites/urlmap/pvurlmap.h"

#include <optional>

namespace {

using Panel = PVSiteListPanel;
using Ftp = PVSiteFtpPage;
using Firewall = PVSiteFirewallPage;

// Site data in a profile of its own, with the passwords kept in memory, and
// a sheet opened over it.
class SiteSheetTest : public SiteProfileTest {
protected:
  // The store is set before a test adds its first site, so that the passwords go to memory instead
  // of the session's Secret Service.
  SiteSheetTest() { pvSetSitePasswordStore(&passwords_); }

  // Two sites in the profile, the second current.
  void SaveTwoSites() {
    PVSite& alpha = AddSite(u"Alpha", u"secret-a", {}, {});
    // Ninety seconds is on purpose not a whole number of minutes; the first test depends on it.
    alpha.Values().idleDisconnect = 90;
    alpha.Values().port = u"2121";
    alpha.Values().timeout = u"30";
    AddSite(u"Beta", u"secret-b", {}, {});
    pvSetCurrentSite(u"Beta", false);
    pvSaveSiteNames();
    ASSERT_TRUE(pvSaveSites());
    // Drops the data in memory, so that a sheet opened next shows what the profile holds and not
    // what was just built here.
    pvForgetSiteData();
  }

  PVSiteSheet& OpenSheet(bool singleSite = false) {
    // Replaces any sheet opened before, so references to the earlier one end here.
    sheet_.emplace(singleSite);
    sheet_->Open();
    return *sheet_;
  }

  // The panel's site box as the author leaves it after typing.
  void TypeSiteName(std::u16string_view text) {
    // The text goes in first: the handler is given only the control's id and has to find the new
    // text in the control.
    sheet_->Panel().Controls().SetText(Panel::kSites, text);
    sheet_->Panel().OnText(Panel::kSites);
  }
  void ChooseSite(int index) {
    sheet_->Panel().Controls().Select(Panel::kSites, index);
    sheet_->Panel().OnSelect(Panel::kSites);
  }
  // Gives an empty text when nothing was shown, since back() needs at least one message.
  std::u16string LastMessage() const { return ui_.shown().empty() ? u"" : ui_.shown().back().text; }

  MemoryPasswordStore passwords_;
  std::optional<PVSiteSheet> sheet_;
};

TEST_F(SiteSheetTest, OpeningShowsTheCurrentSiteAndItsIdleTimeInWholeMinutes) {
  SaveTwoSites();
  PVSiteSheet& sheet = OpenSheet();
  const PVSiteControls& panel = sheet.Panel().Controls();
  EXPECT_EQ(panel.Entries(Panel::kSites), (std::vector<std::u16string>{u"Alpha", u"Beta"}));
  EXPECT_EQ(panel.Text(Panel::kSites), u"Beta");
  EXPECT_TRUE(panel.Checked(Panel::kCurrentSite));
  EXPECT_EQ(sheet.FtpPage().Controls().Text(Ftp::kPassword), u"secret-b");
  EXPECT_FALSE(sheet.IsModified());

  ChooseSite(0);
  const PVSiteControls& ftp = sheet.FtpPage().Controls();
  // The stored 90 seconds are shown as 90 / 60 = 1 minute.
  EXPECT_EQ(ftp.Text(Ftp::kIdleMinutes), u"1");
  EXPECT_EQ(ftp.Text(Ftp::kPort), u"2121");
  ASSERT_TRUE(sheet.Apply());
  RoundTrip();
  // Apply writes the shown minute back as 1 * 60 = 60 seconds, so the odd 30 seconds are lost
  // although nobody edited the field.
  EXPECT_EQ(pvFindSite(u"Alpha")->Values().idleDisconnect, 60);
}

TEST_F(SiteSheetTest, AnEmptyLoginPortAndTimeOutAreStoredAsTheirDefaults) {
  SaveTwoSites();
  PVSiteSheet& sheet = OpenSheet();
  PVSiteControls& ftp = sheet.FtpPage().Controls();
  // Each field is emptied and reported separately, as if the author had cleared them one after
  // another.
  for (int id : {Ftp::kUser, Ftp::kPassword, Ftp::kPort, Ftp::kTimeout}) {
    ftp.SetText(id, {});
    sheet.FtpPage().OnText(id);
  }
  ASSERT_TRUE(sheet.Apply());
  // The box follows the login: an empty user name becomes the anonymous one on Apply, and the page
  // shows that at once.
  EXPECT_TRUE(ftp.Checked(Ftp::kAnonymous));
  RoundTrip();
  const PVSiteValues& beta = pvFindSite(u"Beta")->Values();
  EXPECT_EQ(beta.user, u"anonymous");
  EXPECT_EQ(beta.password, u"visit@nowhere");
  EXPECT_EQ(beta.port, u"21");
  EXPECT_EQ(beta.timeout, u"65");
  // The password that was replaced must not be left anywhere in the profile's bytes.
  EXPECT_EQ(FileBytes().find("secret-b"), std::string::npos);
}

TEST_F(SiteSheetTest, TheAnonymousBoxClearsTheLoginAndGivesTheSitesOwnBack) {
  SaveTwoSites();
  PVSiteSheet& sheet = OpenSheet();
  PVSiteControls& ftp = sheet.FtpPage().Controls();
  // The check is changed before the handler runs, because a click reaches the handler with the box
  // already in its new state.
  ftp.SetChecked(Ftp::kAnonymous, true);
  sheet.FtpPage().OnClick(Ftp::kAnonymous);
  EXPECT_EQ(ftp.Text(Ftp::kUser), u"anonymous");
  EXPECT_EQ(ftp.Text(Ftp::kPassword), u"visit@nowhere");
  EXPECT_TRUE(sheet.IsModified());
  ftp.SetChecked(Ftp::kAnonymous, false);
  sheet.FtpPage().OnClick(Ftp::kAnonymous);
  // Clearing the box brings back the login the site had before, so ticking it by mistake costs
  // nothing as long as it is cleared again.
  EXPECT_EQ(ftp.Text(Ftp::kUser), u"web");
  EXPECT_EQ(ftp.Text(Ftp::kPassword), u"secret-b");
  EXPECT_FALSE(ftp.Checked(Ftp::kAnonymous));
}

TEST_F(SiteSheetTest, RenamingRefusesEmptyTakenAndUnstorableNamesAndKeepsTheOldOne) {
  SaveTwoSites();
  PVSiteSheet& sheet = OpenSheet();
  // One case for each kind of refusal. "ALPHA" differs from the existing "Alpha" only in case,
  // which shows that names are compared without regard to it.
  const struct {
    std::u16string_view typed, message;
  } refusals[] = {
      {u"", u"Site name can't be empty."},
      {u"ALPHA", u"Site name \"ALPHA\" already exists."},
      {u"two  spaces", u"The site name \"two  spaces\" cannot be kept: a name may not hold two spaces in a row, "
                       u"end in a space or be a lone dot."},
  };
  for (const auto& refusal : refusals) {
    // Messages of the previous case are removed, so that LastMessage can only find one from this
    // case.
    ui_.clear();
    TypeSiteName(refusal.typed);
    EXPECT_EQ(LastMessage(), refusal.message);
    // The box must return to the old name as well; otherwise it would show a name that the list
    // does not have.
    EXPECT_EQ(sheet.Panel().Controls().Text(Panel::kSites), u"Beta");
    EXPECT_EQ(pvSiteNames()[1], u"Beta");
  }
  // A refused name leaves no change behind for Apply to pass on.
  EXPECT_TRUE(pvSiteChanges().empty());
}

TEST_F(SiteSheetTest, ARenameReachesTheSiteChangeHandlerOnApply) {
  SaveTwoSites();
  // The vector is static because the handler below captures nothing and can still reach it. It
  // outlives the test, so it is cleared before use.
  static std::vector<std::pair<std::u16string, std::optional<std::u16string>>> seen;
  seen.clear();
  pvSetSiteChangeHandler([](std::u16string_view oldName, std::optional<std::u16string_view> newName) {
    // The names arrive as views, which own no text, so they are copied into strings before the
    // call ends. An absent new name is kept as nullopt.
    seen.emplace_back(oldName, newName ? std::optional<std::u16string>(*newName) : std::nullopt);
  });
  PVSiteSheet& sheet = OpenSheet();
  TypeSiteName(u"Gamma");
  // The rename takes effect in memory at once; the handler hears of it on Apply.
  EXPECT_EQ(pvCurrentSite(), u"Gamma");
  ASSERT_TRUE(sheet.Apply());
  // Taken out before the checks, so that a failing ASSERT_FALSE below cannot leave it in force for
  // later tests.
  pvSetSiteChangeHandler(nullptr);
  ASSERT_FALSE(seen.empty());
  // The rename itself has to come first; what follows it may only concern the new name.
  EXPECT_EQ(seen[0].first, u"Beta");
  EXPECT_EQ(seen[0].second, u"Gamma");
  for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i].second, u"Gamma");  // the URL map's rebuild
  RoundTrip();
  EXPECT_EQ(pvSiteNames(), (std::vector<std::u16string>{u"Alpha", u"Gamma"}));
  EXPECT_EQ(pvFindSite(u"Gamma")->Values().password, u"secret-b");
}

TEST_F(SiteSheetTest, DeletingTheLastSiteEmptiesAndDisablesTheListAndThePages) {
  SaveTwoSites();
  PVSiteSheet& sheet = OpenSheet();
  // Beta is current, so it goes first and Alpha takes its place; the second click deletes Alpha
  // and leaves no site.
  sheet.Panel().OnClick(Panel::kDelete);
  EXPECT_EQ(sheet.Panel().Controls().Text(Panel::kSites), u"Alpha");
  sheet.Panel().OnClick(Panel::kDelete);
  const PVSiteControls& panel = sheet.Panel().Controls();
  EXPECT_TRUE(panel.Entries(Panel::kSites).empty());
  EXPECT_FALSE(panel.Enabled(Panel::kSites));
  EXPECT_TRUE(pvCurrentSite().empty());
  EXPECT_FALSE(sheet.FtpPage().Controls().Enabled(Ftp::kHost));
  // Without a site the page falls back to its default texts instead of keeping those of the
  // deleted one.
  EXPECT_EQ(sheet.FtpPage().Controls().Text(Ftp::kConnections), u"1");
  EXPECT_FALSE(sheet.UrlMapPage().Controls().Enabled(PVSiteUrlMapPage::kAdd));
  ASSERT_TRUE(sheet.Apply());
  RoundTrip();
  EXPECT_EQ(pvSiteNameCount(), 0);
  EXPECT_TRUE(pvSiteRecords().empty());
}

TEST_F(SiteSheetTest, ANewSiteGetsItsRecordWhenThePagesStoreIt) {
  SaveTwoSites();
  PVSiteSheet& sheet = OpenSheet();
  // The asker stands in for the dialog that asks for the name; returning a name is the same as
  // confirming it.
  sheet.Panel().SetNewSiteAsker([] { return std::optional<std::u16string>(u"Delta"); });
  sheet.Panel().OnClick(Panel::kNew);
  EXPECT_EQ(pvCurrentSite(), u"Delta");
  PVSiteControls& ftp = sheet.FtpPage().Controls();
  // No record was stored for Delta yet, so the page shows an empty host beside the default values.
  EXPECT_EQ(ftp.Text(Ftp::kHost), u"");
  EXPECT_EQ(ftp.Text(Ftp::kIdleMinutes), u"15");
  EXPECT_EQ(ftp.Text(Ftp::kUser), u"anonymous");
  ftp.SetText(Ftp::kHost, u"ftp.delta.example");
  sheet.FtpPage().OnText(Ftp::kHost);
  ASSERT_TRUE(sheet.Apply());
  RoundTrip();
  EXPECT_EQ(pvFindSite(u"Delta")->Values().host, u"ftp.delta.example");
}

TEST_F(SiteSheetTest, SingleSiteModeDisablesTheListNewAndDelete) {
  SaveTwoSites();
  // SaveTwoSites ended by forgetting the names, so they are loaded again before a site is made
  // current.
  pvLoadSiteNames();
  pvSetCurrentSite(u"Alpha", true);
  PVSiteSheet& sheet = OpenSheet(true);
  const PVSiteControls& panel = sheet.Panel().Controls();
  for (int id : {Panel::kSites, Panel::kNew, Panel::kDelete}) EXPECT_FALSE(panel.Enabled(id)) << id;
  EXPECT_EQ(sheet.FtpPage().Controls().Text(Ftp::kPort), u"2121");
  // Only the choice of site is locked; the current site's own fields can still be edited.
  EXPECT_TRUE(sheet.FtpPage().Controls().Enabled(Ftp::kHost));
}

TEST_F(SiteSheetTest, ApplyIsRefusedWhileANotedSitesConnectionIsInUse) {
  SaveTwoSites();
  PVSiteSheet& sheet = OpenSheet();
  auto* pool = new PVFtpConnMgrWnd();
  ASSERT_TRUE(pool->AddServer(u"Beta"));
  // Holding this slot is what makes Beta busy until ReleaseSlot below.
  PVFtpConnSlot* slot = pool->Acquire(u"Beta", 50);
  ASSERT_NE(slot, nullptr);
  PVSiteControls& ftp = sheet.FtpPage().Controls();
  ftp.SetText(Ftp::kHost, u"elsewhere.example");
  // The new host makes Beta a changed site, and Apply has to refuse while a connection of such a
  // site is in use.
  sheet.FtpPage().OnText(Ftp::kHost);
  EXPECT_FALSE(sheet.Apply());
  EXPECT_EQ(LastMessage(), u"Site Beta is busy!");
  EXPECT_EQ(ui_.shown().back().caption, u"Warning");
  pool->ReleaseSlot(slot);
  pool->RemoveUser();
  // The edit survived the refusal, so the same Apply succeeds once the slot is free.
  EXPECT_TRUE(sheet.Apply());
}

TEST_F(SiteSheetTest, AValueWithTwoSpacesInARowIsRefusedOnApply) {
  SaveTwoSites();
  PVSiteSheet& sheet = OpenSheet();
  // OnText is left out on purpose: Apply has to look at the texts itself and not rely on an
  // earlier change notice.
  sheet.FtpPage().Controls().SetText(Ftp::kRemoteDir, u"web  root");
  EXPECT_FALSE(sheet.Apply());
  EXPECT_NE(LastMessage().find(u"\"web  root\" on the FTP page"), std::u16string::npos);
}

TEST_F(SiteSheetTest, TheFirewallKeepsItsStoredValuesWhileItIsOff) {
  PVSite& site = AddSite(u"Walled", u"p", u"fw-secret", {});
  // The firewall is off, yet its other values are filled in, so that losing any of them would
  // show.
  site.Values().useFirewall = false;
  site.Values().firewallHost = u"fw.example";
  site.Values().firewallPort = u"1080";
  site.Values().firewallType = 2;
  pvSetCurrentSite(u"Walled", false);
  pvSaveSiteNames();
  ASSERT_TRUE(pvSaveSites());
  pvForgetSiteData();

  PVSiteSheet& sheet = OpenSheet();
  PVSiteControls& firewall = sheet.FirewallPage().Controls();
  EXPECT_EQ(firewall.Text(Firewall::kHost), u"fw.example");
  EXPECT_FALSE(firewall.Enabled(Firewall::kHost));
  // The type buttons have consecutive ids, so stored type 2 belongs to kFirstType + 2.
  EXPECT_FALSE(firewall.Enabled(Firewall::kFirstType + 2));
  EXPECT_TRUE(firewall.Enabled(Firewall::kUseFirewall));
  // An edit on another page gives Apply something to store, and the disabled firewall fields must
  // come through it unchanged.
  sheet.FtpPage().Controls().SetText(Ftp::kHost, u"other.example");
  sheet.FtpPage().OnText(Ftp::kHost);
  ASSERT_TRUE(sheet.Apply());
  RoundTrip();
  const PVSiteValues& stored = pvFindSite(u"Walled")->Values();
  EXPECT_EQ(stored.firewallHost, u"fw.example");
  EXPECT_EQ(stored.firewallPort, u"1080");
  EXPECT_EQ(stored.firewallPassword, u"fw-secret");
  EXPECT_EQ(stored.firewallType, 2);

  firewall.SetChecked(Firewall::kUseFirewall, true);
  sheet.FirewallPage().OnClick(Firewall::kUseFirewall);
  EXPECT_TRUE(firewall.Enabled(Firewall::kHost));
  // Turning the firewall on counts as a change even before a field is edited.
  EXPECT_TRUE(sheet.FirewallPage().IsModified());
}

TEST_F(SiteSheetTest, TheHttpModeTextsAreEnabledOnlyInModeTwo) {
  SaveTwoSites();
  PVSiteSheet& sheet = OpenSheet();
  PVSiteHttpPage& page = sheet.HttpPage();
  PVSiteControls& http = page.Controls();
  EXPECT_FALSE(http.Enabled(PVSiteHttpPage::kModeText1));
  // Picks index 2 of the three buttons, which is why the click below names kFirstMode + 2.
  http.CheckRadio(PVSiteHttpPage::kFirstMode, 3, 2);
  page.OnClick(PVSiteHttpPage::kFirstMode + 2);
  EXPECT_TRUE(http.Enabled(PVSiteHttpPage::kModeText1));
  EXPECT_TRUE(http.Enabled(PVSiteHttpPage::kModeText2));
  EXPECT_TRUE(page.IsModified());
  ASSERT_TRUE(sheet.Apply());
  EXPECT_EQ(pvSiteHttpSettings().mode, 2);
}

}  // namespace

namespace {

TEST_F(SiteSheetTest, TheFirstSiteOfAnEmptyListStartsWithTheDefaults) {
  // No site was saved, so the sheet opens over an empty list with its fields disabled; adding a
  // site has to enable them again.
  PVSiteSheet& sheet = OpenSheet();
  EXPECT_FALSE(sheet.Panel().Controls().Enabled(Panel::kSites));
  EXPECT_FALSE(sheet.FtpPage().Controls().Enabled(Ftp::kHost));
  sheet.Panel().SetNewSiteAsker([] { return std::optional<std::u16string>(u"First"); });
  sheet.Panel().OnClick(Panel::kNew);
  const PVSiteControls& ftp = sheet.FtpPage().Controls();
  EXPECT_TRUE(sheet.Panel().Controls().Enabled(Panel::kSites));
  EXPECT_TRUE(ftp.Enabled(Ftp::kHost));
  EXPECT_EQ(ftp.Text(Ftp::kIdleMinutes), u"15");
  EXPECT_EQ(ftp.Text(Ftp::kPort), u"21");
}

}  // namespace
