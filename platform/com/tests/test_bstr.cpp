/*
 * Checks the string functions on embedded zeros, null input and a length too large to allocate.
 */
#include "platform/com/pvbstr.h"

#include <gtest/gtest.h>

TEST(Bstr, LengthIsKeptBeforeTheTextAndCountsEmbeddedZeros) {
  const char16_t text[] = {u'a', 0, u'b', u'\u00e9'};
  BSTR s = SysAllocStringLen(text, 4);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(SysStringLen(s), 4u);
  // Four characters of two bytes each make 8; the terminator is not counted.
  EXPECT_EQ(SysStringByteLen(s), 8u);
  EXPECT_EQ(s[1], 0);
  EXPECT_EQ(s[4], 0) << "terminated after the last character";
  EXPECT_EQ(pvBstrView(s), std::u16string_view(text, 4));
  SysFreeString(s);
}

TEST(Bstr, SysAllocStringStopsAtTheFirstZero) {
  BSTR s = SysAllocString(u"caf\u00e9");
  EXPECT_EQ(SysStringLen(s), 4u);
  SysFreeString(s);
}

TEST(Bstr, NullIsTheEmptyString) {
  EXPECT_EQ(SysAllocString(nullptr), nullptr);
  EXPECT_EQ(SysStringLen(nullptr), 0u);
  EXPECT_TRUE(pvBstrView(nullptr).empty());
  SysFreeString(nullptr);
  // A null text with a length still allocates, unlike SysAllocString(nullptr).
  BSTR zeros = SysAllocStringLen(nullptr, 3);
  ASSERT_NE(zeros, nullptr);
  EXPECT_EQ(SysStringLen(zeros), 3u);
  EXPECT_EQ(zeros[0], 0);
  SysFreeString(zeros);
}

TEST(Bstr, ALengthBeyondTheFourByteCountFails) {
  // 0x7FFFFFFF characters take 0xFFFFFFFE bytes, and a two-byte terminator brings that to 2^32,
  // one more than 32 bits can hold.
  EXPECT_EQ(SysAllocStringLen(nullptr, 0x7FFFFFFF), nullptr);
}
