/*
 * Checks the small text and window helpers on fixed inputs, mostly at their limits. Each test
 * stands alone and shares no state with the others. The expected values pin down rounding,
 * terminators and what happens when the input does not fit.
 */
#include "engine/host/pvengineutils.h"
#include "engine/host/pvwindowplacement.h"

#include <gtest/gtest.h>

namespace {

TEST(EngineUtils, ShortensLongPathsAtABackslash) {
  const std::u16string path = u"C:\\Program Files\\Quenta4\\Rules\\docbook\\ab.dtd";  // 45 characters
  ASSERT_EQ(path.size(), 45u);
  // Keeping "\Quenta4" as well would give 27 + 8 = 35 characters, over the limit of 30.
  const std::u16string shortened = pvShortenPathForDisplay(path, 30);
  EXPECT_EQ(shortened, u"C:\\...\\Rules\\docbook\\ab.dtd");
  EXPECT_LE(shortened.size(), 30u);
  EXPECT_EQ(pvShortenPathForDisplay(u"/a/b", 30), u"/a/b");
  // The dots take 3 of the 8 characters, which leaves 5 for the tail.
  EXPECT_EQ(pvShortenPathForDisplay(u"abcdefghij", 8), u"...fghij");  // no backslash: all of the tail
  EXPECT_EQ(pvShortenPathForDisplay(u"abcdefghij", 2), u"...");
}

TEST(EngineUtils, SplitsAListIntoAtMostSixtyThreePieces) {
  std::u16string text;
  for (int i = 0; i < 70; ++i) text += (i ? u"," : u"") + std::u16string(1, static_cast<char16_t>(u'A' + i % 26));
  std::array<PVWChar*, kSplitListSlots> slots{};
  pvSplitList(slots, text.data(), u',');
  EXPECT_EQ(std::u16string(slots[0]), u"A");
  EXPECT_EQ(std::u16string(slots[62]), std::u16string(1, static_cast<char16_t>(u'A' + 62 % 26)));
  // Seventy pieces go in; slots 0 to 62 are filled and slot 63 stays null as the end mark.
  EXPECT_EQ(slots[63], nullptr);
  std::u16string empty;
  pvSplitList(slots, empty.data(), u',');
  EXPECT_EQ(slots[0], nullptr);
  std::u16string two = u"a,,b";
  pvSplitList(slots, two.data(), u',');
  EXPECT_EQ(std::u16string(slots[1]), u"");
  EXPECT_EQ(std::u16string(slots[2]), u"b");
  EXPECT_EQ(slots[3], nullptr);
}

TEST(EngineUtils, JoinsLinesWithLineFeeds) {
  const PVWChar* lines[] = {u"a", u"", u"b", nullptr};
  EXPECT_EQ(pvJoinLines(lines), u"a\n\nb");
  EXPECT_EQ(pvJoinLines(nullptr), u"");
}

TEST(WindowPlacement, KeepsWindowsOnScreenAndCentresThem) {
  const PVScreenMetrics screen{1024, 740, 20};
  // The window is shifted, not shrunk: right is 1024 - 1 and bottom is 20 + 740 - 1.
  const PVScreenRect moved = pvKeepWindowOnScreen({900, 700, 1100, 800}, screen);
  EXPECT_EQ(moved.right, 1023);
  EXPECT_EQ(moved.bottom, 759);
  EXPECT_EQ(moved.Width(), 200);
  const PVScreenRect inside{10, 10, 110, 60};
  EXPECT_EQ(pvKeepWindowOnScreen(inside, screen).left, 10);
  const PVScreenRect centred = pvCentreWindow({0, 0, 101, 51}, {100, 100, 301, 201}, screen);
  EXPECT_EQ(centred.left, 100 + 100 - 50);
  EXPECT_EQ(centred.top, 100 + 50 - 25);
  // Centring would give 50 - 200 = -150, so both edges stop at 0.
  const PVScreenRect clamped = pvCentreWindow({0, 0, 400, 400}, {0, 0, 100, 100}, screen);
  EXPECT_EQ(clamped.left, 0);
  EXPECT_EQ(clamped.top, 0);
}

}  // namespace
