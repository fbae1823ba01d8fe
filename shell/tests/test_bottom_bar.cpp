/*
 * Checks the arithmetic that places the controls at the edges of a view, and a few helpers around
 * it: the tracker's limits, the context line's width and text, and the name of a new style sheet.
 * The layout functions turn a PVBottomBarInput into rectangles, so no window is needed. barOf()
 * gives both layouts the same view, and the tests vary the split box, the buttons and the context
 * line.
 */
#include "shell/views/pvbottombar.h"
#include "shell/views/pvcontextline.h"
#include "shell/views/pvstylesheetname.h"

#include "base/tests/temp_folder.h"

#include <gtest/gtest.h>

namespace {

// The view is 600 by 400 with bars of 16, so the corner where both scroll bars end lies at x 584
// and y 384, numbers that recur in the tests below.
PVBottomBarInput barOf(bool splitBox, std::array<bool, 4> buttons, bool context) {
  PVBottomBarInput in;
  in.right = 600;
  in.bottom = 400;
  in.barHeight = 16;
  in.vScrollWidth = 16;
  in.splitBox = splitBox;
  in.buttons = buttons;
  in.contextAllowed = context;
  in.contextWidth = 300;
  return in;
}

TEST(BottomBar, ControlsRunLeftToRightAndTheScrollBarStartsWhereTheyEnd) {
  const PVBottomBarLayout out = pvLayoutBottomBar(barOf(true, {true, false, true, true}, true));
  // The x values are a running sum: split box 0 to 7, first button to 23, the hidden second one
  // takes no room, the third to 39, the fourth to 55, context line to 355, tracker to 360, and the
  // scroll bar gets the rest up to 584.
  EXPECT_EQ(out.splitBox.x, 0);
  EXPECT_EQ(out.splitBox.width, 7);
  EXPECT_EQ(out.buttons[0].x, 7);
  EXPECT_FALSE(out.buttonShown[1]);
  EXPECT_EQ(out.buttons[2].x, 23);
  EXPECT_EQ(out.buttons[3].x, 39);
  EXPECT_EQ(out.contextLine.x, 55);
  EXPECT_EQ(out.contextLine.width, 300);
  EXPECT_EQ(out.tracker.x, 355);
  // Twenty pixels inside the slot that runs from 55 to 584: 55 + 20 = 75 and 584 - 20 = 564.
  EXPECT_EQ(out.trackerLeftLimit, 75);
  EXPECT_EQ(out.trackerRightLimit, 564);
  EXPECT_EQ(out.hScroll.x, 360);
  EXPECT_EQ(out.hScroll.Right(), 584);
  EXPECT_EQ(out.hScroll.y, 384);
  // The browse strip starts where the buttons end and covers the context line's place as well.
  EXPECT_EQ(out.browseStrip.x, 55);
  EXPECT_EQ(out.browseStrip.Right(), 584);
  EXPECT_EQ(out.filler.x, 584);
  EXPECT_EQ(out.vScroll.height, 384);
  EXPECT_EQ(out.content.width, 584);
  EXPECT_EQ(out.content.height, 384);
}

TEST(BottomBar, WithoutButtonsAndContextTheScrollBarStartsAtTheSplitBoxOrTheEdge) {
  struct Case {
    bool splitBox;
    int barLeft;
  } cases[] = {{true, 7}, {false, 0}};
  for (const Case& c : cases) {
    const PVBottomBarLayout out = pvLayoutBottomBar(barOf(c.splitBox, {}, false));
    // Without a context line there is no tracker either, so the bar starts right at 7 or 0 and not
    // five pixels later.
    EXPECT_EQ(out.hScroll.x, c.barLeft);
    EXPECT_FALSE(out.contextShown);
    EXPECT_EQ(out.browseStrip.x, c.barLeft);
  }
}

// The structure view: bars along the bottom and right, the split box in the
// corner's right end while the main pane is collapsed.
TEST(BottomBar, TheStructureViewsBarsFrameItsDisplayAndTheSplitBoxTakesTheCornersEnd) {
  struct Case {
    bool splitBox;
    // The corner is 16 wide; the split box takes 7 of it and leaves 9 for the filler.
    int fillerWidth;
  } cases[] = {{false, 16}, {true, 9}};
  for (const Case& c : cases) {
    const PVBottomBarLayout out = pvLayoutViewControls(barOf(c.splitBox, {}, false));
    EXPECT_EQ(out.splitBoxShown, c.splitBox);
    if (c.splitBox) {
      EXPECT_EQ(out.splitBox.x, 593);
      EXPECT_EQ(out.splitBox.Right(), 600);
      EXPECT_EQ(out.splitBox.y, 384);
    }
    EXPECT_EQ(out.filler.x, 584);
    EXPECT_EQ(out.filler.width, c.fillerWidth);
    EXPECT_EQ(out.hScroll.x, 0);
    EXPECT_EQ(out.hScroll.Right(), 584);
    EXPECT_EQ(out.hScroll.y, 384);
    EXPECT_EQ(out.vScroll.x, 584);
    EXPECT_EQ(out.vScroll.y, 0);
    EXPECT_EQ(out.vScroll.height, 384);
    EXPECT_EQ(out.content.width, 584);
    EXPECT_EQ(out.content.height, 384);
  }
  // A view smaller than its bars gives the display no room, never less.
  PVBottomBarInput tiny = barOf(true, {}, false);
  tiny.right = 10;
  // 10 - 16 would give -6 for the display's width and height; both stop at zero.
  tiny.bottom = 10;
  const PVBottomBarLayout out = pvLayoutViewControls(tiny);
  EXPECT_EQ(out.content.width, 0);
  EXPECT_EQ(out.content.height, 0);
  EXPECT_EQ(out.filler.width, 9);
}

TEST(BottomBar, TheTrackerStaysTwentyPixelsFromItsSlotsEnds) {
  // The limits passed in are already the inset ones, so the clamp adds no margin of its own.
  EXPECT_EQ(pvClampTracker(10, 75, 564), 75);
  EXPECT_EQ(pvClampTracker(590, 75, 564), 564);
  EXPECT_EQ(pvClampTracker(200, 75, 564), 200);
}

TEST(BottomBar, TheContextLineKeepsItsShareOfTheWidth) {
  PVContextLineWidth width;
  EXPECT_EQ(width.GetWidth(600), 300);
  // 150 of 600 is stored as a quarter, so a view of 1200 gives 300.
  width.SetWidth(150, 600);
  EXPECT_EQ(width.GetWidth(1200), 300);
  // A width of zero and a total of zero are both ignored: the quarter stays, and no division by
  // zero can spoil it.
  width.SetWidth(0, 600);
  width.SetWidth(100, 0);
  EXPECT_EQ(width.GetWidth(1200), 300);
}

TEST(BottomBar, ALongContextTextShowsItsEnd) {
  auto measure = [](std::u16string_view text) { return int(text.size()) * 10; };
  // At ten pixels a character the kept end measures 100; one more character would measure exactly
  // 110 and is not taken.
  EXPECT_EQ(pvFitContextText(u"book > chapter > para", 110, measure), u"ter > para");
  EXPECT_EQ(pvFitContextText(u"book", 110, measure), u"book");
  // Not even one character fits into 5 pixels, so nothing is shown.
  EXPECT_EQ(pvFitContextText(u"book", 5, measure), u"");
}

TEST(StyleSheetName, NewSheetsAreNamedAfterTheFilesInTheDocumentsFolder) {
  TempFolder folder;
  EXPECT_EQ(pvNewStyleSheetName(pvFromUtf8(folder.Path())), u"Untitled.css");
  folder.Write("Untitled.css", "p {}");
  folder.Write("Untitled1.css", "p {}");
  // The plain name comes first and numbering starts at 1; both are taken here, which leaves 2.
  EXPECT_EQ(pvNewStyleSheetName(pvFromUtf8(folder.Path())), u"Untitled2.css");
  EXPECT_EQ(pvNewStyleSheetName(u""), u"Untitled.css");
}

}  // namespace
