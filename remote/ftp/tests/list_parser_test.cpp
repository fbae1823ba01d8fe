/*
 * Feeds LIST texts to the Unix and NT parser variants and compares the entries they hand out. A
 * parser takes a whole listing through SetListing, then Next moves from entry to entry and the
 * getters describe the current one; First goes back to the start. A listing with no entries is
 * told apart from one that cannot be read by IsUnreadable. Many cases run through both variants,
 * because each must cope with Unix and MS-DOS lines; links are where they differ. Choosing the
 * variant from the SYST reply is tested at the end.
 */
#include "platform/text/pvutf.h"
#include "remote/ftp/pvftplistparser.h"
#include "remote/ftp/pvftplistparsernt.h"
#include "remote/ftp/pvftplistparserunix.h"
#include "remote/ftp/tests/utc_time_zone.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

struct Entry {
  std::u16string name;
  bool directory;
  std::int64_t size;
};

bool operator==(const Entry& a, const Entry& b) {
  return a.name == b.name && a.directory == b.directory && a.size == b.size;
}

// GoogleTest finds this through argument-dependent lookup, so it has to stay in Entry's namespace.
// Failures then show name, kind and size.
void PrintTo(const Entry& entry, std::ostream* out) {
  *out << pvToUtf8(entry.name) << (entry.directory ? " (folder) " : " ") << entry.size;
}

// Next must return true before the getters are read, for the first entry too. The parser is left
// on its last entry, so a caller that wants to read again calls First.
std::vector<Entry> readAll(PVFtpListParser& parser, std::u16string_view text) {
  parser.SetListing(text);
  std::vector<Entry> entries;
  while (parser.Next()) entries.push_back({parser.GetName(), parser.IsDirectory(), parser.GetSize()});
  return entries;
}

class FtpListParserTest : public ::testing::Test {
protected:
  // The expected times are UTC seconds while listings carry local time, so the zone has to be set
  // before any line is converted.
  void SetUp() override { useUtcTimeZone(); }
  PVFtpListParserUnix unix_;
  PVFtpListParserNT nt_;
};

constexpr std::u16string_view kTotalThenDocs = u"total 3\r\ndrwxr-xr-x 2 web web 512 Jan 5 12:30 docs\r\n";

TEST_F(FtpListParserTest, BlockTotalIsDroppedByBothVariants) {
  for (PVFtpListParser* parser : {static_cast<PVFtpListParser*>(&unix_), static_cast<PVFtpListParser*>(&nt_)}) {
    EXPECT_EQ(readAll(*parser, kTotalThenDocs), (std::vector<Entry>{{u"docs", true, 512}}));
    // First rewinds to before the first entry and does not land on it: with one entry, one Next
    // succeeds and the second fails.
    ASSERT_TRUE(parser->First());
    ASSERT_TRUE(parser->Next());
    EXPECT_FALSE(parser->Next());
    EXPECT_EQ(parser->GetName(), u"docs") << "a failed Next keeps the current line";
    EXPECT_FALSE(parser->IsUnreadable());
  }
}

TEST_F(FtpListParserTest, TimeOfDayTakesTheYearThatKeepsTheDateInThePast) {
  PVFtpListLine line;
  line.month = 1, line.day = 5, line.hour = 12, line.minute = 30;
  // Noon UTC. The current time is passed in, so the guessed year does not depend on the day the
  // test runs.
  const std::time_t firstOfMarch2026 = 1772366400;
  EXPECT_EQ(pvFtpListLineTime(line, firstOfMarch2026), 1767616200) << "5 January 2026 12:30";
  // December 2026 would lie over nine months ahead of the given time, so the year before is taken.
  line.month = 12, line.day = 20, line.hour = 10, line.minute = 0;
  EXPECT_EQ(pvFtpListLineTime(line, firstOfMarch2026), 1766224800) << "20 December 2025, not 2026";
  // Hour 10 carries over from above, so this is 22 hours ahead of the given time. A date slightly
  // in the future must not be pushed back a year.
  line.month = 3, line.day = 2;
  EXPECT_EQ(pvFtpListLineTime(line, firstOfMarch2026), 1772445600) << "tomorrow stays in this year";
}

TEST_F(FtpListParserTest, NameKeepsItsBlanksAndTheYearFormGivesMidnight) {
  unix_.SetListing(u"-rw-r--r-- 1 web web 1024 Mar 14 2001 read me.txt");
  ASSERT_TRUE(unix_.Next());
  // The name is the whole rest of the line after the date, not its last word.
  EXPECT_EQ(unix_.GetName(), u"read me.txt");
  EXPECT_EQ(unix_.GetSize(), 1024);
  EXPECT_EQ(unix_.GetTime(), 984528000) << "14 March 2001 00:00";
  EXPECT_FALSE(unix_.IsDirectory());
}

