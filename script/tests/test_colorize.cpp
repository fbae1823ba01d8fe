/*
 * Checks how the formatters class text by comparing one letter a character with an expected
 * pattern, so a token that is off by one shows directly. A table of cases runs Colorize for
 * VBScript and JScript. The remaining tests call the single steps: ColorizeWords on classes
 * already filled in, FindBlockComments, the token hook and ScanNumber.
 */
#include "script/sljscriptformater.h"
#include "script/slvbscriptformater.h"

#include "class_pattern.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct ColorCase {
  const char* language;
  std::u16string_view text;
  const char* classes;
};

// The two formatters are built once and shared by the cases, so no case may change their settings.
// A name other than VBScript gets the JScript one.
CSLGenericFormater& formatterFor(const std::string& language) {
  static CSLVBScriptFormater vbscript;
  static CSLJScriptFormater jscript;
  if (language == "VBScript") return vbscript;
  return jscript;
}

// Shows a case as its language and its text, with line ends escaped.
void PrintTo(const ColorCase& c, std::ostream* out) {
  *out << c.language << " \"";
  // The stream stays in hexadecimal once switched, so it is set back after each escaped character.
  for (char16_t ch : c.text) {
    if (ch == u'\r') *out << "\\r";
    else if (ch == u'\n') *out << "\\n";
    else if (ch < 0x80) *out << char(ch);
    else *out << "\\u" << std::hex << int(ch) << std::dec;
  }
  *out << '"';
}

class Colorize : public ::testing::TestWithParam<ColorCase> {};

TEST_P(Colorize, ClassesEveryCharacter) {
  const ColorCase& c = GetParam();
  EXPECT_EQ(colorized(formatterFor(c.language), c.text), c.classes) << c.language;
}

// White space shows as _ between tokens but takes the class of a comment or string around it. In
// "12.5.3" the second point ends the number and is plain, then 3 starts a new one: nnnnpn. In
// "0X1f+0xg" no hex digit follows the second 0x, so only its 0 is a number.
const ColorCase kColorCases[] = {
    // REM starts a comment in any case of letters; REMARK is a word.
    {"VBScript", u"REM hi", "cccccc"},
    {"VBScript", u"rem hi", "cccccc"},
    {"VBScript", u"Rem", "ccc"},
    {"VBScript", u"REMARK = 1", "pppppp_o_n"},
    {"VBScript", u"x = 1 ' note\r\ny", "p_o_n_cccccc__p"},
    {"VBScript", u"If a Then", "kk_p_kkkk"},
    {"VBScript", u"iF a tHEN", "kk_p_kkkk"},
    {"VBScript", u"a Mod b", "p_ooo_p"},
    {"VBScript", u"x = Nothing", "p_o_CCCCCCC"},
    {"VBScript", u"vbRed", "CCCCC"},
    // STRING is a keyword and a built-in function; the function, added later, wins.
    {"VBScript", u"String(3)", "ffffffpnp"},
    {"VBScript", u"MsgBox", "ffffff"},
    // &HFF& is one number; a lone ampersand is an operator.
    {"VBScript", u"&HFF& + 1", "nnnnn_o_n"},
    {"VBScript", u"&hff", "nnnn"},
    {"VBScript", u"a & b", "p_o_p"},
    {"VBScript", u"&Hz", "opp"},
    {"VBScript", u"1.5E-3", "nnnnnn"},
    {"VBScript", u"12.5.3", "nnnnpn"},
    // VBScript has no escape character: "C:\" closes, and a doubled quote stays in the string.
    {"VBScript", u"x = \"C:\\\" & y", "p_o_sssss_o_p"},
    {"VBScript", u"\"a\"\"b\" c", "ssssss_p"},
    {"VBScript", u"\"open\r\nx", "sssss__p"},
    {"VBScript", u"a_b1 @", "pppp_p"},
    // JScript is case-sensitive: If is no keyword.
    {"JScript", u"If (x)", "pp_ppp"},
    {"JScript", u"if (x)", "kk_ppp"},
    {"JScript", u"0x1F", "nnnn"},
    {"JScript", u"0X1f+0xg", "nnnnonpp"},
    {"JScript", u"typeof x", "oooooo_p"},
    {"JScript", u"@cc_on", "kkkkkk"},
    // The backslash escapes the character after it, an escaped backslash too.
    {"JScript", u"a = \"x\\\"y\" + 1", "p_o_ssssss_o_n"},
    {"JScript", u"\"a\\\\\" + 1", "sssss_o_n"},
    {"JScript", u"/* a */ b", "ccccccc_p"},
    {"JScript", u"/* a\r\n*/b", "ccccccccp"},
    // Unterminated: comment up to the end less the length of "*/".
    {"JScript", u"/* open", "cccccpp"},
    {"JScript", u"/*", "cc"},
    {"JScript", u"// c /* d\r\nx", "ccccccccc__p"},
    {"JScript", u"a//b", "pccc"},
};

