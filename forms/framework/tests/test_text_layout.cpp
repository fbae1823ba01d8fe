// The one text layout every surface writes with: where lines break and where
// each line and the block go in the rectangle.
#include "forms/framework/draw/larkrecordingdc.h"
#include "forms/framework/draw/larktextlayout.h"
#include "forms/framework/tests/textbreakcases.h"

#include <gtest/gtest.h>

namespace {

TEST(TextLayout, BreaksAtBlanksAndAtEveryKindOfLineEnd) {
  LarkRecordingDC dc;  // 6 units a character, 13 a line
  for (const TextBreakCase& c : TextBreakCases())
    EXPECT_EQ(LarkBreakText(dc, c.text, TextBreakWidth(dc, c), false), c.lines) << c.text;
}

TEST(TextLayout, OneLineKeepsEverythingOnIt) {
  LarkRecordingDC dc;
  EXPECT_EQ(LarkBreakText(dc, "a\r\nb c", 6, true), std::vector<std::string>{"a  b c"});
  EXPECT_EQ(LarkBreakText(dc, "a b\nc", 0, false), (std::vector<std::string>{"a b", "c"})) << "no width: line ends only";
}

TEST(TextLayout, PlacesEachLineByTheAlignmentAndOneLineByTheVerticalFlags) {
  LarkRecordingDC dc;
  const LarkRect rect{10, 20, 70, 80};  // 60 wide: "one two" (42) fits, "one two three" does not
  struct Case {
    PVUInt32 flags;
    std::vector<LarkPoint> starts;
  };
  const Case cases[] = {
      {kLarkTextWordBreak, {{10, 20}, {10, 33}}},
      {kLarkTextWordBreak | kLarkTextCenter, {{19, 20}, {25, 33}}},
      {kLarkTextWordBreak | kLarkTextRight, {{28, 20}, {40, 33}}},
      {kLarkTextWordBreak | kLarkTextVCenter, {{10, 20}, {10, 33}}},  // lines always from the top
      {kLarkTextWordBreak | kLarkTextBottom, {{10, 20}, {10, 33}}},
      {kLarkTextSingleLine | kLarkTextVCenter, {{10, 43}}},
      {kLarkTextSingleLine | kLarkTextBottom | kLarkTextRight, {{-8, 67}}},
      {kLarkTextCenter, {{1, 20}}},  // without word breaks one line, wider than the rectangle
  };
  for (const Case& c : cases) {
    const LarkTextLayout layout = LarkLayoutText(dc, "one two three", rect, c.flags);
    ASSERT_EQ(layout.lines.size(), c.starts.size()) << c.flags;
    for (std::size_t i = 0; i < c.starts.size(); ++i) EXPECT_EQ(layout.lines[i].at, c.starts[i]) << c.flags << " " << i;
  }
}

TEST(TextLayout, MeasuringGivesTheWidestLineAndEveryLinesHeightFromTheTopLeft) {
  LarkRecordingDC dc;
  LarkRect rect{10, 20, 70, 80};
  EXPECT_EQ(dc.DrawText(rect, "one two three", kLarkTextWordBreak | kLarkTextCenter | kLarkTextCalcRect), 26);
  EXPECT_EQ(rect, (LarkRect{10, 20, 52, 46}));
  LarkRect empty{0, 0, 50, 50};
  EXPECT_EQ(dc.DrawText(empty, "", kLarkTextWordBreak | kLarkTextCalcRect), 0);
  EXPECT_EQ(empty, (LarkRect{0, 0, 0, 0}));
}

}  // namespace

namespace {

TEST(TextLayout, AmpersandsMarkTheUnderlinedCharacterUnlessNoPrefix) {
  LarkRecordingDC dc;
  const LarkRect rect{0, 0, 200, 100};
  const LarkTextLayout marked = LarkLayoutText(dc, "Fish && &Chips", rect, 0);
  ASSERT_EQ(marked.lines.size(), 1u);
  EXPECT_EQ(marked.lines[0].text, "Fish & Chips");
  EXPECT_EQ(marked.lines[0].underline, 7);
  EXPECT_EQ(marked.lines[0].width, 72) << "measured without the markers";
  const LarkTextLayout second = LarkLayoutText(dc, "one two &three", {0, 0, 48, 100}, kLarkTextWordBreak);
  ASSERT_EQ(second.lines.size(), 2u);
  EXPECT_EQ(second.lines[0].underline, -1);
  EXPECT_EQ(second.lines[1].underline, 0) << "the mark on the line it fell on";
  const LarkTextLayout plain = LarkLayoutText(dc, "Fish && &Chips", rect, kLarkTextNoPrefix);
  EXPECT_EQ(plain.lines[0].text, "Fish && &Chips");
  EXPECT_EQ(plain.lines[0].underline, -1);
}

}  // namespace
