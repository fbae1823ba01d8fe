/*
 * Runs site saving against a live keyring and checks that the store holds the passwords while the
 * profile holds dots. The tests fill the site list, save it, then read the profile's lines and the
 * store separately, so a password left in both places would show. They stop at once when the store
 * does not answer, because saving would then fall back to scrambled text in the profile.
 */
#include "platform/text/pvutf.h"
#include "remote/sites/passwords/pvsecretservicestore.h"
#include "remote/sites/pvsitescramble.h"
#include "remote/sites/pvsitetokens.h"
#include "remote/sites/tests/site_profile_fixture.h"

// Site passwords in a running Secret Service (gnome-keyring on a session bus
// of the test's own).

namespace {

class SecretServiceTest : public SiteProfileTest {
protected:
  PVSecretServiceStore& Store() { return static_cast<PVSecretServiceStore&>(pvSitePasswordStore()); }
};

TEST_F(SecretServiceTest, SavedSiteKeepsItsPasswordsInTheStoreOnly) {
  ASSERT_TRUE(pvSitePasswordStore().IsAvailable()) << "the test's keyring does not answer";
  AddSite(u"alpha", u"ftp-sécret", u"wall-2", u"web-3");
  pvSaveSiteNames();
  ASSERT_TRUE(pvSaveSites());
  const auto ftp = pvCutSiteTokens(Connection(u"ftp0")), http = pvCutSiteTokens(Connection(u"http0"));
  ASSERT_EQ(ftp.size(), 17u);
  ASSERT_EQ(http.size(), 7u);
  // Tokens 4 and 13 of the ftp line hold the FTP and firewall passwords, and token 2 of the http
  // line the web password; a dot stands for an empty value.
  EXPECT_EQ(ftp[4], u".");
  EXPECT_EQ(ftp[13], u".");
  EXPECT_EQ(http[2], u".");
  EXPECT_EQ(pvSitePasswordStore().Lookup(u"alpha", PVSitePasswordKind::kFtp), u"ftp-sécret");
  EXPECT_EQ(pvSitePasswordStore().Lookup(u"alpha", PVSitePasswordKind::kFirewall), u"wall-2");
  EXPECT_EQ(pvSitePasswordStore().Lookup(u"alpha", PVSitePasswordKind::kHttp), u"web-3");
  EXPECT_TRUE(ui_.shown().empty());

  RoundTrip();
  const std::string file = FileBytes();
  for (const std::u16string password : {u"ftp-sécret", u"wall-2", u"web-3"}) {
    EXPECT_EQ(file.find(pvToUtf8(password)), std::string::npos);
    // The scrambled form is searched for too, since the fallback would write that and not the
    // plain text.
    EXPECT_EQ(file.find(pvToUtf8(pvScrambleSiteText(password, pvSiteScrambleKey()))), std::string::npos);
  }
  PVSite* read = pvFindSite(std::u16string_view(u"alpha"));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetPassword(), u"ftp-sécret");
  EXPECT_EQ(read->GetHttpPassword(), u"web-3");
}

TEST_F(SecretServiceTest, ScrambledProfileMovesIntoTheStoreAtTheNextSave) {
  ASSERT_TRUE(pvSitePasswordStore().IsAvailable());
  pvAddSiteName(u"old");
  pvSaveSiteNames();
  const std::u16string scrambled = pvScrambleSiteText(u"legacy", u"quorbelt");
  // The password is token 4: the site name, host, a dot and user take tokens 0 to 3.
  profile_->WriteString(u"Connection", u"ftp0", u"old  host  .  user  " + scrambled + u"  ");
  profile_->WriteString(u"Connection", u"filters0", u"1  ");
  pvLoadSites();
  EXPECT_EQ(pvFindSite(std::u16string_view(u"old"))->GetPassword(), u"legacy");
  ASSERT_TRUE(pvSaveSites());
  EXPECT_EQ(pvCutSiteTokens(Connection(u"ftp0"))[4], u".");
  EXPECT_EQ(pvSitePasswordStore().Lookup(u"old", PVSitePasswordKind::kFtp), u"legacy");

  ASSERT_TRUE(pvRenameSite(u"old", u"new", true));
  EXPECT_EQ(pvSitePasswordStore().Lookup(u"new", PVSitePasswordKind::kFtp), u"legacy");
  EXPECT_EQ(pvSitePasswordStore().Lookup(u"old", PVSitePasswordKind::kFtp), std::nullopt)
      << "the old name's item goes with the rename";
}

}  // namespace