TEST_F(FtpListParserTest, SymbolicLinkIsAFolderOnlyOnceTheSessionFoundIt) {
  constexpr std::u16string_view kLink = u"lrwxrwxrwx 1 web web 11 Jun 2 2002 pub -> public_html";
  unix_.SetListing(kLink);
  std::vector<std::u16string> links;
  // Collecting the links does not use up the entry: the Next below still finds it. The name is
  // given without its arrow and target.
  EXPECT_TRUE(unix_.CollectLinks(links));
  EXPECT_EQ(links, std::vector<std::u16string>{u"pub"});
  ASSERT_TRUE(unix_.Next());
  EXPECT_TRUE(unix_.IsLink());
  EXPECT_EQ(unix_.GetName(), u"pub");
  EXPECT_FALSE(unix_.IsDirectory());
  // The new knowledge applies to the current entry at once, with no second Next.
  unix_.AddLinkedDirectory(u"pub");
  EXPECT_TRUE(unix_.IsDirectory());

  nt_.SetListing(kLink);
  ASSERT_TRUE(nt_.Next());
  EXPECT_FALSE(nt_.IsLink());
  EXPECT_FALSE(nt_.IsDirectory());
  EXPECT_EQ(nt_.GetName(), u"pub -> public_html");
  EXPECT_FALSE(nt_.CollectLinks(links));
}

TEST_F(FtpListParserTest, EveryKindOfLineEndGivesTheSameLines) {
  const std::vector<Entry> expected = {{u"docs", true, 512}, {u"a.txt", false, 7}};
  for (std::u16string_view end : {u"\r\n", u"\n", u"\r"}) {
    // The two blanks after docs belong to no name and must be trimmed, whatever ends the line.
    const std::u16string text = u"drwxr-xr-x 2 web web 512 Jan 5 12:30 docs  " + std::u16string(end) +
                                u"-rw-r--r-- 1 web web 7 Jan 5 12:30 a.txt" + std::u16string(end);
    EXPECT_EQ(readAll(unix_, text), expected) << "line end of " << end.size() << " characters";
  }
}

TEST_F(FtpListParserTest, ListingWhoseFirstLineIsNoEntryIsEmptyAndUnreadable) {
  // An unknown month and days 0 and 32 are no dates. In the last text a good line follows the bad
  // one and is still not handed out: the first line decides for the whole listing.
  for (std::u16string_view text : {u"drwxr-xr-x 2 web web 512 Foo 5 12:30 docs\r\n",
                                   u"drwxr-xr-x 2 web web 512 Jan 0 12:30 docs\r\n",
                                   u"drwxr-xr-x 2 web web 512 Jan 32 12:30 docs\r\n",
                                   u"550 No files found\r\n-rw-r--r-- 1 web web 7 Jan 5 12:30 a.txt\r\n"}) {
    for (PVFtpListParser* parser : {static_cast<PVFtpListParser*>(&unix_), static_cast<PVFtpListParser*>(&nt_)}) {
      EXPECT_TRUE(readAll(*parser, text).empty());
      EXPECT_TRUE(parser->IsUnreadable());
      EXPECT_FALSE(parser->First());
    }
  }
}

TEST_F(FtpListParserTest, EmptyFolderIsNotUnreadable) {
  // No text, a lone total line and a blank line all mean an empty folder, so a caller need not
  // report an error.
  for (std::u16string_view text : {u"", u"total 0\r\n", u"\r\n"}) {
    EXPECT_TRUE(readAll(unix_, text).empty());
    EXPECT_FALSE(unix_.IsUnreadable());
    EXPECT_TRUE(readAll(nt_, text).empty());
    EXPECT_FALSE(nt_.IsUnreadable());
  }
}

