/*
 * Checks the VBScript lexer from source text to tokens, along with the colouring of each character
 * and the error texts. Most inputs sit in a table: each is lexed, the outcome is flattened by dump
 * or turned into an error code with its position, and that string is compared with the expected
 * one. Positions, spacing and kept comments have tests of their own.
 */
#include "platform/script/vbscript/pvvberrors.h"
#include "platform/script/vbscript/pvvblexer.h"
#include "platform/script/vbscript/pvvbtextattributes.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The tokens as one line: names as they stand (keywords in capitals after a
// '!'), numbers with their type, strings in "", dates in ##, operators
// bare, line breaks as '/', colons as ';' and comments in {}.
std::string dump(const std::vector<PVVbToken>& tokens) {
  std::string out;
  for (const PVVbToken& t : tokens) {
    // The blank goes between tokens only, so no expected string starts or ends with one.
    if (!out.empty()) out += ' ';
    const std::string text = pvToUtf8(t.text);
    switch (t.kind) {
      case PVVbTokenKind::kEnd: out += "$"; break;
      case PVVbTokenKind::kNewLine: out += "/"; break;
      case PVVbTokenKind::kColon: out += ";"; break;
      // A '!' marks a reserved word, a '?' a word with a keyword value that can still be a name,
      // as in step = 2. The spelling stays as typed, so DIM and dim come out differently.
      case PVVbTokenKind::kIdentifier: out += (t.reserved ? "!" : t.keyword != PVVbKeyword::kNone ? "?" : "") + text; break;
      case PVVbTokenKind::kInteger:
        // The suffix tells the subtypes apart where the value can't: &HFFFF is -1i, but &HFFFFFFFF
        // is -1l.
        out += std::to_string(t.integer) + (t.numberType == PVVbNumberType::kInteger ? "i" : "l");
        break;
      case PVVbTokenKind::kReal: {
        char buffer[32];
        // %g keeps six significant digits, so 2147483648 is expected as 2.14748e+09d and its other
        // digits are not compared.
        std::snprintf(buffer, sizeof buffer, "%gd", t.real);
        out += buffer;
        break;
      }
      case PVVbTokenKind::kString: out += "\"" + text + "\""; break;
      case PVVbTokenKind::kDate: out += "#" + text + "#"; break;
      case PVVbTokenKind::kOperator: out += text; break;
      case PVVbTokenKind::kComment: out += "{" + text + "}"; break;
    }
  }
  return out;
}

struct LexCase {
  const char* text;
  const char* tokens;  // the dump, or the error as "E<number>@<line>:<column>"
};

constexpr LexCase kLexCases[] = {
    {"x = 1", "x = 1i $"},
    {"DIM a: dim B", "!DIM a ; !dim B $"},
    {"If x Then y Else z End If", "!If x !Then y !Else z !End !If $"},
    {"Option Explicit", "!Option ?Explicit $"},
    {"step = 2", "?step = 2i $"},
    {"a\r\nb\nc\rd", "a / b / c / d $"},
    {"a = 1 + _\r\n  2", "a = 1i + 2i $"},
    {"a = 1 + _  \n  2", "a = 1i + 2i $"},
    {"a_b = c_", "a_b = c_ $"},
    {"x = _y", "E1032@0:4"},
    {"x = 1 ' note\ny", "x = 1i / y $"},
    {"Rem all of this\nx", "/ x $"},
    {"x = 1 : REM this", "x = 1i ; $"},
    {"remark = 1", "remark = 1i $"},
    {"s = \"say \"\"hi\"\"\"", "s = \"say \"hi\"\" $"},
    {"s = \"\"", "s = \"\" $"},
    {"s = \"open\nx", "E1033@0:4"},
    {"d = #1/2/2003#", "d = #1/2/2003# $"},
    {"d = #1/2/2003", "E1002@0:4"},
    {"n = 32767", "n = 32767i $"},
    {"n = 32768", "n = 32768l $"},
    {"n = 2147483647", "n = 2147483647l $"},
    {"n = 2147483648", "n = 2.14748e+09d $"},
    {"n = 1.5", "n = 1.5d $"},
    {"n = .5", "n = 0.5d $"},
    {"n = 1e3", "n = 1000d $"},
    {"n = 2.5E-1", "n = 0.25d $"},
    {"n = 1e", "E1031@0:4"},
    {"n = &HFF", "n = 255i $"},
    {"n = &hFFFF", "n = -1i $"},
    {"n = &HFFFF&", "n = 65535l $"},
    {"n = &H10000", "n = 65536l $"},
    {"n = &HFFFFFFFF", "n = -1l $"},
    {"n = &H100000000", "E1031@0:4"},
    {"n = &O17", "n = 15i $"},
    {"n = &17", "n = 15i $"},
    {"n = &HG", "n = & HG $"},  // no digit: the operator and a name
    {"s = a &b", "s = a & b $"},
    {"s = a & h", "s = a & h $"},
    {"o.Name = x.y(1).z", "o . Name = x . y ( 1i ) . z $"},
    {"With o\n.Name = 1\nEnd With", "!With o / . Name = 1i / !End !With $"},
    {"a <> b <= c >= d < e > f", "a <> b <= c >= d < e > f $"},
    {"a = b \\ c ^ d Mod e", "a = b \\ c ^ d !Mod e $"},
    {"[my var] = 1", "my var = 1i $"},
    {"[open = 1", "E1032@0:0"},
    {"x = 1 ? 2", "E1032@0:6"},
    {"a\nb = \"x", "E1033@1:4"},
    {"a = 1 _\n+ _\n\"x", "E1033@2:0"},
};

