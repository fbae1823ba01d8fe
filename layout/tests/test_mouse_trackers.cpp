// Resize drags on synthetic points, cell blocks and the choice of a
// press's tracker.
#include "layout/tables/pvcellblock.h"
#include "layout/input/pvinputevent.h"
#include "layout/input/pvresizetrackers.h"
#include "layout/input/pvtrackerchoice.h"

#include <gtest/gtest.h>

namespace {

// Keeps each call in order, so a test can check what a tracker reported and that nothing was
// reported. An empty focus entry means that the band was erased.
struct RecordingSink : PVResizeSink {
  std::vector<std::optional<PVDocRect>> focus;
  std::vector<std::pair<PVInt32, PVInt32>> columns;  // column, width
  std::vector<PVInt32> rows;                         // height
  void ShowFocusRect(const std::optional<PVDocRect>& rect) override { focus.push_back(rect); }
  void ResizeColumn(PVNode*, const PVColumnGeometry&, PVInt32 column, PVInt32 width) override {
    columns.emplace_back(column, width);
  }
  void ResizeRow(PVNode*, PVInt32, PVInt32 height) override { rows.push_back(height); }
};

// A made-up address that must never be dereferenced. The sink ignores the node it is given, and
// the trackers only need it to be non-null.
PVNode* const kTable = reinterpret_cast<PVNode*>(0x10);
// Three columns, each 100 wide. Column i runs from edges[i] to edges[i + 1], so dragging column 0
// moves the edge at 110. The band starts at y 20 and is 60 high.
const PVColumnGeometry kColumns{{10, 110, 210, 310}, 20, 60};

TEST(ColumnResize, DragsTheEdgeWithinItsLimitsAndKeepsSixPixels) {
  struct Case {
    PVInt32 column, releaseX;
    std::vector<std::pair<PVInt32, PVInt32>> expected;
  };
  const Case cases[] = {
      {0, 150, {{0, 140}}},  // wider
      {0, 12, {{0, 6}}},     // no narrower than 6
      {0, 205, {}},          // 5 pixels would remain for the neighbour
      {0, 204, {{0, 194}}},  // 6 remain
      {0, 112, {}},          // within 2 pixels of the edge: unchanged
      {2, 590, {{2, 380}}},  // the last column may grow to the client width and beyond
  };
  // The width is the release x less the column's left edge: 150 - 10 = 140 for column 0, 590 - 210
  // = 380 for column 2. A release at 12 would give 2 and is raised to 6, while one at 205 leaves
  // the neighbour 210 - 205 = 5 and changes nothing.
  for (const Case& c : cases) {
    RecordingSink sink;
    PVColumnResizeTracker tracker(sink, kTable, kColumns, c.column, 600, 400);
    ASSERT_TRUE(tracker.Run(kColumns.edges[c.column + 1], 30));
    tracker.OnMotion(c.releaseX, 30);
    tracker.OnRelease(c.releaseX, 30);
    EXPECT_FALSE(tracker.IsRunning());
    EXPECT_EQ(sink.columns, c.expected) << c.column << " " << c.releaseX;
    // The band is 4 wide and centred on the edge, so for column 0 it starts at 110 - 2 = 108.
    EXPECT_EQ(sink.focus.front(), (PVDocRect{kColumns.edges[c.column + 1] - 2, 20, 4, 60}));
    EXPECT_EQ(sink.focus.back(), std::nullopt);  // erased at the end
  }
}

TEST(ColumnResize, FocusFollowsOnlyInsideTheLimitsAndNarrowLimitsDoNotTrack) {
  RecordingSink sink;
  PVColumnResizeTracker tracker(sink, kTable, kColumns, 1, 600, 400);
  tracker.Run(210, 0);
  tracker.OnMotion(250, 0);
  tracker.OnMotion(320, 0);  // past the next column's right edge
  // The count covers the press and both motions. The third entry is the band at 250 - 2 = 248, and
  // the last is empty because 320 lies past the limit.
  ASSERT_EQ(sink.focus.size(), 4u);
  EXPECT_EQ(sink.focus[2]->left, 248);
  EXPECT_EQ(sink.focus[3], std::nullopt);
  tracker.OnCaptureLost(320, 0);
  EXPECT_TRUE(sink.columns.empty());  // 320 leaves no room for the neighbour

  RecordingSink narrow;
  // Both columns together have 12 pixels. Keeping 6 for each leaves x 6 as the only place for the
  // edge, so there is no range to drag in and Run refuses.
  PVColumnResizeTracker none(narrow, kTable, {{0, 5, 12}, 0, 10}, 0, 600, 400);
  EXPECT_FALSE(none.CanTrack());
  EXPECT_FALSE(none.Run(5, 0));
  // The geometry is the usual one here, so the null table alone makes Run fail.
  EXPECT_FALSE(PVColumnResizeTracker(narrow, nullptr, kColumns, 0, 600, 400).Run(110, 0));
}

TEST(RowResize, ReleasesBeyondTwoPixelsSetTheHeight) {
  RecordingSink sink;
  PVRowResizeTracker tracker(sink, kTable, {100, 10, 300, 1}, 2, 140, 400);
  tracker.Run(50, 140);
  EXPECT_EQ(sink.focus.front(), (PVDocRect{10, 139, 290, 3}));  // the band is at least 3 high
  tracker.OnMotion(50, 180);
  tracker.OnRelease(50, 180);
  // The height is measured from the row's top: 180 - 100 = 80.
  EXPECT_EQ(sink.rows, std::vector<PVInt32>{80});

  RecordingSink still;
  PVRowResizeTracker small(still, kTable, {100, 10, 300, 5}, 2, 140, 400);
  small.Run(50, 140);
  // The pointer moved 142 - 140 = 2 pixels, which still counts as no drag.
  small.OnRelease(50, 142);
  EXPECT_TRUE(still.rows.empty());
}

TEST(CellBlock, CornerToCornerTakesEveryCell) {
  std::vector<PVCellPlace> grid;
  for (PVInt32 r = 0; r < 3; ++r)
    for (PVInt32 c = 0; c < 3; ++c) grid.push_back({r, c});
  // Cells are named by their index in the list, here row * 3 + column, so 0 and 8 are opposite
  // corners. The next check swaps them to show that the order does not matter.
  EXPECT_EQ(pvCellBlock(grid, 0, 8).size(), 9u);
  EXPECT_EQ(pvCellBlock(grid, 8, 0).size(), 9u);
  EXPECT_EQ(pvCellBlock(grid, 4, 5), (std::vector<size_t>{4, 5}));
  // One cell alone is no block, so the result is empty rather than {4}.
  EXPECT_TRUE(pvCellBlock(grid, 4, 4).empty());
  // A cell spanning two columns counts by its first column.
  const std::vector<PVCellPlace> spans{{0, 0}, {0, 1}, {1, 0}, {1, 2}};
  EXPECT_EQ(pvCellBlock(spans, 0, 1), (std::vector<size_t>{0, 1}));
  // The corners (0, 1) and (1, 0) bound rows 0 to 1 and columns 0 to 1. Index 3 starts at column 2
  // and stays out.
  EXPECT_EQ(pvCellBlock(spans, 1, 2), (std::vector<size_t>{0, 1, 2}));
}

TEST(PressChoice, HitKindsAndClicksChooseTheTracker) {
  struct Case {
    PVPressFacts facts;
    PVPressAction expected;
  };
  const auto press = [](PVInt32 kind, PVInt32 clicks = 1) {
    PVPressFacts f;
    f.eventKind = kInputLeftButton, f.hit = true, f.hitKind = kind, f.clicks = clicks;
    return f;
  };
  PVPressFacts shift;
  shift.eventKind = kInputShiftPress;
  PVPressFacts right;
  right.eventKind = kInputRightPress;
  // Kind 0 with a hit starts the selection tracker, so only the cleared flag leads to no tracker.
  PVPressFacts miss = press(0);
  miss.hit = false;
  PVPressFacts inside = press(0);
  inside.insideSelection = true;
  PVPressFacts marker = press(17);
  marker.isMarkerHit = true;
  PVPressFacts control = press(11);
  control.formControl = true;
  const Case cases[] = {
      {shift, PVPressAction::kExtendTracker},       {right, PVPressAction::kBaseTracker},
      {miss, PVPressAction::kNoTracker},            {press(20), PVPressAction::kLineTracker},
      {press(3, 2), PVPressAction::kOpenHit},       {press(3), PVPressAction::kSelectLabelNode},
      {inside, PVPressAction::kDragSelection},      {press(18), PVPressAction::kSelectLabelNode},
      {press(18, 2), PVPressAction::kWordTracker},  {marker, PVPressAction::kSelectionTracker},
      {control, PVPressAction::kSelectionTracker},  {press(22), PVPressAction::kColumnResize},
      {press(23), PVPressAction::kRowResize},       {press(0), PVPressAction::kSelectionTracker},
      {press(0, 2), PVPressAction::kWordTracker},   {press(16), PVPressAction::kSelectLabelNode},
  };
  // No case in the table has hit kind 1, the kind tested below with a real callback.
  for (const Case& c : cases) EXPECT_EQ(pvChoosePressAction(c.facts, {}), c.expected) << c.facts.hitKind;

  int asked = 0;
  // Counts its calls and reports success, which ends the press without a tracker.
  const auto iconRuns = [&] { return ++asked, true; };
  EXPECT_EQ(pvChoosePressAction(press(1), iconRuns), PVPressAction::kNoTracker);
  PVPressFacts onMark = press(1);
  onMark.onDeletionMark = true;  // the icon is not tried on a deletion mark
  EXPECT_EQ(pvChoosePressAction(onMark, iconRuns), PVPressAction::kSelectLabelNode);
  // The count stays at 1 because the second press never reached the callback.
  EXPECT_EQ(asked, 1);
}

}  // namespace
