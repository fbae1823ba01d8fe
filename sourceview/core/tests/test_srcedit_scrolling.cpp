/*
 * Checks the row arithmetic behind paging, scrolling, the wheel, clicks and resizing, with plain
 * numbers and no window or buffer. Rows are counted from 1, and a view gives the top row, the
 * caret row, the number of rows and the rows on a page, in that order.
 */
#include "sourceview/core/srceditcoreresults.h"
#include "sourceview/core/srceditscrolling.h"

#include <gtest/gtest.h>

namespace {

// A page moves by its rows less one, at least 1, and caret and top shift together. Going up the
// top row sets the limit: from top 2 only one row is left, so caret 4 goes to 3. Going down the
// caret sets it: 19 of 20 moves one row, and the top goes from 17 to 18.
TEST(SrcEditScrolling, PageMovesTakeTopAndCaretByTheSameRows) {
  struct Case {
    const char* what;
    bool up;
    SrcEditRowView before;
    int result;
    PVInt32 topRow, caretRow;
  } cases[] = {
      {"up with the top at the start moves nothing", true, {1, 5, 20, 4}, kSrcEditOk, 1, 5},
      {"up by page rows - 1", true, {10, 12, 20, 4}, kSrcEditOk, 7, 9},
      {"up as far as the top can go", true, {2, 4, 20, 4}, kSrcEditOk, 1, 3},
      {"up on the first row", true, {1, 1, 20, 4}, kSrcEditAtFirstRow, 1, 1},
      {"down by page rows - 1", false, {1, 2, 20, 4}, kSrcEditOk, 4, 5},
      {"down as far as the caret can go", false, {17, 19, 20, 4}, kSrcEditOk, 18, 20},
      {"down on the last row", false, {17, 20, 20, 4}, kSrcEditAtLastRow, 17, 20},
      {"a page of one row still moves one", false, {1, 1, 20, 1}, kSrcEditOk, 2, 2},
  };
  for (const Case& c : cases) {
    SrcEditRowView view = c.before;
    EXPECT_EQ(c.up ? srcEditPageUp(view) : srcEditPageDown(view), c.result) << c.what;
    EXPECT_EQ(view.topRow, c.topRow) << c.what;
    EXPECT_EQ(view.caretRow, c.caretRow) << c.what;
  }
}

// The top never falls below 1. Only with clamping is it held at the last full page, 10 - 4 + 1 =
// 7; otherwise 5 + 20 gives 25, past the last row.
TEST(SrcEditScrolling, ScrolledTopStaysWithinTheText) {
  const SrcEditRowView view{5, 5, 10, 4};
  struct Case {
    PVInt32 n;
    bool clamp;
    PVInt32 top;
  } cases[] = {{-10, false, 1}, {3, false, 8}, {3, true, 7}, {20, false, 25}, {20, true, 7}, {0, true, 5}};
  for (const Case& c : cases) EXPECT_EQ(srcEditScrolledTop(view, c.n, c.clamp), c.top) << c.n << ' ' << c.clamp;
  EXPECT_EQ(srcEditScrolledTop({1, 1, 2, 4}, 1, true), 1);  // every row fits the page
}

TEST(SrcEditScrolling, TextEndShowsTheLastRowsOfThePage) {
  EXPECT_EQ(srcEditTopShowingLastRow({1, 1, 10, 4}), 7);  // rows 7 to 10 visible
  EXPECT_EQ(srcEditTopShowingLastRow({1, 1, 3, 4}), 1);
  EXPECT_EQ(srcEditPageRows(100, 16), 6);
  EXPECT_EQ(srcEditPageRows(10, 16), 1);
  // A row height of 0 gives one row instead of a division by zero.
  EXPECT_EQ(srcEditPageRows(100, 0), 1);
}

// Rows are -delta * lines / 120, and -1 lines means a page, here 9 rows. In the last case the
// product 214748364700 does not fit 32 bits, and the quotient 1789569705.83 is rounded, not cut.
TEST(SrcEditScrolling, WheelTurnsInRows) {
  struct Case {
    PVInt32 delta, lines, rows;
  } cases[] = {
      {-120, 3, 3}, {120, 3, -3}, {120, 1, -1},  // one row up, not a page
      {-240, 3, 6}, {-40, 3, 1},  {120, -1, -9}, {-120, -1, 9}, {-2147483647, 100, 1789569706},
  };
  for (const Case& c : cases) EXPECT_EQ(srcEditWheelRows(c.delta, c.lines, 9), c.rows) << c.delta << ' ' << c.lines;
}

// A click on the cut-off row or below it counts as the last whole row: 70 / 16 gives 4 rows, so
// the highest result is 3. Points above the client give 0.
TEST(SrcEditScrolling, ClicksLandInWholeRows) {
  struct Case {
    PVInt32 y, rows;
  } cases[] = {{0, 0}, {15, 0}, {16, 1}, {63, 3}, {64, 3}, {70, 3}, {-4, 0}};
  // Rows 16 high in a client 70 high: the fifth row (64 to 80) is cut off.
  for (const Case& c : cases) EXPECT_EQ(srcEditRowsDownToPoint(c.y, 16, 70), c.rows) << c.y;
  EXPECT_EQ(srcEditRowsDownToPoint(5, 16, 10), 0);  // a client lower than one row still has its row
}

TEST(SrcEditScrolling, HorizontalClampAndResize) {
  EXPECT_EQ(srcEditClampScrollX(-5, 300), 0);
  EXPECT_EQ(srcEditClampScrollX(500, 300), 300);
  EXPECT_EQ(srcEditClampScrollX(120, 300), 120);
  // A new layout is needed once the width changes by a full 8 in either direction; 7 is still
  // ignored.
  EXPECT_FALSE(srcEditResizeNeedsLayout(400, 407, 8));
  EXPECT_FALSE(srcEditResizeNeedsLayout(400, 393, 8));
  EXPECT_TRUE(srcEditResizeNeedsLayout(400, 408, 8));
  EXPECT_TRUE(srcEditResizeNeedsLayout(400, 392, 8));
}

}  // namespace