TEST(VbLexer, TokensOfTheTable) {
  for (const LexCase& c : kLexCases) {
    PVVbLexer lexer(pvFromUtf8(c.text));
    const std::vector<PVVbToken> tokens = lexer.Tokens();
    std::string got;
    // An error replaces the whole dump, so a failing row checks nothing of the tokens read before
    // it.
    if (const auto& error = lexer.GetError())
      got = "E" + std::to_string(error->number) + "@" + std::to_string(error->line) + ":" + std::to_string(error->column);
    else
      got = dump(tokens);
    EXPECT_EQ(got, c.tokens) << c.text;
  }
}

TEST(VbLexer, TokensKnowTheirLinesColumnsAndSpacing) {
  PVVbLexer lexer(u"a = f (1)\r\n  b.c");
  const std::vector<PVVbToken> t = lexer.Tokens();
  // Eleven includes the line break and the end token. ASSERT stops a shorter list here, before the
  // indexes below run past its end.
  ASSERT_EQ(t.size(), 11u);
  EXPECT_EQ(t[3].text, u"(");
  EXPECT_TRUE(t[3].spaceBefore);
  EXPECT_FALSE(t[4].spaceBefore);
  EXPECT_EQ(t[7].line, 1u);
  EXPECT_EQ(t[7].column, 2);
  // Nine characters, CR, LF and two blanks come before b, which makes 13; the column counts only
  // the two blanks.
  EXPECT_EQ(t[7].offset, 13u);
  EXPECT_FALSE(t[8].spaceBefore);
}

TEST(VbLexer, CommentsAreKeptForColouring) {
  PVVbLexer lexer(u"x ' one\nRem two", /*keepComments=*/true);
  // The kept text includes its marker, be it the apostrophe or Rem.
  EXPECT_EQ(dump(lexer.Tokens()), "x {' one} / {Rem two} $");
}

TEST(VbLexer, AttributesColourEachCharacter) {
  const std::u16string text = u"If a = \"s\" Then ' c";
  const std::vector<SOURCE_TEXT_ATTR> a = pvVbTextAttributes(text);
  ASSERT_EQ(a.size(), text.size());
  EXPECT_EQ(a[0], SOURCETEXT_ATTR_KEYWORD);
  EXPECT_EQ(a[1], SOURCETEXT_ATTR_KEYWORD);
  EXPECT_EQ(a[2], 0);  // the blank
  EXPECT_EQ(a[3], 0);  // a name
  EXPECT_EQ(a[5], SOURCETEXT_ATTR_OPERATOR);
  EXPECT_EQ(a[7], SOURCETEXT_ATTR_STRING);
  // Index 7 and index 9 are the quotes themselves, which take the string's colour.
  EXPECT_EQ(a[9], SOURCETEXT_ATTR_STRING);
  EXPECT_EQ(a[11], SOURCETEXT_ATTR_KEYWORD);
  EXPECT_EQ(a[18], SOURCETEXT_ATTR_COMMENT);
  // Index 5 is the second digit, so the colour must reach the end of the number.
  EXPECT_EQ(pvVbTextAttributes(u"x = 12")[5], SOURCETEXT_ATTR_NUMBER);
}

TEST(VbLexer, ErrorNumbersHaveTheirTexts) {
  EXPECT_EQ(pvVbErrorText(pvvberr::kSyntaxError), u"Syntax error");
  EXPECT_EQ(pvVbErrorText(pvvberr::kOutOfStackSpace), u"Out of stack space");
  EXPECT_EQ(pvVbErrorText(pvvberr::kMemberNotSupported), u"Object doesn't support this property or method");
  EXPECT_EQ(pvVbErrorText(pvvberr::kNameRedefined), u"Name redefined");
  EXPECT_TRUE(pvVbErrorText(4242).empty());
}

}  // namespace