TEST_F(FtpListParserTest, MsDosLinesGiveTheSameEntriesAsUnixLines) {
  const std::vector<Entry> expected = {{u"docs", true, 0}, {u"read me.txt", false, 1024}};
  // The same two entries with two-digit and four-digit years and different column widths. A <DIR>
  // line has no size, which reads as 0.
  for (std::u16string_view text : {u"01-05-02  12:30PM       <DIR>          docs\r\n"
                                   u"03-14-01  09:00AM                 1024 read me.txt\r\n",
                                   u"01-05-2002  12:30PM  <DIR>  docs\r\n03-14-2001  09:00AM  1024 read me.txt\r\n"}) {
    for (PVFtpListParser* parser : {static_cast<PVFtpListParser*>(&nt_), static_cast<PVFtpListParser*>(&unix_)}) {
      EXPECT_EQ(readAll(*parser, text), expected);
      // readAll has run to the end, so the parser is rewound before the times are checked.
      parser->First();
      ASSERT_TRUE(parser->Next());
      EXPECT_EQ(parser->GetTime(), 1010233800) << "5 January 2002 12:30";
      ASSERT_TRUE(parser->Next());
      EXPECT_EQ(parser->GetTime(), 984528000 + 9 * 3600) << "14 March 2001 09:00";
    }
  }
  // 12 AM is hour 0, not 12: the expected time is 12 hours before the 12:30PM of the same day.
  nt_.SetListing(u"01-05-02  12:30AM  <DIR>  night\r\n");
  ASSERT_TRUE(nt_.Next());
  EXPECT_EQ(nt_.GetTime(), 1010233800 - 12 * 3600) << "12:30AM is half past midnight";
}

TEST_F(FtpListParserTest, SizeBeyondThirtyTwoBitsReadsInFull) {
  // 3000000000 is above 2147483647, the largest signed 32-bit value, so a narrower integer
  // anywhere on the way would spoil it.
  unix_.SetListing(u"-rw-r--r-- 1 web web 3000000000 Mar 14 2001 big.iso");
  ASSERT_TRUE(unix_.Next());
  EXPECT_EQ(unix_.GetSize(), 3000000000LL);
}

TEST_F(FtpListParserTest, NamesThatCannotNameAFileAreNotHandedOut) {
  // A path is cut to what follows its last slash, so sub/dir/file.htm gives file.htm, while
  // trailing/ leaves nothing and is dropped. The line that is no entry is skipped here because it
  // is not the first. The s suffix keeps the characters behind the embedded NUL.
  const std::u16string text =
      u"drwxr-xr-x 2 web web 512 Jan 5 12:30 .\r\n"
      u"drwxr-xr-x 2 web web 512 Jan 5 12:30 ..\r\n"
      u"-rw-r--r-- 1 web web 7 Jan 5 12:30 back\\slash\r\n"
      u"-rw-r--r-- 1 web web 7 Jan 5 12:30 sub/dir/file.htm\r\n"
      u"-rw-r--r-- 1 web web 7 Jan 5 12:30 trailing/\r\n"
      u"lrwxrwxrwx 1 web web 7 Jan 5 12:30 a/b -> c\r\n"
      u"lrwxrwxrwx 1 web web 7 Jan 5 12:30 .. -> /etc\r\n"
      u"not an entry line\r\n" +
      u"-rw-r--r-- 1 web web 7 Jan 5 12:30 nul\0name\r\n"s +
      u"-rw-r--r-- 1 web web 7 Jan 5 12:30 last.txt\r\n";
  // The NT variant knows no links: a link line names what follows the date, after its last "/".
  EXPECT_EQ(readAll(nt_, text), (std::vector<Entry>{{u"file.htm", false, 7},
                                                    {u"b -> c", false, 7},
                                                    {u"etc", false, 7},
                                                    {u"last.txt", false, 7}}));
  // The Unix variant drops both links whole: a/b is not shortened to b.
  EXPECT_EQ(readAll(unix_, text), (std::vector<Entry>{{u"file.htm", false, 7}, {u"last.txt", false, 7}}));
  std::vector<std::u16string> links;
  // Refused links are not offered for a folder check either.
  EXPECT_FALSE(unix_.CollectLinks(links));
  unix_.First();
  unix_.Next();
  EXPECT_FALSE(unix_.IsDotEntry());
}

TEST(FtpListParserChoice, SystReplyChoosesTheVariant) {
  struct Case {
    int code;
    std::u16string_view text;
    bool nt;
  };
  // Both parts of the reply count: the last case names Windows_NT but has code 500 and so does not
  // get the NT variant.
  for (const Case& c : {Case{215, u"215 Windows_NT", true}, Case{215, u"215 UNIX Type: L8", false},
                        Case{215, u"215 MACOS", false}, Case{500, u"500 Windows_NT unknown", false}}) {
    const auto parser = pvMakeFtpListParser(c.code, c.text);
    EXPECT_EQ(dynamic_cast<PVFtpListParserNT*>(parser.get()) != nullptr, c.nt) << c.code;
  }
}

}  // namespace
