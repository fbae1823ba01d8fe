/*
 * Checks how the site list is written to the profile and read back, with a password store in
 * memory that can be switched off. The tests fill the list or write raw profile lines, then save
 * or load and compare the lines, the records and the store. Names and records are saved by
 * separate calls, and a round trip drops what is in memory, so both must be saved before one. When
 * the store is unavailable the passwords go into the profile scrambled, and the next save with a
 * working store moves them out.
 */
#include "platform/text/pvutf.h"
#include "remote/sites/passwords/pvsecretservicestore.h"
#include "remote/sites/pvsitelist.h"
#include "remote/sites/pvsitescramble.h"
#include "remote/sites/pvsitetokens.h"
#include "remote/sites/tests/site_profile_fixture.h"

// The site list in the profile's sections "Sites" and "Connection".

namespace {

class SiteRecordsTest : public SiteProfileTest {
protected:
  SiteRecordsTest() { pvSetSitePasswordStore(&store_); }
  MemoryPasswordStore store_;
};

TEST_F(SiteRecordsTest, SitesRoundTripThroughTheRegistryFile) {
  // The name is added with its comment first; AddSite then adds the same name without one, and the
  // checks below show a single alpha that keeps its comment.
  pvAddSiteName(u"alpha", u"the main site");
  PVSite& alpha = AddSite(u"alpha", u"secret1", u"wall2", u"web3");
  // AddSite returns the record in the list itself, so these edits are what pvSaveSites writes.
  alpha.Values().connectionCount = 3;
  alpha.Values().idleDisconnect = 120;
  alpha.Values().passive = true;
  alpha.Values().remoteDir = u"/htdocs";
  alpha.Values().filters = {u"*.bak", u"*.tmp"};
  alpha.Values().filtersOff = false;
  AddSite(u"beta", u"", u"", u"");
  pvSiteHttpSettings() = {2, u"first", u"second"};
  pvSetTextExtensions({u"htm", u"xml"});
  pvSetCurrentSite(u"beta", false);
  pvSaveSiteNames();
  ASSERT_TRUE(pvSaveSites());
  EXPECT_EQ(profile_->GetString(u"Sites", u"site0", u""), u"alpha  the main site");
  EXPECT_EQ(profile_->GetString(u"Sites", u"site1", u""), u"beta  ") << "an empty comment keeps its two spaces";

  RoundTrip();
  EXPECT_EQ(pvSiteNames(), (std::vector<std::u16string>{u"alpha", u"beta"}));
  EXPECT_EQ(pvSiteComments(), (std::vector<std::u16string>{u"the main site", u""}));
  EXPECT_EQ(pvCurrentSite(), u"beta");
  EXPECT_EQ(*pvTextExtensions(), (std::vector<std::u16string>{u"htm", u"xml"}));
  // Sites are found without regard to case, so ALPHA reaches alpha.
  PVSite* read = pvFindSite(std::u16string_view(u"ALPHA"));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetHost(), u"ftp.example.org");
  EXPECT_EQ(read->GetPassword(), u"secret1");
  EXPECT_EQ(read->GetFirewallPassword(), u"wall2");
  EXPECT_EQ(read->GetHttpPassword(), u"web3");
  EXPECT_EQ(read->GetConnectionCount(), 3);
  EXPECT_EQ(read->GetIdleDisconnect(), 120);
  EXPECT_TRUE(read->GetPassive());
  EXPECT_EQ(read->GetRemoteDir(), u"/htdocs");
  EXPECT_EQ(read->GetFilters(), (std::vector<std::u16string>{u"*.bak", u"*.tmp"}));
  EXPECT_FALSE(read->GetFiltersOff());
  EXPECT_EQ(pvSiteHttpSettings().mode, 2);
  EXPECT_EQ(pvSiteHttpSettings().text2, u"second");
  EXPECT_TRUE(pvFindSite(std::u16string_view(u"beta"))->GetPassword().empty());

  // Both sites have this host, so the name check that follows is what tells the current site beta
  // from alpha.
  PVSite current;
  EXPECT_EQ(current.GetHost(), u"ftp.example.org") << "a nameless record shows the current site";
  EXPECT_EQ(pvFindSite(nullptr)->GetName(), u"beta");
}

