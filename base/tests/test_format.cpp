/*
 * Checks the text formatters: reflowing to a width, formats with positional arguments, and
 * messages with numbered inserts. Expected results are spelled out in full, including where a text
 * is cut or a format is refused. Reflowed texts are copied into strings and not freed here, while
 * the block from pvFormatMessageAlloc is handed back with pvFree.
 */
#include "base/core/pvformat.h"
#include "base/memory/pvheap.h"

#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {
std::u16string text(const PVWChar* t) { return std::u16string(pvU16View(t)); }
std::string narrow(const PVWChar* t) { return pvToUtf8(pvU16View(t)); }
}  // namespace

TEST(Reflow, HardCutsATextWithoutBlanks) {
  // 200 units at width 80 give pieces of 80, 80 and 40. With no blank to replace, the newlines are
  // added and no character is lost.
  const std::u16string in(200, u'x');
  const std::u16string out = text(pvReflowText(in.c_str(), 80, 17));
  EXPECT_EQ(out, std::u16string(80, u'x') + u"\n" + std::u16string(80, u'x') + u"\n" +
                     std::u16string(40, u'x'));
}

TEST(Reflow, BreaksAtTheLastBlankAndDropsIt) {
  // The blank after "bbb" turns into the newline, while the earlier one stays. In the next line a
  // tab serves as the blank.
  EXPECT_EQ(narrow(pvReflowText(u"aaa bbb ccc", 8, 17)), "aaa bbb\nccc");
  EXPECT_EQ(narrow(pvReflowText(u"one two\tthree", 9, 17)), "one two\nthree");
}

TEST(Reflow, NewlineAlwaysBreaks) {
  EXPECT_EQ(narrow(pvReflowText(u"ab\ncd", 80, 17)), "ab\ncd");
  EXPECT_EQ(narrow(pvReflowText(u"ab\n\ncd", 80, 17)), "ab\n\ncd");
}

TEST(Reflow, LimitStopsTheWalkAndDropsTheRest) {
  std::u16string in;
  for (int i = 0; i < 20; ++i) in += u"l" + std::u16string(1, u'a' + i) + u"\n";
  const std::string out = narrow(pvReflowText(in.c_str(), 80, 17));
  // The 17th break, at the line end after "lq", stops the walk: the current
  // line holds nothing up to the cursor, and the rest is dropped.
  std::string expected;
  // Lines "la" to "lq" survive with their newlines; "lr" to "lt" are gone.
  for (int i = 0; i < 17; ++i) expected += std::string("l") + char('a' + i) + "\n";
  EXPECT_EQ(out, expected);
}

// At the limit the text so far is kept even if that splits a word: one letter of "cccccc"
// survives.
TEST(Reflow, LimitKeepsThePieceUpToTheCursor) {
  // Width 6: "aaa bbbb" breaks at the blank when the cursor reaches the sixth
  // column; with limit 2 the second break comes on the second "c" and ends the text.
  EXPECT_EQ(narrow(pvReflowText(u"aaa bbbb cccccc dd", 6, 2)), "aaa\nbbbb\nc");
}

TEST(Reflow, LimitOneReturnsTheInputItself) {
  const PVWChar* in = u"some text that is long enough";
  // The same pointer comes back, not a copy, although the text is far wider than 5.
  EXPECT_EQ(pvReflowText(in, 5, 1), in);
  EXPECT_EQ(pvReflowText(in, 5, 0), in);
}

TEST(Reflow, JoinReflowedSkipsNullTexts) {
  const PVWChar* texts[] = {u"first", nullptr, u"third"};
  // The null is skipped together with its separator, so one newline stands between the texts, not
  // two.
  EXPECT_EQ(narrow(pvJoinReflowed(3, texts)), "first\nthird");
}

TEST(PositionalFormat, ReordersArguments) {
  std::u16string out;
  EXPECT_EQ(pvFormatPositionalV(out, u"%2$s and %1$s", u"a", u"b"), 7);
  EXPECT_EQ(out, u"b and a");
  // The result counts the characters without the terminator: 5 + 1 + 4 + 1 + 4 + 1 + 4 = 20.
  EXPECT_EQ(pvFormatPositionalV(out, u"%1$5d|%2$-4s|%3$.2f|100%%", 42, u"x", 2.5), 20);
  EXPECT_EQ(out, u"   42|x   |2.50|100%");
}

TEST(PositionalFormat, RejectsBadFormats) {
  std::u16string out;
  const struct {
    const char16_t* format;
  } bad[] = {
      {u"%1$s %3$s"},  // position 2 unused
      {u"%1$i"},       // letter not accepted
      {u"%s"},         // no position
      {u"%1$"},        // no letter
      {u"%1$s%2$s%3$s%4$s%5$s%6$s%7$s%8$s%9$s%1$s"},  // ten conversions
  };
  // The nine arguments are the same for each row and more than enough, so a refusal can only come
  // from the format.
  for (const auto& c : bad)
    EXPECT_EQ(pvFormatPositionalV(out, c.format, u"a", u"b", u"c", u"d", u"e", u"f", u"g", u"h", u"i"), -1)
        << pvToUtf8(c.format);
  EXPECT_EQ(pvFormatPositionalV(out, u"%1$d", u"not a number"), -1);
  EXPECT_EQ(pvFormatPositionalV(out, u"%2$s", u"a"), -1);  // missing argument
  // There is no conversion in this format, so its length is the only reason for the refusal.
  const std::u16string tooLong(600, u'x');
  EXPECT_EQ(pvFormatPositionalV(out, tooLong.c_str()), -1);
}

TEST(MessageFormat, FillsNumberedInserts) {
  // The part between exclamation marks is a printf-like specification: 7 with "04d" becomes
  // "0007".
  PVWChar* block = pvFormatMessageAlloc(u"%2 then %1!04d!%%", 7, u"two");
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(narrow(block), "two then 0007%");
  pvFree(block);
  EXPECT_EQ(pvFormatMessageAlloc(u"%3", u"only one"), nullptr);
}

TEST(MessageFormat, FixedBuffersAreCutToFit) {
  std::array<PVWChar, 16> buffer;
  // The given size of 5 rules, not the 16 units of the array: two newlines, "re" and the
  // terminator.
  pvFormatMessageText(buffer, 5, 4930, u"remedy", u"", u"");  // "%2\n\n%1\n\n%3"
  EXPECT_EQ(narrow(buffer.data()), "\n\nre");

  pvFormatString(buffer, u"%1%2", u"0123456789", u"abcdefghij");
  EXPECT_EQ(narrow(buffer.data()), "0123456789abcde");  // 15 characters and the terminator

  // A failed format leaves an empty text, not the one from the call before.
  pvFormatString(buffer, u"%5", u"missing");
  EXPECT_EQ(buffer[0], 0);

  std::array<PVWChar, 8> small;
  pvFormatMessageInto(small, 100, u"%1", PVFormatArgs{});
  EXPECT_EQ(small[0], 0);
}

TEST(MessageFormat, FormatsIntoAString) {
  std::u16string out;
  pvFormatMessageString(out, 4930, u"R", u"D", u"C");
  EXPECT_EQ(out, u"D\n\nR\n\nC");
}

TEST(ErrnoText, IsWidenedAndBounded) {
  EXPECT_EQ(narrow(pvErrnoText("No such file")), "No such file");
  const std::string longText(400, 'e');
  EXPECT_EQ(text(pvErrnoText(longText.c_str())).size(), 256u);
}
