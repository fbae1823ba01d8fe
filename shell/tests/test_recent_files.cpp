/*
 * Checks how recent documents are kept, stored and shown in a menu. The list holds plain paths and
 * passes through a profile to be saved and read again; labels and shortened URLs are worked out
 * separately from an entry.
 */
#include "platform/registry/pvregistry.h"
#include "platform/registry/pvappprofile.h"
#include "shell/docroad/pvrecentfilelist.h"
#include "shell/docroad/pvrecentlabels.h"

#include <gtest/gtest.h>

namespace {

TEST(RecentLabels, NumbersTheFirstTenAndDoublesAmpersands) {
  EXPECT_EQ(pvRecentMenuLabel(0, u"a.xml"), u"&1 a.xml");
  EXPECT_EQ(pvRecentMenuLabel(8, u"i.xml"), u"&9 i.xml");
  // The tenth entry has its access key on the 0, and later ones get no number.
  EXPECT_EQ(pvRecentMenuLabel(9, u"j.xml"), u"1&0 j.xml");
  EXPECT_EQ(pvRecentMenuLabel(10, u"k.xml"), u"k.xml");
  EXPECT_EQ(pvRecentMenuLabel(1, u"R&D.xml"), u"&2 R&&D.xml");
}

TEST(RecentLabels, RemoteUrls) {
  EXPECT_TRUE(pvIsRemoteUrl(u"HTTP://host/a"));
  EXPECT_TRUE(pvIsRemoteUrl(u"ftp://host/a"));
  EXPECT_FALSE(pvIsRemoteUrl(u"https://host/a"));
  EXPECT_FALSE(pvIsRemoteUrl(u"/home/a.xml"));
  EXPECT_FALSE(pvIsRemoteUrl(u"http:\\host"));
}

struct ShortenCase {
  const char16_t* url;
  bool required;
  const char16_t* shown;
};

// The limit is 30 characters. Keeping /three in the second URL would make 33, so it goes and 27
// remain. When even the host does not fit, required decides between the bare file name and
// nothing.
TEST(RecentLabels, LongRemoteUrlsKeepTheirHostAndTrailingComponents) {
  const ShortenCase cases[] = {
      {u"http://h.org/a/b.xml", true, u"http://h.org/a/b.xml"},
      {u"http://h.ex.org/one/two/three/doc.xml", true, u"http://h.ex.org/.../doc.xml"},
      {u"http://h.org/aaaa/bbbb/cccc/dddd/e.xml", true, u"http://h.org/.../dddd/e.xml"},
      {u"http://a-very-long-host-name.example.org/doc.xml", true, u"doc.xml"},
      {u"http://a-very-long-host-name.example.org/doc.xml", false, u""},
  };
  for (const ShortenCase& c : cases) {
    const std::u16string shown = pvShortenRemoteUrl(c.url, 30, c.required);
    EXPECT_EQ(shown, c.shown);
    EXPECT_LE(shown.size(), 30u);
  }
}

TEST(RecentFileList, KeepsTheNewestFirstWithoutDuplicatesAndRoundTrips) {
  PVRegistry registry("/nonexistent/registry.dat");
  PVAppProfile profile(registry, u"Quenta 4.0");
  PVRecentFileList list(u"Recent File List", u"File%d", 3);
  // With room for three, /A.XML replaces /a.xml because case is ignored, and /c.xml pushes out
  // /b.xml.
  for (const char16_t* path : {u"/a.xml", u"/b.xml", u"/A.XML", u"http://h/x", u"/c.xml"}) list.Add(path);
  EXPECT_EQ(list.Entries(), (std::vector<std::u16string>{u"/c.xml", u"http://h/x", u"/A.XML"}));
  list.WriteList(profile);
  // Stored names count from 1, so File2 is the second newest.
  EXPECT_EQ(profile.GetString(u"Recent File List", u"File2", u""), u"http://h/x");
  PVRecentFileList again(u"Recent File List", u"File%d", 3);
  again.ReadList(profile);
  EXPECT_EQ(again.Entries(), list.Entries());
  EXPECT_TRUE(again.Remove(u"http://h/x"));
  EXPECT_FALSE(again.Remove(u"http://h/x"));
  EXPECT_EQ(pvClampRecentLength(99), 15);
  EXPECT_EQ(pvClampRecentLength(-1), 0);
}

}  // namespace
