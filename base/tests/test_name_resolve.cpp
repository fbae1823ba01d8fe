/*
 * Runs tables of names through the functions that turn a name and its base into a local path and a
 * URL. pvLocateName takes the file that holds the name as its base, while pvResolveAgainstFolder
 * takes a folder. Locations are compared as printed text, so a failed row shows both sides. The
 * last test covers the helpers that find the local file or folder of a name and tell whether it is
 * absolute.
 */
#include "base/urls/pvnameresolve.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// "none" differs from a location with an empty path, which stands for a remote URL without a local
// file.
std::string show(const std::optional<PVNameLocation>& where) {
  if (!where) return "none";
  return "path \"" + pvToUtf8(where->path) + "\", url \"" + pvToUtf8(where->url) + "\"";
}

// One table of names against the bases that hold them: the entity's file,
// its file URL, a remote DTD, the root, a Windows-looking path and no base.
TEST(NameResolve, LocatesNamesAgainstTheirBase) {
  struct Case {
    const char16_t* name;
    const char16_t* base;
    std::optional<PVNameLocation> where;
  };
  // The base names a file, so its last part is dropped before a relative name is joined to it.
  const char16_t* doc = u"/home/u/doc/main.xml";
  // Four steps up from a folder three levels deep stop at the root and give "/x.dtd". The kind of
  // base decides about escapes: against a path "a%20b.dtd" keeps its "%20" in the local path,
  // against a file URL it is decoded to a blank.
  const Case cases[] = {
      {u"a.dtd", doc, PVNameLocation{u"/home/u/doc/a.dtd", u"file:///home/u/doc/a.dtd"}},
      {u"../dtd/a.dtd", doc, PVNameLocation{u"/home/u/dtd/a.dtd", u"file:///home/u/dtd/a.dtd"}},
      {u"./sub/./a.dtd", doc, PVNameLocation{u"/home/u/doc/sub/a.dtd", u"file:///home/u/doc/sub/a.dtd"}},
      {u"sub//a.dtd", doc, PVNameLocation{u"/home/u/doc/sub/a.dtd", u"file:///home/u/doc/sub/a.dtd"}},
      {u"../../../../x.dtd", doc, PVNameLocation{u"/x.dtd", u"file:///x.dtd"}},
      {u"sub\\a.dtd", doc, PVNameLocation{u"/home/u/doc/sub/a.dtd", u"file:///home/u/doc/sub/a.dtd"}},
      {u"/etc/x.dtd", doc, PVNameLocation{u"/etc/x.dtd", u"file:///etc/x.dtd"}},
      {u"C:\\dtd\\a.dtd", doc, PVNameLocation{u"C:/dtd/a.dtd", u"file:///C:/dtd/a.dtd"}},
      {u"//srv/share/a.dtd", doc, PVNameLocation{u"//srv/share/a.dtd", u"file://srv/share/a.dtd"}},
      // A path keeps its characters (its URL escapes what needs escaping and
      // takes "%" as an escape already written).
      {u"a b.dtd", doc, PVNameLocation{u"/home/u/doc/a b.dtd", u"file:///home/u/doc/a%20b.dtd"}},
      {u"a%20b.dtd", doc, PVNameLocation{u"/home/u/doc/a%20b.dtd", u"file:///home/u/doc/a%20b.dtd"}},
      // A URL's escapes are decoded in its local file.
      {u"file:///usr/share/a%20b.dtd", doc, PVNameLocation{u"/usr/share/a b.dtd", u"file:///usr/share/a%20b.dtd"}},
      {u"http://h/x.dtd", doc, PVNameLocation{u"", u"http://h/x.dtd"}},
      {u"a.dtd", u"file:///home/u/doc/main.xml",
       PVNameLocation{u"/home/u/doc/a.dtd", u"file:///home/u/doc/a.dtd"}},
      {u"../a%20b.dtd", u"file:///home/u/doc/main.xml",
       PVNameLocation{u"/home/u/a b.dtd", u"file:///home/u/a%20b.dtd"}},
      {u"mod/./x.mod", u"http://h/dtds/main.dtd", PVNameLocation{u"", u"http://h/dtds/mod/x.mod"}},
      {u"../../../x.mod", u"http://h/dtds/main.dtd", PVNameLocation{u"", u"http://h/x.mod"}},
      {u"a.dtd", u"/main.xml", PVNameLocation{u"/a.dtd", u"file:///a.dtd"}},
      {u"..\\dtd\\a.dtd", u"C:\\docs\\main.xml", PVNameLocation{u"C:/dtd/a.dtd", u"file:///C:/dtd/a.dtd"}},
      {u"a.dtd", u"", std::nullopt},
      {u"/etc/x.dtd", u"", PVNameLocation{u"/etc/x.dtd", u"file:///etc/x.dtd"}},
      {u"", doc, std::nullopt},
  };
  // Without a base a relative name has no location, while an absolute one needs none. An empty
  // name has no location even with a base.
  for (const Case& c : cases)
    EXPECT_EQ(show(pvLocateName(c.name, c.base)), show(c.where)) << pvToUtf8(c.name) << " against " << pvToUtf8(c.base);
}

