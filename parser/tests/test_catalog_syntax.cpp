/*
 * Checks how catalog text becomes entries, passing the text itself to PVCatalogFile::Parse.
 * Entries are kept in the order of the text, comments and unknown keywords included.
 * PVCatalogEntrySink is the step that adds an entry: it takes the text with offsets into it and
 * refuses offsets that fall back or run past the end.
 */
#include "parser/catalogs/pvcatalogfile.h"
#include "parser/catalogs/pvcatalogsink.h"

#include <gtest/gtest.h>

namespace {

TEST(CatalogSyntax, ReadsEveryKindOfEntry) {
  PVCatalogFile file(u"/x/catalog", u"");
  file.Parse(
      u"-- note --\nPUBLIC \"-//A//EN\" 'a.dtd'\tsystem s.dtd \"C:/x/y.dtd\"\n"
      u"OVERRIDE no\nFOO bar \"baz\" qux\nBASE \"/b/\" DOCTYPE book book.dtd ENTITY %e e.ent");
  const auto& e = file.Entries();
  ASSERT_EQ(e.size(), 8u);
  EXPECT_EQ(e[0].type, kCatalogEntryComment);
  EXPECT_EQ(e[0].comment, u" note ");
  EXPECT_EQ(e[1].keyword, kCatalogPublic);
  EXPECT_EQ(e[1].identifier, u"-//A//EN");
  EXPECT_EQ(e[1].fsi, u"a.dtd");
  // The text has "system" in small letters, so keywords are recognised in either case.
  EXPECT_EQ(e[2].keyword, kCatalogSystem);
  EXPECT_EQ(e[2].identifier, u"s.dtd");
  EXPECT_EQ(e[2].fsi, u"C:\\x\\y.dtd");  // a drive letter: slashes become backslashes
  EXPECT_EQ(e[3].type, kCatalogEntryNoId);
  EXPECT_FALSE(e[3].override);
  EXPECT_EQ(e[4].type, kCatalogEntryOtherInfo);
  EXPECT_EQ(e[4].keywordText, u"FOO");
  // The parameters of an unknown keyword are kept together as one string, with their inner quotes,
  // up to the BASE that follows.
  EXPECT_EQ(e[4].identifier, u"bar \"baz\" qux");
  EXPECT_EQ(e[5].keyword, kCatalogBase);
  // BASE has a single parameter, which goes to fsi; the identifier is unset, not empty.
  EXPECT_FALSE(e[5].identifier);
  EXPECT_EQ(e[5].fsi, u"/b/");
  EXPECT_EQ(e[6].identifier, u"book");
  EXPECT_EQ(e[7].identifier, u"%e");
}

// The first entry that does not parse ends the parse; what was read stays.
TEST(CatalogSyntax, ErrorsEndTheParseKeepingEarlierEntries) {
  struct Case {
    std::u16string_view text;
    std::size_t entries;
  };
  // In the second row the first PUBLIC has both its literals and is kept, while the second ends
  // after "c" and adds nothing, which leaves one entry.
  const Case cases[] = {
      {u"", 0},
      {u"PUBLIC \"a\" \"b\" PUBLIC \"c\"", 1},          // a file is missing
      {u"PUBLIC \"a", 0},                                // unclosed literal
      {u"PUBLIC \"a\" \"b\"PUBLIC \"c\" \"d\"", 1},     // no separator between entries
      {u"PUBLIC \"a\" \"b\" -- open comment PUBLIC \"c\" \"d\"", 2},  // the comment runs to the end
      {u"OVERRIDE maybe", 0},
      {u"-", 1},
      {u"UNKNOWN", 0},                                   // other info needs a parameter
      {u"'quoted' PUBLIC \"a\" \"b\"", 0},               // no keyword
  };
  for (const Case& c : cases) {
    PVCatalogFile file(u"/x/catalog", u"");
    file.Parse(c.text);
    EXPECT_EQ(file.Entries().size(), c.entries) << std::string(c.text.begin(), c.text.end());
  }
}

TEST(CatalogSyntax, SinkRefusesDecreasingOffsets) {
  PVCatalogFile file(u"/x/catalog", u"");
  PVCatalogEntrySink sink(file);
  // The sink prints its refusals to standard output, so that is captured to compare them.
  testing::internal::CaptureStdout();
  // The text has 6 characters, so the end offset 6 is allowed; the step back from 3 to 2 is what
  // gets this call refused.
  sink.AddEntry(kCatalogEntryExternalId, kCatalogPublic, u"abcdef", 3, 2, 4, 6);
  sink.AddEntry(kCatalogEntryExternalId, kCatalogPublic, u"abcdef", 0, 1, 2, 9);  // past the text
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "ERROR: offsets: 3, 2, 4, 6\nERROR: offsets: 0, 1, 2, 9\n");
  EXPECT_TRUE(file.Entries().empty());
  // OVERRIDE takes 8 characters and a space, so 9 and 12 enclose "Yes", which counts as yes in
  // mixed case.
  sink.AddEntry(kCatalogEntryNoId, kCatalogOverride, u"OVERRIDE Yes", 9, 12);
  ASSERT_EQ(file.Entries().size(), 1u);
  EXPECT_TRUE(file.Entries()[0].override);
}

}  // namespace
