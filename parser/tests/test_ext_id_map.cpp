/*
 * Loads maps of external identifiers from strings and files and checks which target a public and
 * system identifier pair gets. Lookup searches from the top of the map and gives the first match;
 * Next goes on from there with the same pair. The fixture installs a headless user interface that
 * records what is shown, so the tests can count the reported errors.
 */
#include "parser/catalogs/pvextidmap.h"

#include "parser/catalogs/pventityresolver.h"
#include "parser/catalogs/pvresolversettings.h"
#include "parser/tests/catalogtestsupport.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Keeps a null result apart from an empty string; the string constructor may not be given a null
// pointer.
std::optional<std::u16string> text(const PVWChar* p) {
  if (!p) return std::nullopt;
  return std::u16string(p);
}

class ExtIdMapTest : public ::testing::Test {
protected:
  void SetUp() override { pvSetUserInterface(&ui); }
  // Runs before the fixture's ui member is destroyed, so the installed pointer does not outlive
  // it.
  void TearDown() override { pvSetUserInterface(nullptr); }
  PVHeadlessUserInterface ui{false};
};

TEST_F(ExtIdMapTest, LinesCommentsAndQuotedFields) {
  PVExtIdMap map;
  map.LoadText(u"# a comment\n"
               u"\n"
               u"   \t\n"
               u"\"-//A//DTD One//EN\"  !   one.dtd   # trailing comment\r\n"
               u"'-//A//DTD Two//EN' ~ 'two words.dtd'\r"
               u"!  \"http://x/(.*)\\.dtd\"  \"local/\\1.dtd\"\n",
               u"extid.map");
  EXPECT_EQ(map.GetErrorCode(), 0);
  EXPECT_EQ(map.GetCount(), 3u);
  EXPECT_EQ(text(map.Lookup(u"-//A//DTD One//EN", u"whatever")), u"one.dtd");
  EXPECT_EQ(text(map.Lookup(u"-//A//DTD One//EN", nullptr)), u"one.dtd");
  EXPECT_EQ(text(map.Lookup(u"-//A//DTD Two//EN", nullptr)), u"two words.dtd");
  // "~" matches only a missing system identifier, so the line that matched null above fails once
  // one is given; "!" accepts both.
  EXPECT_EQ(text(map.Lookup(u"-//A//DTD Two//EN", u"given.dtd")), std::nullopt);
  // The group captures "book" and \1 puts it into the target, giving local/book.dtd.
  EXPECT_EQ(text(map.Lookup(nullptr, u"http://x/book.dtd")), u"local/book.dtd");
  EXPECT_TRUE(ui.shown().empty());
}

TEST_F(ExtIdMapTest, NextGivesTheFollowingMatches) {
  PVExtIdMap map;
  map.LoadText(u"! ! first\n! s.* second\n! ! third\n", u"m");
  EXPECT_EQ(text(map.Lookup(u"p", u"sys")), u"first");
  EXPECT_EQ(text(map.Next(u"p", u"sys")), u"second");
  EXPECT_EQ(text(map.Next(u"p", u"sys")), u"third");
  EXPECT_EQ(map.Next(u"p", u"sys"), nullptr);
  EXPECT_EQ(map.Next(u"p", u"sys"), nullptr);
  // A new Lookup starts again at the top; "s.*" does not match "other", so Next passes from the
  // first line to the third.
  EXPECT_EQ(text(map.Lookup(u"p", u"other")), u"first");
  EXPECT_EQ(text(map.Next(u"p", u"other")), u"third");
}

TEST_F(ExtIdMapTest, AMalformedLineIsReportedOnceAndEndsTheReading) {
  struct Case {
    const char16_t* text;
    int error;
    PVInt32 line;
    std::size_t kept;
  };
  const Case cases[] = {
      {u"a ! one.dtd\nb ! two.dtd extra\nc ! three.dtd\n", 4, 2, 1},
      {u"'open ! x\n", 5, 1, 0},
      {u"a \"open x\n", 6, 1, 0},
      {u"a ! 'x\n", 7, 1, 0},
  };
  for (const Case& c : cases) {
    ui.clear();
    PVExtIdMap map;
    map.LoadText(c.text, u"/etc/extid.map");
    EXPECT_EQ(map.GetErrorCode(), c.error);
    EXPECT_EQ(map.GetLineNumber(), c.line);
    EXPECT_EQ(map.GetCount(), c.kept);
    EXPECT_TRUE(map.IsLoaded());
    ASSERT_EQ(ui.shown().size(), 1u);
    const std::string shown = pvToUtf8(ui.shown()[0].text);
    EXPECT_NE(shown.find("/etc/extid.map"), std::string::npos) << "[" << shown << "]";
    EXPECT_NE(shown.find(std::to_string(c.line)), std::string::npos) << shown;
  }
}

TEST_F(ExtIdMapTest, AFileIsReadOnceAndAMissingOneStaysUnloaded) {
  TempFolder tmp;
  PVExtIdMap map;
  map.Load(tmp.u16("missing.map").c_str());
  EXPECT_FALSE(map.IsLoaded());
  EXPECT_EQ(map.Lookup(u"p", u"s"), nullptr);
  writeWholeFile(tmp.path() / "extid.map", "\"-//\xC9//EN\" ! latin1.dtd\n");
  const std::u16string path = tmp.u16("extid.map");
  map.Load(path.c_str());
  ASSERT_TRUE(map.IsLoaded());
  EXPECT_EQ(text(map.Lookup(u"-//\u00C9//EN", nullptr)), u"latin1.dtd");  // bytes read as Latin-1
  writeWholeFile(tmp.path() / "extid.map", "! ! changed.dtd\n");
  map.Load(path.c_str());
  EXPECT_EQ(map.GetCount(), 1u);
  // The count would be 1 for the rewritten file too; this null shows that its "! !" line, which
  // matches such a pair, was not read.
  EXPECT_EQ(map.Lookup(u"p", nullptr), nullptr);
}

}  // namespace