INSTANTIATE_TEST_SUITE_P(Formatters, Colorize, ::testing::ValuesIn(kColorCases),
                         [](const ::testing::TestParamInfo<ColorCase>& info) {
                           // Googletest wants unique names of letters and digits, so the index is
                           // added, as in VBScript0. Inserting a case renames those after it.
                           return std::string(info.param.language) + std::to_string(info.index);
                         });

TEST(ColorizeWords, LongWordsAreNeverClassed) {
  CSLGenericFormater formatter;
  // 511 characters is the longest word that gets a class. At 512 the word stays plain even though
  // AddWord was given it.
  const std::u16string longest(511, u'w'), tooLong(512, u'w');
  formatter.AddWord(longest, kSLKeyword);
  formatter.AddWord(tooLong, kSLKeyword);
  EXPECT_EQ(colorized(formatter, longest), std::string(511, 'k'));
  EXPECT_EQ(colorized(formatter, tooLong), std::string(512, 'p'));

  // The second route to the word table, with the classes filled in beforehand, has to keep the
  // same limit.
  std::vector<PVUInt16> classes(512, kSLPlain);
  formatter.ColorizeWords(tooLong, classes);
  EXPECT_EQ(classPattern(classes), std::string(512, 'p'));
}

TEST(ColorizeWords, ClassesOnlyWhatAPlainPassLeftAtZero) {
  CSLVBScriptFormater formatter;
  const std::u16string text = u"If x \"Then\" Dim";
  std::vector<PVUInt16> classes(text.size(), kSLPlain);
  // Positions 5 to 10 are the quoted word with its quotes. Then is a keyword, yet it must keep the
  // string class set here.
  for (std::size_t i = 5; i < 11; ++i) classes[i] = kSLString;
  EXPECT_EQ(formatter.ColorizeWords(text, classes), int(text.size()));
  EXPECT_EQ(classPattern(classes), "kkpppsssssspkkk");
}

struct BlockCase {
  std::u16string_view text;
  // Each expected range is written as position, length, 1 for an opener or 0 for a closer, and a
  // last field that stays 0 here.
  std::vector<SLBlockCommentRange> ranges;
};

TEST(FindBlockComments, FindsOpenersAndClosersOutsideStringsAndLineComments) {
  const BlockCase cases[] = {
      {u"/* a */", {{0, 2, 1, 0}, {5, 2, 0, 0}}},
      {u"x // /* no\r\n/* yes */", {{12, 2, 1, 0}, {19, 2, 0, 0}}},
      {u"\"/*\" /* x */", {{5, 2, 1, 0}, {10, 2, 0, 0}}},
      // Inside a comment only its end counts.
      {u"/* http://x \"q */ y", {{0, 2, 1, 0}, {15, 2, 0, 0}}},
      {u"a */ b", {{2, 2, 0, 0}}},
      {u"/* open", {{0, 2, 1, 0}}},
      {u"\"a\\\"/*\" /**/", {{8, 2, 1, 0}, {10, 2, 0, 0}}},
  };
  CSLJScriptFormater formatter;
  for (const BlockCase& c : cases) {
    std::vector<SLBlockCommentRange> ranges;
    formatter.FindBlockComments(c.text, ranges);
    EXPECT_EQ(ranges, c.ranges) << std::string(c.text.begin(), c.text.end());
  }
}

