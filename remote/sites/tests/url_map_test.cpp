/*
 * Drives the URL map from stored rows to finished paths and URLs. StoreRows sends rows through the
 * profile and the registry file and loads the map; the tests then choose a current site, feed a
 * PVSiteLookup and check the score and the fields it fills. A score is the length of the matched
 * folder plus one, so 0 means no match and 1 a default entry without a folder. The last test puts
 * the map behind the base library's link and path functions and takes it away again.
 */
#include "base/memory/pvheap.h"
#include "base/urls/pvurl.h"
#include "base/urls/pvurlpaths.h"
#include "platform/text/pvutf.h"
#include "remote/sites/pvsitetokens.h"
#include "remote/sites/tests/site_profile_fixture.h"
#include "remote/sites/urlmap/pvsitelookup.h"
#include "remote/sites/urlmap/pvsiteurlanswers.h"
#include "remote/sites/urlmap/pvurlmap.h"

#include <memory>
#include <optional>

// The URL map over entries stored in the profile's section "URL map", and
// the base library's questions answered through it.

namespace {

class UrlMapTest : public SiteProfileTest {
protected:
  // Adds a site with an FTP host and a web server.
  static void AddSite(const std::u16string& name, const std::u16string& httpServer = {}) {
    // This hides the fixture's AddSite, which sets passwords; here the web server matters, since
    // resolving an http URL compares it with the URL's host.
    pvAddSiteName(name);
    PVSite site(name);
    site.Values().host = u"ftp.example.org";
    site.Values().httpServer = httpServer;
    site.AddToList();
  }
  // Stores the map's rows (five tokens each) and reads them back from the registry file.
  void StoreRows(const std::vector<std::u16string>& rows) {
    // Writing starts at index 0 each time. A later call with fewer rows would leave the surplus
    // keys of an earlier one, and the map would read them too.
    for (std::size_t i = 0; i < rows.size(); ++i) profile_->WriteString(u"URL map", pvUrlMapKey(int(i)), rows[i]);
    ASSERT_TRUE(registry_->Save());
    ASSERT_EQ(registry_->Load(), PVRegistry::LoadResult::kLoaded);
    pvLoadUrlMap();
  }
};

std::string text(const std::u16string* value) { return value ? pvToUtf8(*value) : "null"; }

TEST_F(UrlMapTest, LookupFindsTheLongestMatchOfTheCurrentSite) {
  AddSite(u"Web");
  AddSite(u"Other");
  AddSite(u"Default");
  // The columns are the web folder, the FTP folder, a column that stays a dot here, the local
  // folder and the site.
  StoreRows({
      u"/docs/  .  .  /srv/web/  Web",
      u"/docs/sub/  pub/sub/  .  /srv/web/sub/  Web",
      u"/docs/sub/  .  .  /srv/second/  Web",  // an equal match later: the first wins
      u"/private/  .  .  /srv/other/  Other",
      u".  .  .  /srv/default/  Default",
  });
  ASSERT_EQ(pvUrlMapEntries().size(), 5u);
  struct Case {
    const char16_t* site;
    int kind;
    const char16_t* input;
    int result;
    const char16_t* subPath;
    const char16_t* localDir;
  };
  // For /docs/sub/a/ the first row scores 6 + 1 = 7 and the second 10 + 1 = 11; the third also
  // scores 11 but does not beat it. The default row scores 1 and leaves the leading slash in the
  // sub path, while a miss strips it. Without a current site no row is looked at, so even the sub
  // path stays empty.
  const Case cases[] = {
      {u"Web", PVSiteLookup::kByHttpPath, u"/docs/sub/a/", 11, u"a/", u"/srv/web/sub/"},
      {u"Web", PVSiteLookup::kByHttpPath, u"/docs/x/", 7, u"x/", u"/srv/web/"},
      {u"Web", PVSiteLookup::kByHttpPath, u"/DOCS/x/", 7, u"x/", u"/srv/web/"},
      {u"Web", PVSiteLookup::kByHttpPath, u"/private/x/", 0, u"private/x/", u""},
      {u"Other", PVSiteLookup::kByHttpPath, u"/docs/x/", 0, u"docs/x/", u""},
      {u"Default", PVSiteLookup::kByHttpPath, u"/any/where/", 1, u"/any/where/", u"/srv/default/"},
      {u"Web", PVSiteLookup::kByFtpPath, u"pub/sub/x/", 9, u"x/", u"/srv/web/sub/"},
      {u"", PVSiteLookup::kByHttpPath, u"/docs/x/", 0, u"", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(pvToUtf8(c.site) + " " + pvToUtf8(c.input));
    pvSetCurrentSite(c.site, false);
    // A new object for each case matters, because a failed lookup does not clear the local folder.
    PVSiteLookup lookup;
    if (c.kind == PVSiteLookup::kByHttpPath)
      lookup.FindHttpSite(c.input, false);
    else
      lookup.FindFtpSite(c.input, false);
    EXPECT_EQ(lookup.Lookup(c.kind), c.result);
    EXPECT_EQ(lookup.SubPath(), c.subPath);
    EXPECT_EQ(lookup.LocalDir(), c.localDir);
    if (!c.result) {
      EXPECT_TRUE(lookup.HttpPath().empty() && lookup.FtpPath().empty());
    }
  }
}

TEST_F(UrlMapTest, LocalFilesMatchTheirFolderWithCase) {
  AddSite(u"Web");
  StoreRows({u"http://www.example.com/site/  .  .  /srv/web/  Web", u"/sub/  .  .  /srv/web/sub/  Web"});
  pvSetCurrentSite(u"Web", false);
  PVSiteLookup lookup;
  lookup.SetLocalFile(u"/srv/web/sub/a/b.htm");
  // /srv/web/ matches first with 9 + 1 = 10, then /srv/web/sub/ replaces it with 13 + 1 = 14. The
  // remaining a/b.htm is cut into sub path and file name.
  EXPECT_EQ(lookup.Lookup(PVSiteLookup::kByLocalFile), 14);
  EXPECT_EQ(lookup.HttpPath(), u"/sub/");
  EXPECT_EQ(lookup.SubPath(), u"a/");
  EXPECT_EQ(lookup.FileName(), u"b.htm");
  // The matched web folder has no scheme or host, so the joined path becomes a file URL.
  EXPECT_EQ(text(lookup.BuildHttpUrl()), "file:///sub/a/b.htm");

  PVSiteLookup folder;
  folder.SetLocalDir(u"/srv/web/x/y/");
  EXPECT_EQ(folder.Lookup(PVSiteLookup::kByLocalDir), 10);
  EXPECT_EQ(folder.SubPath(), u"x/y/");
  EXPECT_EQ(folder.HttpPath(), u"http://www.example.com/site/");

  PVSiteLookup otherCase;
  // Local folders are compared with case, unlike the web and FTP folders.
  otherCase.SetLocalFile(u"/SRV/web/a.htm");
  EXPECT_EQ(otherCase.Lookup(PVSiteLookup::kByLocalFile), 0);
}

TEST_F(UrlMapTest, PathsSplitAndJoin) {
  PVSiteLookup split;
  // A dot anywhere makes the last part a file name, so my.docs is split off and the folder is just
  // the slash.
  split.FindHttpSite(u"/my.docs", false);
  EXPECT_EQ(split.HttpPath(), u"/");
  EXPECT_EQ(split.FileName(), u"my.docs");
  split.FindFtpSite(u"pub\\dir.d\\x.htm", false);
  EXPECT_EQ(split.FtpPath(), u"pub/dir.d/");
  // Without a dot the whole text is a folder and gets its closing slash.
  split.FindFtpSite(u"pub", false);
  EXPECT_EQ(split.FtpPath(), u"pub/");

  struct Case {
    const char16_t* localDir;
    const char16_t* subPath;
    std::optional<std::u16string> result;
  };
  const std::u16string longName(300, u'n');
  // The local folder's argument also supplies the file name x.htm. Any part equal to two dots is
  // refused, even where an earlier part would cancel it, as in a/../../. An over-long result, a
  // switched-off folder and an empty folder give null as well.
  const Case cases[] = {
      {u"/srv/web/x.htm", u"a/b/", u"/srv/web/a/b/x.htm"},
      {u"/srv/web/x.htm", u"a\\b\\", u"/srv/web/a/b/x.htm"},
      {u"/srv/web/x.htm", u"", u"/srv/web/x.htm"},
      {u"/srv/web/x.htm", u"../etc/", std::nullopt},
      {u"/srv/web/x.htm", u"a/../../", std::nullopt},
      {u"/srv/web/x.htm", longName.c_str(), std::nullopt},
      {u"[None]/x.htm", u"a/", std::nullopt},
      {u"", u"a/", std::nullopt},
  };
  for (const Case& c : cases) {
    PVSiteLookup lookup;
    lookup.SetLocalDir(c.localDir);
    lookup.SetSubPath(c.subPath);
    const std::u16string* built = lookup.BuildLocalPath();
    EXPECT_EQ(text(built), c.result ? pvToUtf8(*c.result) : "null") << pvToUtf8(c.subPath);
  }

  PVSiteLookup web;
  // Without resolving, the scheme and host stay in the web folder, so the built URL has them
  // again; the space is escaped on the way.
  web.FindHttpSite(u"http://www.example.com/docs/a b.htm", false);
  EXPECT_EQ(text(web.BuildHttpUrl()), "http://www.example.com/docs/a%20b.htm");
  web.FindHttpSite(u"[None]/", false);
  EXPECT_EQ(web.BuildHttpUrl(), nullptr);
}

TEST_F(UrlMapTest, FtpUrlsNameTheSite) {
  AddSite(u"S");
  pvAddSiteName(u"NoHost");
  // This record has no host, which lets the test reach the second of the checks in BuildFtpUrl
  // after the missing current site.
  PVSite(u"NoHost").AddToList();
  StoreRows({u"/docs/  [None]/  .  /srv/web/  S"});
  int status = -1;
  PVSiteLookup lookup;
  lookup.FindFtpSite(u"docs/a.htm", false);
  EXPECT_EQ(lookup.BuildFtpUrl(&status), nullptr);
  EXPECT_EQ(status, PVSiteLookup::kNoCurrentSite);
  pvSetCurrentSite(u"NoHost", false);
  EXPECT_EQ(lookup.BuildFtpUrl(&status), nullptr);
  EXPECT_EQ(status, PVSiteLookup::kNoSiteHost);
  pvSetCurrentSite(u"S", false);
  // The site's name stands where a host would, not ftp.example.org.
  EXPECT_EQ(text(lookup.BuildFtpUrl(&status)), "ftp://S/docs/a.htm");
  EXPECT_EQ(status, PVSiteLookup::kFtpUrlBuilt);
  // This path has no file name, so a.htm from the earlier call is kept.
  lookup.FindFtpSite(u"/docs/", false);
  EXPECT_EQ(text(lookup.BuildFtpUrl(&status)), "ftp://S/docs/a.htm") << "a leading slash is not doubled";

  PVSiteLookup noFolder;
  noFolder.SetLocalDir(u"/srv/web/a.htm");
  EXPECT_EQ(text(noFolder.BuildFtpUrl(&status)), "ftp://S/a.htm");

  PVSiteLookup switchedOff;
  switchedOff.FindHttpSite(u"/docs/a.htm", false);
  // The web folder matches, and the lookup copies the row's FTP folder with its marker, which then
  // blocks the FTP URL.
  ASSERT_EQ(switchedOff.Lookup(PVSiteLookup::kByHttpPath), 7);
  EXPECT_EQ(switchedOff.FtpPath(), u"[None]/");
  EXPECT_EQ(switchedOff.BuildFtpUrl(&status), nullptr);
  EXPECT_EQ(status, PVSiteLookup::kFtpPartOff);
}

TEST_F(UrlMapTest, ResolvingUrlsMakesTheirSiteCurrent) {
  AddSite(u"Web", u"www.example.com");
  AddSite(u"Mirror", u"WWW.Example.com");
  AddSite(u"Files");
  AddSite(u"Home");
  StoreRows({
      u"/docs/  .  .  /srv/web/  Web",
      u"/docs/sub/  .  .  /srv/mirror/  Mirror",
      u"/docs/  .  .  /srv/home/  Home",
      u".  pub/  .  /srv/files/  Files",
  });
  pvSetCurrentSite(u"Home", false);
  PVSiteLookup lookup;
  // Web and Mirror both serve this host, compared without case. Web scores 7 and Mirror 11, so
  // Mirror becomes current although Home was, and Home's equal /docs/ row is passed over for lack
  // of a web server.
  EXPECT_EQ(lookup.FindHttpSite(u"http://www.example.com/docs/sub/a.htm", true), 11);
  EXPECT_EQ(pvCurrentSite(), u"Mirror");
  EXPECT_EQ(lookup.LocalDir(), u"/srv/mirror/");
  EXPECT_EQ(text(lookup.BuildLocalPath()), "/srv/mirror/a.htm");

  pvSetCurrentSite(u"Web", false);
  EXPECT_EQ(lookup.FindHttpSite(u"http://elsewhere.org/docs/b.htm", true), 7) << "no site serves the host";
  EXPECT_EQ(pvCurrentSite(), u"Web");
  EXPECT_EQ(lookup.LocalDir(), u"/srv/web/");

  pvSetCurrentSite(u"Home", false);
  EXPECT_EQ(lookup.FindHttpSite(u"/docs/c.htm", true), 7) << "a path alone looks in the current site";
  EXPECT_EQ(lookup.LocalDir(), u"/srv/home/");

  // The host of an ftp URL is a site name. It becomes current before the lookup, where pub/ scores
  // 4 + 1 = 5 and x/ is left over.
  EXPECT_EQ(lookup.FindFtpSite(u"ftp://Files/pub/x/y.htm", true), 5);
  EXPECT_EQ(pvCurrentSite(), u"Files");
  EXPECT_EQ(lookup.SubPath(), u"x/");
  EXPECT_EQ(text(lookup.BuildLocalPath()), "/srv/files/x/y.htm");
}

TEST_F(UrlMapTest, TheMapIsStoredUnderNumberedKeys) {
  AddSite(u"Web");
  PVSiteLookup entry;
  entry.SetSiteName(u"Web");
  // Eleven entries take the key past a single digit: the last character is the digit 0 moved up by
  // the index, so index 10 gives a colon and 11 a semicolon.
  for (int i = 0; i < 11; ++i) {
    entry.FindHttpSite(u"/docs" + pvSiteNumberText(i) + u"/", false);
    // The map keeps its own copy, so the same object can be changed and added again.
    pvAddUrlMapEntry(entry);
  }
  entry.FindHttpSite(u"/DOCS0/", false);
  pvAddUrlMapEntry(entry);  // equal to the first without regard to case
  // The differing site name makes this a separate entry, the twelfth, although its web folder
  // repeats an earlier one.
  entry.SetSiteName(u"Gone");
  pvAddUrlMapEntry(entry);
  ASSERT_EQ(pvUrlMapEntries().size(), 12u);
  pvSaveUrlMap();
  EXPECT_EQ(profile_->GetString(u"URL map", u"entry0", u""), u"/docs0/  .  .  .  Web");
  EXPECT_EQ(profile_->GetString(u"URL map", u"entry:", u""), u"/docs10/  .  .  .  Web");
  EXPECT_FALSE(profile_->HasValue(u"URL map", u"entry;")) << "an entry of no known site is not stored";

  // Loading replaces the twelve entries in memory with the eleven that were stored.
  pvLoadUrlMap();
  EXPECT_EQ(pvUrlMapEntries().size(), 11u);
  ASSERT_TRUE(pvRenameSite(u"Web", u"Site", false));
  EXPECT_EQ(pvUrlMapEntries().front()->SiteName(), u"Site");
  EXPECT_EQ(profile_->GetString(u"URL map", u"entry0", u""), u"/docs0/  .  .  .  Web") << "renamed without saving";
  pvAddSiteName(u"Other");
  // The old name is matched without case, and true also writes the map to the profile.
  pvRenameUrlMapSite(u"site", u"Other", true);
  EXPECT_EQ(profile_->GetString(u"URL map", u"entry0", u""), u"/docs0/  .  .  .  Other");
  const std::u16string_view site = u"other";
  pvRemoveUrlMapEntries(&site);
  EXPECT_TRUE(pvUrlMapEntries().empty());
  pvSaveUrlMap();
  EXPECT_FALSE(profile_->HasValue(u"URL map", u"entry0")) << "the old keys go";
}

TEST_F(UrlMapTest, StoredRowsAreCutIntoFiveTokens) {
  // The empty third row ends the reading, so the fourth is not reached.
  StoreRows({u"/a/  .  .  /srv/  two  words", u"/b/  pub/", u"", u"/c/  .  .  .  Lost"});
  ASSERT_EQ(pvUrlMapEntries().size(), 2u) << "reading stops at the first empty key";
  EXPECT_EQ(pvUrlMapEntries()[0]->SiteName(), u"two  words") << "the fifth token is the rest of the line";
  EXPECT_EQ(pvUrlMapEntries()[0]->LocalDir(), u"/srv/");
  EXPECT_EQ(pvUrlMapEntries()[1]->FtpPath(), u"pub/");
  EXPECT_TRUE(pvUrlMapEntries()[1]->SiteName().empty()) << "missing tokens are absent";
}

class SiteUrlAnswersTest : public UrlMapTest {
protected:
  SiteUrlAnswersTest() { pvInstallSiteUrlAnswers(); }
  ~SiteUrlAnswersTest() override { pvRemoveSiteUrlAnswers(); }

  static std::string linkUrl(const char16_t* path) {
    // The link is made relative to the document at /home/u/doc.xml where no site matches. The
    // returned text belongs to the caller and is freed by the deleter.
    const std::unique_ptr<PVWChar, PVFreeDeleter> url(pvPathToLinkUrl(path, u"/home/u/doc.xml"));
    return url ? pvToUtf8(url.get()) : "null";
  }
  static std::string localPath(const char16_t* link) {
    PVUrl url(link);
    const PVWChar* path = url.GetLocalPath(nullptr);
    return path ? pvToUtf8(path) : "null";
  }
};

TEST_F(SiteUrlAnswersTest, BaseQuestionsGoThroughTheMap) {
  AddSite(u"Web", u"www.example.com");
  // The local folder has no closing slash here; the paths below show that one is supplied.
  StoreRows({u"http://www.example.com/site/  .  .  /srv/www  Web"});
  pvSetCurrentSite(u"Web", false);
  EXPECT_EQ(linkUrl(u"/srv/www/a/b.htm"), "http://www.example.com/site/a/b.htm");
  EXPECT_EQ(linkUrl(u"/srv/www/docs/a b.htm"), "http://www.example.com/site/docs/a%20b.htm");
  EXPECT_EQ(linkUrl(u"/home/u/img/a.gif"), "img/a.gif") << "a file of no site stays relative";
  EXPECT_EQ(localPath(u"/site/a/b.htm"), "/srv/www/a/b.htm");
  EXPECT_EQ(localPath(u"file:///site/docs/x.htm"), "/site/docs/x.htm") << "a file URL names a local file";
  EXPECT_EQ(localPath(u"/elsewhere/x.htm"), "/elsewhere/x.htm");

  StoreRows({u".  .  .  /srv/www  Web"});
  EXPECT_EQ(localPath(u"/site/a/b.htm"), "/srv/www/site/a/b.htm") << "the site's default entry";
  const std::u16string existing = pvFromUtf8(folder_);
  EXPECT_EQ(localPath(existing.c_str()), folder_) << "a folder of this computer stays itself";

  // The destructor removes the answers once more, so a second removal has to be harmless.
  pvRemoveSiteUrlAnswers();
  EXPECT_EQ(linkUrl(u"/srv/www/a/b.htm"), "file:///srv/www/a/b.htm") << "without the map nothing matches";
  EXPECT_EQ(localPath(u"/site/a/b.htm"), "/site/a/b.htm");
}

}  // namespace
