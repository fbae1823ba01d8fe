/*
 * Checks how references are joined to a base, made relative to one, and turned into local files.
 * The outcome can depend on three pieces of state shared by the whole process: the source of the
 * active document's path, the switch for relative links, and the record of local copies of remote
 * files. The fixture installs the first and restores all three, so the tests do not depend on
 * their order. Results are heap texts, which taken copies and frees.
 */
#include "base/memory/pvheap.h"
#include "base/urls/pvremoteeditmgr.h"
#include "base/urls/pvurl.h"
#include "base/urls/pvurlpaths.h"
#include "base/urls/pvurlresolve.h"
#include "base/urls/pvurlservices.h"
#include "base/memory/pvwcs.h"
#include "base/tests/temp_folder.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

using Maybe = std::optional<std::u16string>;

// Frees what it is given, so a pointer passed here must not be used again, only overwritten by the
// next call.
Maybe taken(PVWChar* text) {
  if (!text) return std::nullopt;
  std::unique_ptr<PVWChar, PVFreeDeleter> owner(text);
  return std::u16string(text);
}

// Quotes around real texts keep an absent result apart from the text "null".
std::string show(const Maybe& text) { return text ? "\"" + pvToUtf8(*text) + "\"" : "null"; }

// The path that the library gets through documentPath. Empty means that no document is active, and
// tests point it at literals, which outlive any use.
const PVWChar* gDocument = u"";
const PVWChar* documentPath() { return gDocument; }

// Each test starts with no active document, no remote copies and
// links relative by default.
class UrlResolveTest : public ::testing::Test {
protected:
  void SetUp() override { pvSetDocumentPathSource(&documentPath); }
  void TearDown() override {
    // Unhooked first, so that nothing asks for a document path once the test is over.
    pvSetDocumentPathSource(nullptr);
    gDocument = u"";
    gUrlsDefaultToRelative = true;
    PVRemoteEditMgr::GetInstance().Clear();
  }
};

