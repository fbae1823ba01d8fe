/*
 * Checks the formatter's conversions, string kinds, failures and long results, mostly through
 * pvSprintf. The failure cases call pvAppendFormatted directly, because pvSprintf drops the
 * success flag.
 */
#include "platform/text/pvprintf.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <string>

TEST(WidePrintf, ConversionsAndFlags) {
  EXPECT_EQ(pvToUtf8(pvSprintf(u"%d|%5d|%-5d|%05d|%+d", 1, 2, 3, 4, 5)), "1|    2|3    |00004|+5");
  EXPECT_EQ(pvToUtf8(pvSprintf(u"%x|%X|%#x|%o|%u", 255, 255, 255, 8, 7u)), "ff|FF|0xff|10|7");
  EXPECT_EQ(pvToUtf8(pvSprintf(u"%.3f|%e|%g", 3.14159, 1500.0, 0.5)), "3.142|1.500000e+03|0.5");
  EXPECT_EQ(pvToUtf8(pvSprintf(u"%ld|%lld|%I64d|%hd", 1L, 2LL, 3LL, 4)), "1|2|3|4");
  // A "*" takes its argument before the value it applies to: 4 is the width and 1 the number. In
  // %.*s the 2 is a precision and cuts "abc" to "ab".
  EXPECT_EQ(pvToUtf8(pvSprintf(u"%*d|%-*d|%.*s", 4, 1, 3, 2, 2, u"abc")), "   1|2  |ab");
  EXPECT_EQ(pvToUtf8(pvSprintf(u"100%%")), "100%");
}

TEST(WidePrintf, WideAndNarrowStrings) {
  EXPECT_EQ(pvSprintf(u"[%s][%ls][%hs][%S]", u"w\u00e9", u"l", "n\xc3\xa9", "S"), u"[w\u00e9][l][n\u00e9][S]");
  EXPECT_EQ(pvSprintf(u"[%6s][%-3s][%.1s]", u"ab", u"c", u"xyz"), u"[    ab][c  ][x]");
  EXPECT_EQ(pvSprintf(u"%c%c", u'\u00e9', 65), u"\u00e9A");
  EXPECT_EQ(pvSprintf(u"%s", static_cast<const PVWChar*>(nullptr)), u"(null)");
}

TEST(WidePrintf, BadFormatsFailAndLeaveTheOutput) {
  std::u16string out = u"kept";
  const PVFormatArg one[] = {PVFormatArg(1)};
  const PVFormatArg str[] = {PVFormatArg(u"s")};
  // The first %d has its argument and only the second fails, yet out must still be "kept" below: a
  // failed call leaves none of its own text behind.
  EXPECT_FALSE(pvAppendFormatted(out, u"%d %d", one));  // missing argument
  EXPECT_FALSE(pvAppendFormatted(out, u"%d", str));     // wrong kind
  EXPECT_FALSE(pvAppendFormatted(out, u"%q", one));     // unknown letter
  EXPECT_FALSE(pvAppendFormatted(out, u"%5", one));     // no letter
  EXPECT_EQ(out, u"kept");
  EXPECT_TRUE(pvAppendFormatted(out, u"+%d", one));
  EXPECT_EQ(out, u"kept+1");
}

TEST(WidePrintf, LongNumbersAreNotCut) {
  // One digit in a field of 200 must give 200 characters, so a long field may not be cut to a
  // shorter buffer. Only the size is compared.
  EXPECT_EQ(pvSprintf(u"%200d", 1).size(), 200u);
}
