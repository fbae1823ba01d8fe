/*
 * Checks how captions lose their & markers, how the marked character is underlined and how button
 * frames are painted. Drawing goes to a recording surface that keeps its calls as text, so the
 * tests compare strings, and the order of the calls matters.
 */
#include "forms/framework/draw/larkdrawhelpers.h"
#include "forms/framework/draw/larkrecordingdc.h"

#include <gtest/gtest.h>

namespace {

TEST(DrawHelpers, StrippingMnemonics) {
  struct Case {
    const char* caption;
    const char* plain;
    int marked;
  };
  // The mark is an index into the stripped text: in "&&&Open" the first two become one &, and the
  // third marks the O, now at 1.
  const Case cases[] = {
      {"&File", "File", 0},      {"Save &As", "Save As", 5}, {"Fish && Chips", "Fish & Chips", -1},
      {"&&&Open", "&Open", 1},   {"End&", "End", -1},         {"", "", -1},
      {"&a&b", "ab", 0},  // the first marker counts
  };
  for (const Case& c : cases) {
    std::string text = c.caption;
    EXPECT_EQ(LarkStripMnemonic(text), c.marked) << c.caption;
    EXPECT_EQ(text, c.plain);
  }
}

TEST(DrawHelpers, TheMarkedCharacterIsUnderlined) {
  LarkRecordingDC dc;
  // Five characters precede the A, so the line starts at 10 + 5 * 6 = 40, at height 20 + 13 - 1 =
  // 32.
  LarkTextOutMnemonic(dc, 10, 20, 0, nullptr, "Save &As");
  // The recording surface measures 6 units a character, 13 a line.
  EXPECT_EQ(dc.calls, (std::vector<std::string>{"TextOut 10,20 0 Save As", "MoveTo 40,32", "LineTo 46,32"}));
  dc.calls.clear();
  LarkTextOutMnemonic(dc, 0, 0, 0, nullptr, "Plain");
  EXPECT_EQ(dc.calls.size(), 1u);
}

TEST(DrawHelpers, AButtonFrame) {
  LarkRecordingDC dc;
  LarkDrawButtonFrame(dc, {0, 0, 20, 10}, kLarkFrameOutline, 1, 1);
  ASSERT_GE(dc.calls.size(), 6u);
  EXPECT_EQ(dc.calls[0], "FrameRect 0,0,20,10 0") << "the outline in the button-text colour";
  EXPECT_EQ(dc.calls[1], "FillRect 1,1,19,9 12632256") << "the face inside it";
  EXPECT_EQ(dc.calls[2], "FillRect 1,1,19,2 16777215") << "lit from the top";
  LarkRecordingDC pressed;
  // Without the outline flag the frame starts at the outer edge, at 0 and not 1.
  LarkDrawButtonFrame(pressed, {0, 0, 20, 10}, kLarkFramePressed, 1, 1);
  EXPECT_EQ(pressed.calls[1], "FillRect 0,0,20,1 8421504") << "sunken: the shadow on top";
}

}  // namespace
