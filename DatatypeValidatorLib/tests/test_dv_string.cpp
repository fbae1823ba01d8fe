/*
 * Tests the string class whose substrings and trimmed forms are views into a shared buffer, while
 * operations that build new text get a buffer of their own. Several checks therefore look at the
 * original string again after a derived one was used, or compare raw pointers to tell a view from
 * a copy. The rest covers bounded searches, ASCII-only case folding and the reading of numbers.
 */
#include "DatatypeValidatorLib/util/pvdvstring.h"

#include "dv_test_support.h"

#include <gtest/gtest.h>

namespace {

// Blanks and tabs are stripped from both ends and stop at a line end, so the leading newline of
// "\nab " survives while its trailing blank goes.
TEST(DvString, TrimKeepsLineEndsAndSharesTheBuffer) {
  struct Case {
    const char16_t* text;
    const char16_t* trimmed;
  } cases[] = {
      {u"  ab  ", u"ab"}, {u" \t \t", u""}, {u"", u""}, {u"\nab ", u"\nab"}, {u"\tab\r", u"ab\r"},
  };
  for (const Case& c : cases) {
    const PVDvString s(c.text);
    EXPECT_EQ(Text(s.Trim()), c.trimmed) << std::string(c.text, c.text + s.Length());
  }
  const PVDvString padded(u"  ab  ");
  EXPECT_EQ(padded.Trim().View().data(), padded.View().data() + 2);  // a view, not a copy
}

TEST(DvString, TrimOfASubstringLooksAtItsOwnCharacters) {
  const PVDvString whole(u"  x  ab  y");
  // The end index is exclusive: characters 3 to 8 are taken. The view starts inside the buffer, so
  // trimming must begin at its own offset and not at the buffer's start.
  const PVDvString middle = whole.Substring(3, 9);  // "  ab  "
  EXPECT_EQ(Text(middle.Trim()), u"ab");
}

TEST(DvString, EqualsFoldsOnlyAsciiLetters) {
  EXPECT_TRUE(PVDvString(u"ABC").Equals(PVDvString(u"abc"), true));
  EXPECT_FALSE(PVDvString(u"ABC").Equals(PVDvString(u"abc"), false));
  // These two letters differ by 32, just as A and a do, so folding by that bit alone would wrongly
  // make them equal.
  EXPECT_FALSE(PVDvString(u"\u00C0").Equals(PVDvString(u"\u00E0"), true));
  EXPECT_FALSE(PVDvString(u"[").Equals(PVDvString(u"{"), true));  // 91 is not a letter
  // A null text counts as the empty one.
  EXPECT_TRUE(PVDvString(u"").EqualsText(nullptr));
  EXPECT_TRUE(PVDvString(u"a").DiffersFromText());
}

TEST(DvString, SearchesStayInsideTheString) {
  const PVDvString s(u"abcabc");
  EXPECT_EQ(s.IndexOf(u'c', 0), 2);
  // The result counts from the start of the string, not from where the search began.
  EXPECT_EQ(s.IndexOf(u'c', 3), 5);
  EXPECT_EQ(s.IndexOf(u'z', 0), -1);
  EXPECT_EQ(s.IndexOf(PVDvString(u"CA"), 0, true), 2);
  EXPECT_EQ(s.IndexOf(PVDvString(u"bc"), 5, false), -1);          // longer than what is left
  EXPECT_EQ(s.IndexOf(PVDvString(u"abcabcabc"), 0, false), -1);
  EXPECT_FALSE(s.RegionMatches(PVDvString(u"ab"), -1, 2, false));  // negative start
  EXPECT_FALSE(s.RegionMatches(PVDvString(u"ab"), 0, 3, false));   // count is not other's length
  EXPECT_FALSE(s.RegionMatches(PVDvString(u"bc"), 5, 2, false));   // past the end
  // The last possible start: the two characters end exactly at the string's end, where a start of
  // 5 would need one more.
  EXPECT_TRUE(s.RegionMatches(PVDvString(u"bc"), 4, 2, false));
  // An index equal to the length gives 0 instead of failing.
  EXPECT_EQ(s.CharAt(6), 0);
  EXPECT_EQ(s.CharAt(5), u'c');
}

TEST(DvString, NewTextGetsItsOwnBuffer) {
  const PVDvString a(u"ab");
  const PVDvString b = a.Substring(0, 1);
  EXPECT_EQ(Text(b.Concat(PVDvString(u"xyz"))), u"axyz");
  // In the shared buffer the character after this view is the b of the original, so appending in
  // place would turn "ab" into "a!"; the next check proves it did not.
  EXPECT_EQ(Text(b.Append(u'!')), u"a!");
  EXPECT_EQ(Text(a), u"ab");
  const PVDvString empty = a.Substring(1, 1);
  EXPECT_TRUE(empty.IsEmpty());
  EXPECT_EQ(Text(PVDvString().Concat(PVDvString())), u"");
}

TEST(DvString, CStrCopiesOnlyAViewThatEndsEarly) {
  EXPECT_EQ(std::u16string(PVDvString().CStr()), u"");
  const PVDvString whole(u"abcd");
  const PVDvString head = whole.Substring(0, 2);
  const PVWChar* text = head.CStr();
  EXPECT_EQ(std::u16string(text), u"ab");
  EXPECT_EQ(head.CStr(), text);  // the copy is made once
  // The view ends in the middle of the shared buffer, and writing a terminator there would cut
  // this string short.
  EXPECT_EQ(Text(whole), u"abcd");
  EXPECT_EQ(std::u16string(whole.CStr()), u"abcd");
  const PVDvString tail = whole.Substring(2, 4);
  EXPECT_EQ(tail.CStr(), whole.CStr() + 2);  // ends with its buffer: no copy
}

TEST(DvString, NumbersAndDigits) {
  struct Case {
    const char16_t* text;
    int value;
  } cases[] = {{u"010", 8}, {u"0x1A", 26}, {u"42", 42}, {u"12ab", 12}, {u"", 0}, {u"-1", -1}, {u"4294967295", -1}};
  // The base follows the prefix: 010 is octal and 0x1A hexadecimal. Reading stops at the first
  // character that is no digit, an empty text gives 0, and 4294967295 wraps round to -1.
  for (const Case& c : cases) EXPECT_EQ(PVDvString(c.text).ToInt(), c.value);
  EXPECT_EQ(Text(PVDvString::FromInt(-305)), u"-305");
  EXPECT_TRUE(PVDvString(u"0123").IsAllDigits());
  EXPECT_FALSE(PVDvString(u"").IsAllDigits());
  EXPECT_FALSE(PVDvString(u"1 2").IsAllDigits());
  EXPECT_FALSE(PVDvString(u"\u0661").IsAllDigits());  // an Arabic-Indic one
}

TEST(DvString, CharacterSets) {
  for (PVWChar c : {9, 10, 13, 32}) EXPECT_TRUE(PVDvIsXmlSpace(c));
  for (PVWChar c : {0, 11, 12, 0xA0}) EXPECT_FALSE(PVDvIsXmlSpace(c));
  EXPECT_TRUE(PVDvIsTrimSpace(u'\t'));
  // A newline is XML space yet not trimmed, which is why Trim() keeps line ends.
  EXPECT_FALSE(PVDvIsTrimSpace(u'\n'));
  EXPECT_EQ(gDvDigits.Length(), 10);
}

}  // namespace