TEST_F(SiteRecordsTest, PasswordsGoToTheStoreAndTheProfileKeepsDots) {
  AddSite(u"alpha", u"secret1", u"wall2", u"web3");
  ASSERT_TRUE(pvSaveSites());
  const auto ftp = pvCutSiteTokens(Connection(u"ftp0")), http = pvCutSiteTokens(Connection(u"http0"));
  ASSERT_EQ(ftp.size(), 17u);
  ASSERT_EQ(http.size(), 7u);
  EXPECT_EQ(ftp[4], u".");
  EXPECT_EQ(ftp[13], u".");
  EXPECT_EQ(http[2], u".");
  EXPECT_EQ(store_.Lookup(u"alpha", PVSitePasswordKind::kFirewall), u"wall2");
  // FileBytes reads the registry file from disk, so the profile has to be written out before the
  // search means anything.
  ASSERT_TRUE(registry_->Save());
  const std::string file = FileBytes();
  const std::string key = "quorbelt";
  for (const std::u16string password : {u"secret1", u"wall2", u"web3"}) {
    EXPECT_EQ(file.find(pvToUtf8(password)), std::string::npos);
    EXPECT_EQ(file.find(pvToUtf8(pvScrambleSiteText(password, pvFromUtf8(key)))), std::string::npos);
  }
  EXPECT_TRUE(ui_.shown().empty()) << "no notice while the store takes the passwords";

  // Removing the name does not need a record removed by hand: the save that follows drops the site
  // and clears its three items from the store.
  pvRemoveSiteName(u"alpha");
  ASSERT_TRUE(pvSaveSites());
  EXPECT_TRUE(store_.items.empty()) << "a deleted site's passwords leave the store";
}

TEST_F(SiteRecordsTest, ScrambledProfileLoadsAndMovesIntoTheStoreAtTheNextSave) {
  store_.available = false;
  AddSite(u"alpha", u"secret1", u"", u"web3");
  ASSERT_TRUE(pvSaveSites());
  // The second save repeats the fallback, yet the notice count below stays at one.
  ASSERT_TRUE(pvSaveSites());
  EXPECT_EQ(pvCutSiteTokens(Connection(u"ftp0"))[4], pvScrambleSiteText(u"secret1", u"quorbelt"));
  EXPECT_EQ(pvCutSiteTokens(Connection(u"ftp0"))[13], u".") << "an empty password is not scrambled";
  ASSERT_EQ(ui_.shown().size(), 1u) << "one notice for the passwords in the settings file";
  EXPECT_NE(ui_.shown()[0].text.find(u"settings file"), std::u16string::npos);

  store_.available = true;
  // RoundTrip forgets the names and reads them from the profile again, so they have to be there
  // first.
  pvSaveSiteNames();
  RoundTrip();
  EXPECT_EQ(pvFindSite(std::u16string_view(u"alpha"))->GetPassword(), u"secret1");
  EXPECT_EQ(pvFindSite(std::u16string_view(u"alpha"))->GetHttpPassword(), u"web3");
  // Loading takes the scrambled text as the password; it is this save that puts it in the store
  // and leaves dots behind.
  ASSERT_TRUE(pvSaveSites());
  EXPECT_EQ(pvCutSiteTokens(Connection(u"ftp0"))[4], u".");
  EXPECT_EQ(pvCutSiteTokens(Connection(u"http0"))[2], u".");
  EXPECT_EQ(store_.Lookup(u"alpha", PVSitePasswordKind::kFtp), u"secret1");
}

TEST_F(SiteRecordsTest, PasswordBeyondLatin1IsRefusedByTheScrambleNotCut) {
  store_.available = false;
  AddSite(u"alpha", u"old", u"", u"");
  ASSERT_TRUE(pvSaveSites());
  const std::u16string before = Connection(u"ftp0");
  // These letters lie outside Latin-1, which the scramble cannot hold. The save fails as a whole
  // and leaves the earlier line in place, so the old password is not replaced by a damaged one.
  pvFindSite(std::u16string_view(u"alpha"))->Values().password = u"пароль";
  // The first save has already shown its own notice; clearing it leaves the refusal as the one
  // counted below.
  ui_.clear();
  EXPECT_FALSE(pvSaveSites());
  EXPECT_EQ(Connection(u"ftp0"), before) << "nothing written";
  ASSERT_EQ(ui_.shown().size(), 1u);
  EXPECT_NE(ui_.shown()[0].text.find(u"alpha"), std::u16string::npos);
}