TEST(FindBlockComments, LanguageWithoutBlockCommentsFindsNone) {
  CSLVBScriptFormater formatter;
  std::vector<SLBlockCommentRange> ranges;
  formatter.FindBlockComments(u"/* x */ \"C:\\\" /* y */", ranges);
  EXPECT_TRUE(ranges.empty());
}

TEST(Colorize, TokenHookSuppliesTokensWhenSwitchedOn) {
  // A language whose hook makes a line that starts with "#" a comment,
  // answering the number of such comments after the walk.
  class HookFormatter : public CSLGenericFormater {
  public:
    int LanguageTokenHook(std::u16string_view text, std::span<PVUInt16>, bool lineStart, std::size_t& start,
                          std::size_t& position, PVUInt16& tokenClass, PVInt32& state) override {
      // The call with empty text comes at the end of the walk, and its answer becomes the result
      // of Colorize.
      if (text.empty()) return state;
      // Zero leaves the position to the normal scan, so a # in the middle of a line remains an
      // operator.
      if (!lineStart || text[position] != u'#') return 0;
      ++state;
      start = position;
      // Stops before the line end. On the last line find gives npos, which min cuts to the text's
      // length.
      position = std::min(text.find(u'\r', position), text.size());
      tokenClass = kSLComment;
      return 1;
    }
  };
  HookFormatter formatter;
  // Makes # an operator, so the pattern without the hook differs from the one with it.
  formatter.SetOperatorChars(u"#");
  const std::u16string text = u"# a\r\nb # c\r\n#";
  EXPECT_EQ(colorized(formatter, text), "o_p__p_o_p__o");
  formatter.SetTokenHook(true);
  std::vector<PVUInt16> classes(text.size(), kNotWritten);
  EXPECT_EQ(formatter.Colorize(text, classes), 2) << "the hook's last answer: two comments";
  EXPECT_EQ(classPattern(classes), "ccc__p_o_p__c");
}

}  // namespace

namespace {

TEST(ScanNumber, GivesTheClassAndTheEndOfTheLiteral) {
  struct Case {
    const char* language;
    std::u16string_view text;
    std::size_t start;
    PVUInt16 numberClass;
    std::size_t end;
  };
  // End is the position after the literal. "12.5e.3" starts at 4 and has seven characters, so it
  // ends at 11. "3-4-5" takes one minus and stops at the second. A closing ampersand belongs to
  // &H1F&, while "0xZ" has no hex digit and yields just the 0.
  const Case cases[] = {
      {"VBScript", u"x = 12.5e.3 + 1", 4, kSLNumber, 11},
      {"VBScript", u"3-4-5", 0, kSLNumber, 3},
      {"VBScript", u"&H1F&x", 0, kSLNumber, 5},
      {"VBScript", u"&H1Fx", 0, kSLNumber, 4},
      {"VBScript", u"a & b", 2, kSLOperator, 3},
      {"JScript", u"0x1F;", 0, kSLNumber, 4},
      {"JScript", u"0xZ", 0, kSLNumber, 1},
      {"JScript", u"1.5\r\n", 0, kSLNumber, 3},
  };
  for (const Case& c : cases) {
    // Start is passed as a variable and compared afterwards, since the scan must leave it where it
    // was.
    std::size_t start = c.start, end = 0;
    EXPECT_EQ(formatterFor(c.language).ScanNumber(c.text, start, end), c.numberClass) << c.language << " " << c.end;
    EXPECT_EQ(start, c.start);
    EXPECT_EQ(end, c.end) << c.language << " " << c.end;
  }
}

}  // namespace
