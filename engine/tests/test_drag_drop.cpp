// Drag effects, auto-scrolling near the edges and the drop macros' formats.
#include <gtest/gtest.h>

#include "engine/clipboard/pvdragdrop.h"

namespace {

// Pins down three parts of a drag with plain values and no window: which effect a drop has, when
// the edges of the view scroll, and which macro a dropped format leads to.
TEST(DragDropTest, EffectsFollowTheKeysAndTheSource) {
  const unsigned all = kDropCopy | kDropMove | kDropLink;
  EXPECT_EQ(pvDragEffect(false, all, false), unsigned(kDropMove));
  EXPECT_EQ(pvDragEffect(true, all, false), unsigned(kDropCopy));
  EXPECT_EQ(pvDragEffect(false, kDropCopy, false), unsigned(kDropCopy));
  EXPECT_EQ(pvDragEffect(false, kDropLink, false), unsigned(kDropLink));
  EXPECT_EQ(pvDragEffect(false, kDropMove | kDropLink, true), unsigned(kDropCopy));  // an image link copies
  // Copy is asked for but the source allows only a move: the answer is no drop, not a move.
  EXPECT_EQ(pvDragEffect(true, kDropMove, false), unsigned(kDropNone));
}

TEST(DragDropTest, TenPixelsBelowTheTopScrollsUpEveryFiftyMilliseconds) {
  const PVScrollZones zones = pvScrollZonesAt(300, 10, 640, 480, PVAutoScroll::kDefaultInset);
  EXPECT_EQ(zones.vertical, 1);
  EXPECT_EQ(zones.horizontal, 0);
  // The zone ends just before the inset: with 11, y = 10 is inside and y = 11 is not.
  EXPECT_EQ(pvScrollZonesAt(300, 11, 640, 480, 11).vertical, 0);
  EXPECT_EQ(pvScrollZonesAt(635, 470, 640, 480, 11).horizontal, 4);
  EXPECT_EQ(pvScrollZonesAt(635, 470, 640, 480, 11).vertical, 2);
  EXPECT_FALSE(pvScrollZonesAt(-1, 10, 640, 480, 11).Any());

  PVAutoScroll scroll;
  EXPECT_FALSE(scroll.Update(zones, 1000));  // entering starts the timer
  // The wait must be longer than 50: 1050 is exactly 50 after the start and gives nothing, 1051
  // scrolls. The next wait counts from there, so 1090 is too early and 1102, 51 later, scrolls.
  EXPECT_FALSE(scroll.Update(zones, 1050));
  EXPECT_TRUE(scroll.Update(zones, 1051));
  EXPECT_FALSE(scroll.Update(zones, 1090));
  EXPECT_TRUE(scroll.Update(zones, 1102));
  EXPECT_FALSE(scroll.Update(PVScrollZones{}, 1200));
  EXPECT_FALSE(scroll.Update(zones, 1300));  // starts again
}

TEST(DragDropTest, TheEditorsFormatsComeBeforeTheDefaultOnes) {
  const std::vector<PVDropFormat> editor{{u"application/x-part", u"Part"}};
  const std::vector<PVDropFormat> defaults{{u"text/uri-list", u"Files"}, {u"application/x-part", u"Other"}};
  auto offersBoth = [](std::u16string_view type) { return type == u"text/uri-list" || type == u"application/x-part"; };
  // Both types are offered and the default list has its own name for x-part, yet the editor's name
  // wins.
  EXPECT_EQ(pvFindDropFormat(editor, defaults, offersBoth)->name, u"Part");
  auto offersFiles = [](std::u16string_view type) { return type == u"text/uri-list"; };
  EXPECT_EQ(pvDropMacroName(pvFindDropFormat(editor, defaults, offersFiles)->name), u"On_Drop_Files");
  EXPECT_EQ(pvDragOverMacroName(u"Part"), u"On_Drag_Over_Part");
  EXPECT_FALSE(pvFindDropFormat(editor, defaults, [](std::u16string_view) { return false; }));
}

}  // namespace