TEST_F(SiteRecordsTest, ScrambleKeyIsASetting) {
  const std::u16string hex = pvScrambleSiteText(u"abc", pvSiteScrambleKey());
  // Each character gives two hex digits. The expected value agrees with an exclusive or of text
  // and key: a is 61 and q is 71, which gives 10; b with u gives 17 and c with o gives 0C.
  EXPECT_EQ(hex, u"10170C");
  EXPECT_EQ(pvUnscrambleSiteText(hex, u"quorbelt"), u"abc");
  EXPECT_EQ(pvUnscrambleSiteText(u"", u"quorbelt"), u"");
  // The key is looked up again at the next call, so a value written to the profile takes effect at
  // once; before this the profile has no such entry and the default applies.
  profile_->WriteString(u"Connection", u"Password Key", u"zyxwvuts");
  EXPECT_EQ(pvSiteScrambleKey(), u"zyxwvuts");
  EXPECT_EQ(pvUnscrambleSiteText(pvScrambleSiteText(u"é!", u"zyxwvuts"), u"zyxwvuts"), u"é!");
}

TEST_F(SiteRecordsTest, NamesListEndsAtTheFirstMissingIndex) {
  // With site0 absent, reading stops before site1 is seen, so the count is 0.
  profile_->WriteString(u"Sites", u"site1", u"orphan  comment");
  pvLoadSiteNames();
  EXPECT_EQ(pvSiteNameCount(), 0);
  profile_->WriteString(u"Sites", u"site0", u"first");
  // Once site0 exists the reading goes on to site2, but FIRST equals first without regard to case
  // and is dropped, leaving two names. The row without two spaces in it is all name and has an
  // empty comment.
  profile_->WriteString(u"Sites", u"site2", u"FIRST  again");
  pvLoadSiteNames();
  EXPECT_EQ(pvSiteNames(), (std::vector<std::u16string>{u"first", u"orphan"}));
  EXPECT_EQ(pvSiteComments(), (std::vector<std::u16string>{u"", u"comment"}));
}

TEST_F(SiteRecordsTest, LinesAreReadAsOneSequenceOfTokens) {
  pvAddSiteName(u"s");
  // Sixteen tokens in the ftp line: the http line's tokens move up by one.
  profile_->WriteString(u"Connection", u"ftp0", u"s  host  .  user  .  .  21  30  2  0  1  .  .  .  .  1  ");
  // A full ftp line has tokens 0 to 16, so the http line normally starts at 17. Here it starts at
  // 16: the web server's name lands on the firewall type, webuser on the web server, the dot on
  // the web user, and token 23, the remote folder, does not exist.
  profile_->WriteString(u"Connection", u"http0", u"www.example.org  webuser  .  1  a  b  /root  ");
  profile_->WriteString(u"Connection", u"filters0", u"0  ");
  pvLoadSites();
  PVSite* site = pvFindSite(std::u16string_view(u"s"));
  ASSERT_NE(site, nullptr);
  EXPECT_EQ(site->Values().hostType, u"") << "\".\" reads empty";
  EXPECT_EQ(site->Values().port, u"21");
  EXPECT_TRUE(site->Values().passive);
  EXPECT_TRUE(site->Values().useFirewall);
  EXPECT_EQ(site->Values().firewallType, 0) << "the web server's name read as a number";
  EXPECT_EQ(site->Values().httpServer, u"webuser");
  EXPECT_EQ(site->Values().httpUser, u"");
  EXPECT_EQ(pvSiteHttpSettings().mode, 0) << "token 20 is the text a";
  EXPECT_EQ(pvSiteHttpSettings().text1, u"b");
  EXPECT_EQ(pvSiteHttpSettings().text2, u"/root");
  EXPECT_EQ(site->Values().remoteDir, u"") << "a missing token reads empty";
  EXPECT_TRUE(site->Values().filters.empty()) << "a filters line with only its flag";
  EXPECT_FALSE(site->Values().filtersOff);
}

TEST_F(SiteRecordsTest, SiteOnlyInConnectionIsFoundUntilTheNextSave) {
  pvAddSiteName(u"kept");
  profile_->WriteString(u"Connection", u"ftp0", u"kept  h1  ");
  profile_->WriteString(u"Connection", u"filters0", u"1  ");
  // The name stray is not in the list of names. Loading still makes a record for it, but saving
  // goes by the names, so its ftp1 and filters1 values are removed.
  profile_->WriteString(u"Connection", u"ftp1", u"stray  h2  ");
  profile_->WriteString(u"Connection", u"filters1", u"1  ");
  pvLoadSites();
  ASSERT_NE(pvFindSite(std::u16string_view(u"stray")), nullptr);
  ASSERT_TRUE(pvSaveSites());
  EXPECT_EQ(pvCutSiteTokens(Connection(u"ftp0"))[0], u"kept");
  EXPECT_EQ(Connection(u"ftp1"), u"");
  EXPECT_FALSE(profile_->HasValue(u"Connection", u"filters1"));
}

