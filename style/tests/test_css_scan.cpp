/*
 * Exercises the low-level CSS scanners, which take the address of a text pointer and move it past
 * what they accept. The tests check the result together with the pointer's new place, since a
 * caller goes on reading from there. Colours, addresses and whole-string helpers for escaping and
 * splitting follow.
 */
#include "style/pvcssscan.h"

#include <gtest/gtest.h>

namespace {

struct Scan {
  const char16_t* text;
  bool ok;
  std::u16string result;
  std::size_t consumed;
};

TEST(CssScan, IdentifiersNamesAndEscapes) {
  // The escape "\41" is hexadecimal 0x41, the letter A, and takes three characters of input.
  const Scan cases[] = {
      {u"\\41 b", true, u"A", 3},  // the blank after the escape is not consumed and ends the identifier
      {u"abc-d_1 x", true, u"abc-d_1", 7},
      {u"-abc", false, u"", 0},    // '-' is a name character, not a start
      {u"\\2603x", false, u"", 0}, // an escape above 255 fails in an identifier
      {u"\\1x", false, u"", 0},    // escapes below 32 do not start a name
  };
  for (const Scan& c : cases) {
    const PVWChar* p = c.text;
    std::u16string out;
    // The failure message copies four units, so a case needs at least three characters before its
    // terminator.
    EXPECT_EQ(scanCssIdent(&p, &out), c.ok) << std::string(c.text, c.text + 4);
    EXPECT_EQ(out, c.result);
    // A refused identifier must leave the pointer where it was and the output empty.
    EXPECT_EQ(std::size_t(p - c.text), c.consumed);
  }
  // Unlike an identifier, a name may start with a digit.
  const PVWChar* p = u"1st";
  std::u16string out;
  EXPECT_TRUE(scanCssName(&p, &out));
  EXPECT_EQ(out, u"1st");
}

TEST(CssScan, KeywordsAndStrings) {
  const PVWChar* p = u"small-caps;";
  std::u16string out;
  EXPECT_TRUE(scanCssKeyword(&p, &out));
  EXPECT_EQ(out, u"small-caps");
  p = u"red\\41";  // the identifier would run further
  EXPECT_FALSE(scanCssKeyword(&p, &out));

  p = u"'a\\'b' rest";
  EXPECT_TRUE(scanCssString(&p, false, &out));
  EXPECT_EQ(out, u"a'b");
  // The pointer ends just behind the closing quote, so the blank is still there.
  EXPECT_EQ(std::u16string(p), u" rest");
  p = u"\"line\nbreak\"";
  EXPECT_FALSE(scanCssString(&p, false, &out));
  p = u"\"cont\\\ninued\"";  // an escaped line end continues the string
  EXPECT_TRUE(scanCssString(&p, false, &out));
  EXPECT_EQ(out, u"continued");
  p = u"\"\\263a\"";
  EXPECT_TRUE(scanCssString(&p, false, &out));
  EXPECT_EQ(out, u"\\263a");  // kept raw without map-wide
  p = u"\"\\263a\"";
  EXPECT_TRUE(scanCssString(&p, true, &out));
  EXPECT_EQ(out, u"\u263a");
  p = u"\"open";
  EXPECT_FALSE(scanCssString(&p, false, &out));
}

TEST(CssScan, ColourNotations) {
  struct Colour {
    const char16_t* text;
    bool ok;
    PVRgb rgb;
  };
  // The short form doubles each digit, so "#abc" gives AA, BB, CC. Numbers in rgb() are clamped:
  // 300 becomes 255 and -5 becomes 0.
  const Colour cases[] = {
      {u"#abc", true, {0xAA, 0xBB, 0xCC}},   {u"#a0b0c0 x", true, {0xA0, 0xB0, 0xC0}},
      {u"#abcd", false, {}},                 {u"#abc;", false, {}},
      {u"rgb(300, -5, 7)", true, {255, 0, 7}}, {u"RGB( 1 ,2, 3 )", true, {1, 2, 3}},
      {u"rgb(1%, 2, 3)", false, {}},         {u"Navy", true, {0, 0, 0x80}},
      {u"navyblue", false, {}},
  };
  for (const Colour& c : cases) {
    const PVWChar* p = c.text;
    PVRgb rgb;
    // The three parsers share one pointer, so a parser that refuses the text must not move it, or
    // the next would start in the middle.
    const bool ok = parseCssRgb(&p, &rgb) || parseCssHexColor(&p, &rgb) || parseCssNamedColor(&p, &rgb);
    EXPECT_EQ(ok, c.ok) << std::string(c.text, c.text + 3);
    if (!ok) continue;
    EXPECT_EQ(rgb.red, c.rgb.red);
    EXPECT_EQ(rgb.green, c.rgb.green);
    EXPECT_EQ(rgb.blue, c.rgb.blue);
  }
  const PVWChar* p = u"#F00";
  PVInt32 index = -1;
  ASSERT_TRUE(parseCssColorIndex(&p, &index));
  const PVWChar* q = u"red";
  PVInt32 same = -1;
  ASSERT_TRUE(parseCssColorIndex(&q, &same));
  // Two notations of one colour share an index.
  EXPECT_EQ(index, same);
}

TEST(CssScan, UrlValues) {
  PVCssUrlValue slot;
  const PVWChar* p = u"url( \"icons/open.png\" )";
  EXPECT_TRUE(parseCssUrl(&p, u"/s/a.css", &slot));
  EXPECT_EQ(slot.state, PVCssUrlValue::kSet);
  EXPECT_EQ(slot.url, u"icons/open.png");
  EXPECT_EQ(slot.base, u"/s/a.css");
  // The slot is used again on purpose: the unquoted address must turn its state from set to
  // malformed.
  p = u"url(open.png)";
  EXPECT_FALSE(parseCssUrl(&p, u"", &slot));
  EXPECT_EQ(slot.state, PVCssUrlValue::kMalformed);
}

TEST(CssScan, WholeStringHelpers) {
  EXPECT_EQ(escapeCssSelector(u"p.note"), u"p\\.note");
  EXPECT_EQ(escapeCssSelector(u".note"), u".note");
  // A dot that is already escaped isn't escaped twice; only the colon gains a backslash.
  EXPECT_EQ(escapeCssSelector(u"a\\.b:c"), u"a\\.b\\:c");
  EXPECT_EQ(unescapeCssSelector(u"a\\.b"), u"a.b");
  // A name is escaped from its first character on.
  EXPECT_EQ(escapeCssName(u".note"), u"\\.note");
  EXPECT_EQ(escapeCssName(u"x:y.z"), u"x\\:y\\.z");
  EXPECT_EQ(escapeCssName(u"a\\.b"), u"a\\.b");
  EXPECT_EQ(escapeCssName(u"para"), u"para");
  EXPECT_EQ(cssParenArgument(u"url( x )"), u"x");
  EXPECT_EQ(cssParenArgument(u"url(x"), u"x");
  EXPECT_EQ(cssParenArgument(u"plain"), u"plain");
  std::u16string word, rest;
  splitCssPrefixValue(u" svg url(http://w/2000/svg) ", false, &word, &rest);
  EXPECT_EQ(word, u"svg");
  EXPECT_EQ(rest, u"http://w/2000/svg");
  // With no word before "url(", the word comes back empty and the whole argument is the rest.
  splitCssPrefixValue(u"url(http://w/x)", false, &word, &rest);
  EXPECT_EQ(word, u"");
  EXPECT_EQ(rest, u"http://w/x");
  const PVWChar* p = u"  \t\f\nx";
  // The result counts bytes, not characters: five blanks of two bytes each make 10.
  EXPECT_EQ(skipCssWhitespace(&p), 10u);
  EXPECT_EQ(skipCssWhitespace(nullptr), 0u);
}

}  // namespace