TEST(NameResolve, ResolvesAgainstFoldersAsCatalogsAndSearchPathsGiveThem) {
  struct Case {
    const char16_t* folder;
    const char16_t* name;
    const char16_t* resolved;
  };
  // A relative folder can be climbed out of: three steps up from "rel/dir" use up both parts and
  // leave one "..". Under a root the extra steps would be dropped. A name that is already a URL
  // comes back unchanged, even with "./" inside.
  const Case cases[] = {
      {u"/etc/sgml", u"docbook/catalog", u"/etc/sgml/docbook/catalog"},
      {u"/etc/sgml/", u"../xml/catalog", u"/etc/xml/catalog"},
      {u"/", u"catalog", u"/catalog"},
      {u"//srv/share", u"x/../y", u"//srv/share/y"},
      {u"", u"./a/../b", u"b"},
      {u"", u"../b", u"../b"},
      {u"rel/dir", u"../../../b", u"../b"},
      {u"http://h", u"a.dtd", u"http://h/a.dtd"},
      {u"/etc", u"http://h/a.dtd", u"http://h/a.dtd"},
      {u"/etc", u"file:///x/./y", u"file:///x/./y"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pvToUtf8(pvResolveAgainstFolder(c.folder, c.name)), pvToUtf8(c.resolved))
        << pvToUtf8(c.folder) << " + " << pvToUtf8(c.name);
}

TEST(NameResolve, TellsLocalFilesAndFoldersOfNames) {
  // The host "localhost" means the same as no host.
  EXPECT_EQ(pvLocalFileOf(u"file://localhost/etc/x"), std::u16string(u"/etc/x"));
  EXPECT_EQ(pvLocalFileOf(u"a\\b.dtd"), std::u16string(u"a/b.dtd"));
  // A URL of another scheme has no local file, and the answer is no value, not an empty path.
  EXPECT_EQ(pvLocalFileOf(u"ftp://h/x"), std::nullopt);
  EXPECT_EQ(pvLocalFileOf(u"urn://x/y"), std::nullopt);
  // The root keeps its slash; without it the answer would look like that for a bare name, which
  // has no folder.
  EXPECT_EQ(pvFolderOf(u"/x.dtd"), u"/");
  // Backslashes stay as written here, whereas pvLocalFileOf turns them into slashes.
  EXPECT_EQ(pvFolderOf(u"a\\b\\c.dtd"), u"a\\b");
  EXPECT_EQ(pvFolderOf(u"c.dtd"), u"");
  EXPECT_TRUE(pvIsAbsoluteName(u"\\\\srv\\x"));
  // The scheme is matched without regard to case and needs no slashes after it.
  EXPECT_TRUE(pvIsAbsoluteName(u"FILE:x"));
  // A drive letter without a slash behind it does not make a name absolute.
  EXPECT_FALSE(pvIsAbsoluteName(u"C:x"));
  EXPECT_FALSE(pvIsAbsoluteName(u"urn:x"));
}

}  // namespace