TEST_F(SiteRecordsTest, RenameRefusesAnotherSitesNameInAnyCase) {
  AddSite(u"alpha", u"", u"", u"");
  AddSite(u"beta", u"", u"", u"");
  pvSetCurrentSite(u"alpha", false);
  // The new name is compared without regard to case against the whole list, including the site
  // being renamed, and the old name must exist. The refusals leave the list untouched, as the
  // check after them shows.
  EXPECT_FALSE(pvRenameSite(u"alpha", u"BETA", false));
  EXPECT_FALSE(pvRenameSite(u"alpha", u"Alpha", false)) << "its own name in another case";
  EXPECT_FALSE(pvRenameSite(u"gamma", u"delta", false));
  EXPECT_EQ(pvSiteNames(), (std::vector<std::u16string>{u"alpha", u"beta"}));
  // A successful rename keeps the site's place in the list and carries the current site and the
  // record along.
  EXPECT_TRUE(pvRenameSite(u"alpha", u"gamma", false));
  EXPECT_EQ(pvSiteNames(), (std::vector<std::u16string>{u"gamma", u"beta"}));
  EXPECT_EQ(pvCurrentSite(), u"gamma");
  EXPECT_NE(pvFindSite(std::u16string_view(u"gamma")), nullptr);
  EXPECT_EQ(pvFindSite(std::u16string_view(u"alpha")), nullptr);
}

TEST_F(SiteRecordsTest, RemoveFromListHandsBackTheRecordOrDeletesTheNamedOne) {
  AddSite(u"kept", u"", u"", u"");  // an empty list would be loaded again from the profile
  PVSite& alpha = AddSite(u"alpha", u"", u"", u"");
  // Called on the record that is in the list, RemoveFromList takes it out without deleting it, so
  // the caller owns it from then on and this pointer frees it.
  std::unique_ptr<PVSite> owned(&alpha);
  alpha.RemoveFromList();
  EXPECT_EQ(pvFindSite(std::u16string_view(u"alpha")), nullptr);
  AddSite(u"beta", u"", u"", u"");
  // This temporary is not in the list itself, so the listed record of the same name, compared
  // without case, is deleted instead.
  PVSite(u"BETA").RemoveFromList();
  EXPECT_EQ(pvFindSite(std::u16string_view(u"beta")), nullptr);
}

// The plain fixture is used because SiteRecordsTest would install the store in memory. Without the
// bus address the service cannot be reached, and saving has to behave as it does with an
// unavailable store.
TEST_F(SiteProfileTest, WithoutASessionBusPasswordsStayScrambledInTheSettingsFile) {
  unsetenv("DBUS_SESSION_BUS_ADDRESS");
  PVSecretServiceStore secretService;
  pvSetSitePasswordStore(&secretService);
  EXPECT_FALSE(secretService.IsAvailable());
  AddSite(u"alpha", u"secret1", u"wall2", u"");
  ASSERT_TRUE(pvSaveSites());
  EXPECT_EQ(pvCutSiteTokens(Connection(u"ftp0"))[4], pvScrambleSiteText(u"secret1", u"quorbelt"));
  // Unlike an empty password, which is written as a dot, this one has text and is scrambled in
  // token 13.
  EXPECT_EQ(pvCutSiteTokens(Connection(u"ftp0"))[13], pvScrambleSiteText(u"wall2", u"quorbelt"));
  ASSERT_TRUE(pvSaveSites());
  EXPECT_EQ(ui_.shown().size(), 1u);
  pvSaveSiteNames();
  RoundTrip();
  EXPECT_EQ(pvFindSite(std::u16string_view(u"alpha"))->GetFirewallPassword(), u"wall2");
}

TEST(SiteTokens, ValuesThatWouldSplitOnReadingAreNotStorable) {
  // Two spaces end a token, a trailing space would run into the separator after it, and a single
  // dot reads back as empty.
  for (std::u16string_view bad : {u"two  spaces", u"trailing ", u"."}) EXPECT_FALSE(pvIsStorableSiteValue(bad));
  // A leading space survives because the separator is taken at the first two spaces: a, two spaces
  // and " leading" cut into "a" and " leading".
  for (std::u16string_view good : {u"", u"one space", u" leading", u"a.b"}) EXPECT_TRUE(pvIsStorableSiteValue(good));
  // The closing separator adds no empty token, and the single space inside b c does not split it.
  EXPECT_EQ(pvCutSiteTokens(u"a  .  b c  "), (std::vector<std::u16string>{u"a", u".", u"b c"}));
}

}  // namespace
