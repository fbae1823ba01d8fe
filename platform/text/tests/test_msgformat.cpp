/*
 * Checks the expansion of numbered inserts, its line-width handling and the UTF conversions by
 * comparing whole results. The helper turns a failed call into "<failed>", so success and failure
 * are tested with the same comparison.
 */
#include "platform/text/pvmsgformat.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
std::string format(std::u16string_view text, std::vector<PVFormatArg> args, unsigned width = 0) {
  std::u16string out;
  if (!pvFormatInserts(out, text, args, width)) return "<failed>";
  return pvToUtf8(out);
}
}  // namespace

TEST(MessageInserts, NumberedInsertsAndEscapes) {
  // Inserts may come in any order and be used again; !5d! pads the 7 to five columns.
  EXPECT_EQ(format(u"%2, %1!d!, %1!5d!", {7, u"b"}), "b, 7,     7");
  EXPECT_EQ(format(u"100%% %. %! a%tb%n", {}), "100% . ! a\tb\n");
  EXPECT_EQ(format(u"kept%0dropped", {}), "kept");
  // Both digits belong to the number: this is insert ten, not insert one followed by "0".
  EXPECT_EQ(format(u"%10", {1, 2, 3, 4, 5, 6, 7, 8, 9, u"ten"}), "ten");
}

TEST(MessageInserts, ErrorsFail) {
  EXPECT_EQ(format(u"%2", {u"one"}), "<failed>");
  EXPECT_EQ(format(u"%1!d", {1}), "<failed>");
  EXPECT_EQ(format(u"%1!d!", {u"text"}), "<failed>");
}

TEST(MessageInserts, LineWidths) {
  EXPECT_EQ(format(u"a\nb", {}, 0), "a\nb");
  // With this width a line feed in the text becomes a blank, while %n still breaks the line.
  EXPECT_EQ(format(u"a\nb%nc", {}, 0xFF), "a b\nc");
  EXPECT_EQ(format(u"one two three", {}, 7), "one two\nthree");
}

TEST(Utf, RoundTripsAndReplacesIllFormedInput) {
  const std::u16string text = u"a\u00e9\u4e2d\U0001F600";
  EXPECT_EQ(pvFromUtf8(pvToUtf8(text)), text);
  EXPECT_EQ(pvToUtf8(text), "a\xc3\xa9\xe4\xb8\xad\xf0\x9f\x98\x80");
  // The literal is split so that "a" is not read as a further hex digit of \xff. The C3 at the end
  // lacks its second byte.
  EXPECT_EQ(pvFromUtf8("\xff" "a\xc3"), u"\ufffda\ufffd");
  EXPECT_EQ(pvToUtf8(std::u16string(1, char16_t(0xD800))), "\xef\xbf\xbd");
  EXPECT_EQ(pvFromUtf8("\xed\xa0\x80"), u"\ufffd");  // an encoded surrogate
}