TEST_F(UrlResolveTest, CombinesReferencesWithABase) {
  struct Case {
    const char16_t* base;
    const char16_t* reference;
    Maybe url;
  };
  // A reference made only of a fragment keeps the query of the base. "../../../x" in "/home/u/"
  // uses up both folders with two steps, and the third ".." stays in the result. Null is the
  // answer when the base is a plain path or https, or when the reference is itself a full URL.
  const Case cases[] = {
      {u"http://h/docs/sub/page.htm", u"../img/a.gif", u"http://h/docs/img/a.gif"},
      {u"http://h:81/a/b.htm", u"/c/d.htm?x", u"http://h:81/c/d.htm?x"},
      {u"http://h/a/b.htm?x", u"#top", u"http://h/a/b.htm?x#top"},
      {u"file:///C:/dir/doc.xml", u"img/a.gif", u"file:///C:/dir/img/a.gif"},
      {u"file:///home/u/doc.xml", u"../../../x", u"file:///../x"},
      {u"ftp://h/pub/", u"a b.txt", u"ftp://h/pub/a%20b.txt"},
      {u"/home/u/doc.xml", u"x", std::nullopt},
      {u"http://h/a/b.htm", u"http://other/x", std::nullopt},
      {u"https://h/a/b.htm", u"x", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(show(taken(pvCombineUrl(c.base, c.reference))), show(c.url)) << pvToUtf8(c.reference);
}

TEST_F(UrlResolveTest, WritesUrlsRelativeToEachOther) {
  struct Case {
    const char16_t* base;
    const char16_t* target;
    Maybe relative;
  };
  // From "/a/b/" to "/a/d/" only "/a/" is shared, so one step up gives "../d/e.htm". Folder names
  // are compared without case for http, where "A" matches "a", but with case for file URLs, where
  // "U" and "u" are two folders. Another drive, host or scheme leaves no relative form.
  const Case cases[] = {
      {u"http://h/a/b/c.htm", u"http://h/a/d/e.htm", u"../d/e.htm"},
      {u"http://h/A/b.htm", u"http://h/a/c.htm?q#f", u"c.htm?q#f"},
      {u"file:///home/u/a.xml", u"file:///home/u/img/b.gif", u"img/b.gif"},
      {u"file:///C:/a/x.htm", u"file:///D:/b/y.htm", std::nullopt},
      {u"file:///home/U/x.htm", u"file:///home/u/y.htm", u"../u/y.htm"},
      {u"http://h/x.htm", u"http://g/x.htm", std::nullopt},
      {u"http://h/a/x.htm", u"ftp://h/a/y.htm", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(show(taken(pvRelativeUrlTo(c.base, c.target))), show(c.relative)) << pvToUtf8(c.target);
}

TEST_F(UrlResolveTest, FilePathsBecomeRelativeLinks) {
  struct Case {
    const char16_t* base;
    const char16_t* path;
    std::u16string link;
  };
  // Where no relative link is possible the answer is a full file URL, not null as in
  // pvRelativeUrlTo. This also covers a missing base.
  const Case cases[] = {
      {u"C:\\dir\\doc.xml", u"C:\\dir\\img\\a.gif", u"img/a.gif"},
      {u"C:\\dir\\doc.xml", u"D:\\x.gif", u"file:///D:/x.gif"},
      {u"/home/u/doc.xml", u"/home/u/img/a b.gif", u"img/a%20b.gif"},
      {u"/home/u/doc.xml", u"/home/v/a.gif", u"../v/a.gif"},
      {u"/home/u/doc.xml", u"/srv/x.gif", u"file:///srv/x.gif"},  // another top folder: as another drive
      {u"/home/U/doc.xml", u"/home/u/a.gif", u"../u/a.gif"},
      {nullptr, u"/srv/x.gif", u"file:///srv/x.gif"},
  };
  for (const Case& c : cases) EXPECT_EQ(taken(pvRelativeFileUrl(c.base, c.path)), c.link) << pvToUtf8(c.path);
}

TEST_F(UrlResolveTest, LinksFollowTheActiveDocumentAndTheSetting) {
  gDocument = u"/home/u/doc.xml";
  EXPECT_EQ(taken(pvPathToLinkUrl(u"/home/u/img/a.gif", nullptr)), u"img/a.gif");
  // A base given by the caller takes the place of the active document: from "/home/u/sub/" the
  // picture is one step up.
  EXPECT_EQ(taken(pvPathToLinkUrl(u"/home/u/img/a.gif", u"file:///home/u/sub/x.xml")), u"../img/a.gif");
  // A text that is already a URL passes through unchanged.
  EXPECT_EQ(taken(pvPathToLinkUrl(u"http://h/x", nullptr)), u"http://h/x");
  gUrlsDefaultToRelative = false;
  // With the switch off the link is absolute although a document is active.
  EXPECT_EQ(taken(pvPathToLinkUrl(u"/home/u/img/a.gif", nullptr)), u"file:///home/u/img/a.gif");
  gDocument = u"";
  gUrlsDefaultToRelative = true;
  // With the switch on but no document there is nothing to be relative to, so the link is absolute
  // again.
  EXPECT_EQ(taken(pvPathToLinkUrl(u"/home/u/img/a.gif", nullptr)), u"file:///home/u/img/a.gif");
}

TEST_F(UrlResolveTest, ResolvesReferencesAgainstDocumentsAndFolders) {
  // Receives the form of the result, which tells the caller whether the text is a local path, a
  // URL or nothing.
  int form = 0;
  EXPECT_EQ(taken(pvResolveReference(u"x.dtd", u"/home/u/doc.xml", &form)), u"/home/u/x.dtd");
  EXPECT_EQ(form, kResolvedLocalPath);
  EXPECT_EQ(taken(pvResolveReference(u"http://h/x", u"/home/u/doc.xml", &form)), u"http://h/x");
  EXPECT_EQ(form, kResolvedUrl);
  // A relative base cannot anchor a relative reference, so neither a path nor a URL comes out.
  EXPECT_EQ(taken(pvResolveReference(u"x", u"rel/doc.xml", &form)), std::nullopt);
  EXPECT_EQ(form, kResolvedNone);
  EXPECT_EQ(taken(pvResolveReference(u"x", u"http://h/a/b", &form)), u"http://h/a/x");
  EXPECT_EQ(form, kResolvedUrl);

  // The second argument is a folder and is used whole, unlike the document path of
  // pvResolveReference, whose last segment is dropped.
  EXPECT_EQ(taken(pvLocalPathAgainstDocument(u"img/a.gif", u"/home/u")), u"/home/u/img/a.gif");
  EXPECT_EQ(taken(pvLocalPathAgainstDocument(u"/etc/x.dtd", u"/home/u")), u"/etc/x.dtd");
  EXPECT_EQ(taken(pvLocalPathAgainstDocument(u"", u"/home/u")), u"");
  EXPECT_EQ(taken(pvLocalPathAgainstDocument(u"img/a.gif", nullptr)), u"img/a.gif");  // no active document
  gDocument = u"/home/u/doc.xml";
  // The "#" belongs to the file name here and does not start a fragment. The active document's own
  // name is dropped before joining.
  EXPECT_EQ(taken(pvLocalPathAgainstDocument(u"img/a#1.gif", nullptr)), u"/home/u/img/a#1.gif");

  EXPECT_EQ(taken(pvUrlLocalPath(u"a.gif", u"/home/u/doc.xml")), u"/home/u/a.gif");
  EXPECT_EQ(taken(pvUrlLocalPath(u"http://h/a.gif", nullptr)), std::nullopt);
}

TEST_F(UrlResolveTest, ResolvesToFilePathsAndFileUrls) {
  EXPECT_EQ(taken(pvResolveToFilePath(u"file:///home/u/doc.xml", u"../v/a.gif")), u"/home/v/a.gif");
  EXPECT_EQ(taken(pvResolveToFilePath(u"http://h/doc.htm", u"a.gif")), std::nullopt);
  EXPECT_EQ(taken(pvResolveToFilePath(nullptr, u"file:///x/y")), u"/x/y");
  EXPECT_EQ(taken(pvUrlToLocalPath(u"/home/u/doc.xml", u"a.gif")), u"/home/u/a.gif");
  // The base decides: against an http base even a plain file name has no local path.
  EXPECT_EQ(taken(pvUrlToLocalPath(u"http://h/x", u"a.gif")), std::nullopt);
  EXPECT_EQ(taken(pvUrlToLocalPath(nullptr, u"/abs/a.gif")), u"/abs/a.gif");
  EXPECT_EQ(taken(pvToFileUrl(nullptr, u"file:c:/x")), u"file:///c:/x");
  EXPECT_EQ(taken(pvToFileUrl(u"/home/u/doc.xml", u"a b.gif")), u"file:///home/u/a%20b.gif");
  EXPECT_EQ(taken(pvToFileUrl(u"http://h/", u"a.gif")), std::nullopt);
  EXPECT_EQ(taken(pvResolvePath(u"/home/u/doc.xml", u"img/a.gif")), u"/home/u/img/a.gif");
  EXPECT_EQ(taken(pvResolvePath(nullptr, u"file:///x/y")), u"/x/y");
  // Where no local path can be made, this function hands back the reference itself instead of
  // null, and so it does for the refused "%00" below.
  EXPECT_EQ(taken(pvResolvePath(u"", u"http://h/x")), u"http://h/x");
  EXPECT_EQ(taken(pvResolvePath(u"/home/u/doc.xml", u"a%00b")), u"a%00b");
}

TEST_F(UrlResolveTest, LocalFilesMustExist) {
  TempFolder temp;
  // The file must really be there, because the function looks at the disk and not only at the
  // text.
  temp.Write("x.dtd", "<!ELEMENT a ANY>");
  const std::u16string document = temp.Wide("doc.xml");
  // Filled with a heap text on success. Each success is passed to taken before the next call
  // overwrites the pointer, or the text would leak.
  PVWChar* path = nullptr;
  EXPECT_EQ(pvResolveToLocalFile(document.c_str(), u"x.dtd", &path), 0);
  EXPECT_EQ(taken(path), temp.Wide("x.dtd"));
  // The document path begins with a slash, so this makes a URL with three slashes and an empty
  // host.
  const std::u16string documentUrl = u"file://" + document;
  EXPECT_EQ(pvResolveToLocalFile(documentUrl.c_str(), u"x.dtd", &path), 0);
  EXPECT_EQ(taken(path), temp.Wide("x.dtd"));
  // The failed call must also reset the pointer, which still holds the address freed just above.
  EXPECT_EQ(pvResolveToLocalFile(document.c_str(), u"missing.dtd", &path), 1);
  EXPECT_EQ(path, nullptr);
  EXPECT_EQ(pvResolveToLocalFile(nullptr, temp.Wide("x.dtd").c_str(), &path), 0);
  EXPECT_EQ(taken(path), temp.Wide("x.dtd"));
  EXPECT_EQ(pvResolveToLocalFile(nullptr, temp.Wide("").c_str(), &path), 1);  // a folder is no file
  EXPECT_EQ(pvResolveToLocalFile(document.c_str(), nullptr, &path), 1);
}

// Nothing is fetched: a remote URL resolves only to a recorded local copy.
TEST_F(UrlResolveTest, RemoteUrlsResolveOnlyToRecordedCopies) {
  PVWChar* path = nullptr;
  // -1 marks a remote URL without a local copy, apart from the 1 given for a local file that is
  // not found.
  EXPECT_EQ(pvResolveToLocalFile(nullptr, u"http://127.0.0.1:1/x.dtd", &path), -1);
  EXPECT_EQ(path, nullptr);
  EXPECT_EQ(pvFetchRemoteFile(u"file:///x", &path), 1);

  // A heap copy, because pvLocalizeUrl may put another text in its place and the caller frees
  // whatever is there afterwards.
  PVWChar* url = pvWcsDup(u"http://h/x.dtd");
  PVWChar* replaced = nullptr;
  int error = 0;
  EXPECT_FALSE(pvLocalizeUrl(&url, &replaced, &error));
  EXPECT_EQ(error, -1);
  // After a failure the caller's text is still the same and still usable, as the second attempt
  // below relies on.
  EXPECT_EQ(std::u16string(url), u"http://h/x.dtd");

  PVRemoteEditMgr::GetInstance().RecordLocalCopy(u"http://h/x.dtd", u"/cache/x.dtd");
  EXPECT_TRUE(pvLocalizeUrl(&url, &replaced, &error));
  EXPECT_EQ(error, 0);
  // On success url holds the local path and replaced the former URL, two texts that are freed
  // separately.
  EXPECT_EQ(taken(url), u"/cache/x.dtd");
  EXPECT_EQ(taken(replaced), u"http://h/x.dtd");

  PVWChar* local = pvWcsDup(u"/home/u/x.xml");
  // A local path is already what is wanted, so it succeeds unchanged, and both output pointers may
  // be null.
  EXPECT_TRUE(pvLocalizeUrl(&local, nullptr, nullptr));
  EXPECT_EQ(taken(local), u"/home/u/x.xml");
  PVWChar* empty = nullptr;
  EXPECT_FALSE(pvLocalizeUrl(&empty, nullptr, nullptr));
}

}  // namespace
