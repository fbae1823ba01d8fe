// What a drag of the selection offers other programs, and the enumerator
// they walk its formats with.
#include <gtest/gtest.h>

#include "engine/clipboard/pvdragoffer.h"

#include <string>
#include <vector>

namespace {

using Result = PVFormatEnumerator::Result;

// Checks what PVDragOffer gives a drag target for a text and an optional file, and how
// PVFormatEnumerator walks a list of formats with a position of its own. The offer hands out its
// data as bytes; a refused call leaves the enumerator where it was.
TEST(DragOfferTest, TheFileListComesFirstOnlyWhenTheDragCarriesAFile) {
  EXPECT_EQ(PVDragOffer(u"text").Formats(), (std::vector<std::u16string>{kUnicodeTextFormat, kTextFormat}));
  const PVDragOffer withFile(u"text", u"/tmp/my picture.png");
  EXPECT_EQ(withFile.Formats(),
            (std::vector<std::u16string>{kFileListFormat, kUnicodeTextFormat, kTextFormat}));
  EXPECT_EQ(*withFile.GetData(kFileListFormat), "file:///tmp/my%20picture.png\r\n");
  EXPECT_EQ(PVDragOffer(u"text").QueryGetData(kFileListFormat), PVDragOffer::Answer::kBadFormat);
}

TEST(DragOfferTest, TextIsGivenInUnicodeAndInEightBitsWithQuestionMarks) {
  const PVDragOffer offer(u"caf\u00e9 \u65e5");
  EXPECT_EQ(*offer.GetData(kUnicodeTextFormat), "caf\xc3\xa9 \xe6\x97\xa5");
  // U+00E9 fits in one byte, e9; U+65E5 does not and becomes a question mark.
  EXPECT_EQ(*offer.GetData(kTextFormat), "caf\xe9 ?");
  EXPECT_EQ(offer.QueryGetData(kTextFormat, false), PVDragOffer::Answer::kBadAspect);
  EXPECT_EQ(offer.QueryGetData(u"image/png"), PVDragOffer::Answer::kBadFormat);
  EXPECT_FALSE(offer.GetData(u"image/png"));
  EXPECT_FALSE(PVDragOffer(u"").GetData(kUnicodeTextFormat));  // no drag text, no data
}

TEST(DragOfferTest, OnlyFormatsToReadAreEnumerated) {
  const PVDragOffer offer(u"text");
  EXPECT_EQ(offer.EnumFormats(false), nullptr);
  ASSERT_NE(offer.EnumFormats(true), nullptr);
}

TEST(FormatEnumeratorTest, NextCopiesUpToTheEndAndCountsWhatItCopied) {
  PVFormatEnumerator formats({u"a", u"b", u"c"});
  std::u16string out[4];
  // 99 is no possible count here, so the 2 expected below must have been written by Next.
  std::size_t fetched = 99;
  EXPECT_EQ(formats.Next(2, out, &fetched), Result::kOk);
  EXPECT_EQ(fetched, 2u);
  EXPECT_EQ(out[1], u"b");
  EXPECT_EQ(formats.Next(4, out, &fetched), Result::kOk);  // fewer than asked
  EXPECT_EQ(fetched, 1u);
  EXPECT_EQ(out[0], u"c");
  EXPECT_EQ(formats.Next(1, out, &fetched), Result::kFalse);  // at the end

  formats.Reset();
  EXPECT_EQ(formats.Next(2, out, nullptr), Result::kNoCounter);
  EXPECT_EQ(formats.Next(1, nullptr, &fetched), Result::kFalse);
  EXPECT_EQ(formats.Next(1, out, nullptr), Result::kOk);  // one needs no counter
  // Reading the first format shows that the two refused calls after Reset did not move the
  // position.
  EXPECT_EQ(out[0], u"a");
  EXPECT_EQ(PVFormatEnumerator({}).Next(1, out, &fetched), Result::kFalse);
}

TEST(FormatEnumeratorTest, SkipToExactlyTheEndIsRefusedAndDoesNotMove) {
  PVFormatEnumerator formats({u"a", u"b", u"c"});
  EXPECT_EQ(formats.Skip(3), Result::kFalse);
  EXPECT_EQ(formats.Position(), 0u);
  EXPECT_EQ(formats.Skip(2), Result::kOk);
  EXPECT_EQ(formats.Position(), 2u);
  // From 2, one more would be 3, the end, so it is refused. Skip reaches the last format at most;
  // it takes Next to go past it.
  EXPECT_EQ(formats.Skip(1), Result::kFalse);

  auto copy = formats.Clone();
  EXPECT_EQ(copy->Position(), 2u);
  std::u16string out;
  std::size_t fetched = 0;
  ASSERT_EQ(copy->Next(1, &out, &fetched), Result::kOk);
  EXPECT_EQ(out, u"c");
  EXPECT_EQ(formats.Position(), 2u);  // the copy walks on its own
}

}  // namespace
