#include "forms/framework/tracking/larkbandbuffer.h"
#include "forms/framework/tracking/larkvertextracker.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A view at zoom 200 whose window is a back buffer of 300 × 200 pixels.
class TrackerView : public ILarkVertexTrackerView {
public:
  bool IsAltDown() const override { return alt; }
  // Integer division truncates, so at zoom 200 two device pixels share one logical unit: 46 and 47
  // both give 23, and 23 converts back to 46.
  LarkPoint DeviceToLogical(LarkPoint p) const override { return {p.x * 100 / zoom, p.y * 100 / zoom}; }
  LarkPoint LogicalToDevice(LarkPoint p) const override { return {p.x * zoom / 100, p.y * zoom / 100}; }
  void InvertBand(std::span<const LarkPoint> band) override {
    buffer.InvertPolyline(band);
    // Drawing and erasing are the same inversion, so both count here.
    ++inversions;
  }
  LarkPoint AutoScroll(LarkPoint mouse) override {
    // Only the right margin scrolls: in a buffer 300 wide, an x of 270 or more shifts the content
    // by (-16, -16).
    if (mouse.x < buffer.Width() - 30) return {};
    return {-line, -line};
  }

  CLarkBandBuffer buffer{300, 200};
  PVInt32 zoom = 200;
  bool alt = false;
  PVInt32 line = 16;
  int inversions = 0;
};

// Records the move notifications.
class RecordingTracker : public CLarkVertexTracker {
public:
  using CLarkVertexTracker::CLarkVertexTracker;
  // Current() already answers the new place when this runs, so each pair reads old, then new.
  void OnPointMoved(LarkPoint old) override { moves.push_back({old, Current()}); }
  std::vector<std::pair<LarkPoint, LarkPoint>> moves;
};

// The point (100, 100) between (40, 40) and (160, 40), in a window of 300 × 200.
RecordingTracker trackerWithGrid(PVInt32 grid) { return {100, 100, 40, 40, 160, 40, grid, grid, 0, 0, 300, 200}; }

// Neighbouring pixels differ, for instance 7 at (1, 0) and 13 at (0, 1), so erasing a band has to
// bring back varied values and not one flat colour.
void paintScene(CLarkBandBuffer& buffer) {
  for (PVInt32 y = 0; y < buffer.Height(); ++y)
    for (PVInt32 x = 0; x < buffer.Width(); ++x) buffer.Set(x, y, std::uint32_t(x * 7 + y * 13) & 0xFFFFFF);
}

}  // namespace

TEST(VertexTracker, PressAndReleaseWithoutMovingLeavesThePoint) {
  TrackerView view;
  RecordingTracker tracker = trackerWithGrid(0);
  tracker.Begin(view, {100, 100});
  tracker.OnButtonUp({100, 100});
  EXPECT_FALSE(tracker.IsTracking());
  EXPECT_EQ(tracker.End(), (LarkPoint{100, 100}));
  EXPECT_EQ(view.inversions, 0);
}

TEST(VertexTracker, BelowGridStepTwoThePointCatchesANeighboursCoordinateWithinFour) {
  TrackerView view;
  // ConstrainPoint gets the view as an argument, so it can be asked on a const tracker without
  // Begin.
  const RecordingTracker tracker = trackerWithGrid(1);
  struct Case {
    LarkPoint mouse;
    LarkPoint expected;
  } cases[] = {
      {{44, 100}, {40, 100}},  // 4 from the previous x
      {{45, 100}, {45, 100}},  // 5: stays
      {{36, 100}, {40, 100}},
      {{157, 120}, {160, 120}},  // the next x
      {{100, 43}, {100, 40}},    // the neighbours' y
      {{100, 45}, {100, 45}},
  };
  for (const Case& c : cases) EXPECT_EQ(tracker.ConstrainPoint(view, c.mouse.x, c.mouse.y), c.expected);
}

TEST(VertexTracker, TheGridSnapsInLogicalUnitsUnlessAltIsHeld) {
  TrackerView view;
  const RecordingTracker tracker = trackerWithGrid(10);
  // Device 47 is logical 23, nearest line 20, device 40.
  EXPECT_EQ(tracker.ConstrainPoint(view, 47, 73), (LarkPoint{40, 80}));
  view.alt = true;
  EXPECT_EQ(tracker.ConstrainPoint(view, 47, 73), (LarkPoint{47, 73}));
}

TEST(VertexTracker, ThePointStaysInsideTheClientRectangle) {
  TrackerView view;
  const RecordingTracker free = trackerWithGrid(0);
  EXPECT_EQ(free.ConstrainPoint(view, -20, 500), (LarkPoint{0, 199}));
  EXPECT_EQ(free.ConstrainPoint(view, 300, 200), (LarkPoint{299, 199}));
  // A grid line past the right edge does not take the point out.
  const RecordingTracker snapping = trackerWithGrid(15);
  const LarkPoint snapped = snapping.ConstrainPoint(view, 299, 199);
  EXPECT_LT(snapped.x, 300);
  EXPECT_LT(snapped.y, 200);
}

TEST(VertexTracker, ADragMovesThePointAndShowsTheBandUntilRelease) {
  TrackerView view;
  paintScene(view.buffer);
  const CLarkBandBuffer before = view.buffer;
  RecordingTracker tracker = trackerWithGrid(0);
  tracker.Begin(view, {100, 100});
  tracker.OnMouseMove({120, 130});
  EXPECT_TRUE(tracker.HasBandOnScreen());
  EXPECT_NE(view.buffer, before);
  tracker.OnMouseMove({120, 130});  // no change: nothing redrawn
  // The first move has no earlier band to erase, so it costs one inversion; the repeated position
  // adds none.
  EXPECT_EQ(view.inversions, 1);
  tracker.OnMouseMove({150, 90});
  tracker.OnButtonUp({150, 90});
  EXPECT_EQ(tracker.End(), (LarkPoint{150, 90}));
  EXPECT_EQ(view.buffer, before);
  ASSERT_GE(tracker.moves.size(), 2u);
  EXPECT_EQ(tracker.moves.front(), (std::pair{LarkPoint{100, 100}, LarkPoint{120, 130}}));
}

TEST(VertexTracker, EscapeRestoresTheStartAndLeavesNoBand) {
  // The flag only sets m_bNoNext, so the band is tried with and without its second segment; both
  // rounds end through the same OnCancel call.
  for (const bool byRightButton : {false, true}) {
    TrackerView view;
    paintScene(view.buffer);
    const CLarkBandBuffer before = view.buffer;
    RecordingTracker tracker = trackerWithGrid(0);
    tracker.m_bNoNext = byRightButton;  // an end point draws one segment
    tracker.Begin(view, {100, 100});
    tracker.OnMouseMove({130, 150});
    tracker.OnMouseMove({170, 160});
    tracker.OnCancel();
    EXPECT_FALSE(tracker.IsTracking());
    EXPECT_EQ(tracker.End(), (LarkPoint{100, 100}));
    EXPECT_FALSE(tracker.HasBandOnScreen());
    EXPECT_EQ(view.buffer, before);
  }
}

TEST(VertexTracker, LosingTheCaptureKeepsTheMovedPointAndTakesTheBandAway) {
  TrackerView view;
  const CLarkBandBuffer before = view.buffer;
  RecordingTracker tracker = trackerWithGrid(0);
  tracker.Begin(view, {100, 100});
  tracker.OnMouseMove({130, 150});
  // Unlike a cancel, this ends the drag at the last place reached, not at the start.
  tracker.OnCaptureLost();
  EXPECT_EQ(tracker.End(), (LarkPoint{130, 150}));
  EXPECT_EQ(view.buffer, before);
}

TEST(VertexTracker, TheTimerScrollsMovesTheNeighboursAndConstrainsAgain) {
  TrackerView view;
  RecordingTracker tracker = trackerWithGrid(1);
  tracker.m_bNoPrevious = true;
  tracker.Begin(view, {100, 100});
  tracker.OnTimer();  // the mouse is well inside: no scroll
  EXPECT_EQ(view.inversions, 0);
  // An x of 290 lies in the scrolling margin, while a y of 26 is 14 away from the next point's 40
  // and so is not caught yet.
  tracker.OnMouseMove({290, 26});
  EXPECT_EQ(tracker.Current(), (LarkPoint{290, 26}));
  const int drawn = view.inversions;
  tracker.OnTimer();
  EXPECT_EQ(view.inversions, drawn + 2);  // erased and drawn again
  EXPECT_TRUE(tracker.HasBandOnScreen());
  // The next point moved with the content to (144, 24): the point catches its y.
  EXPECT_EQ(tracker.Current(), (LarkPoint{290, 24}));
  EXPECT_EQ(tracker.moves.back(), (std::pair{LarkPoint{290, 26}, LarkPoint{290, 24}}));
  // The release repeats the raw y of 26, yet the answer has to stay on the caught 24.
  tracker.OnButtonUp({290, 26});
  EXPECT_EQ(tracker.End(), (LarkPoint{290, 24}));
  // This view reports a scroll without shifting any pixels, so the unpainted buffer must end equal
  // to a fresh one.
  EXPECT_EQ(view.buffer, CLarkBandBuffer(300, 200));
}

TEST(VertexTracker, TheTimerPeriodGrowsWithTheZoomedGrid) {
  EXPECT_EQ(LarkVertexTrackerTimerPeriod(30, 10, 100), 30);
  EXPECT_EQ(LarkVertexTrackerTimerPeriod(30, 20, 400), 120);
  // Without a grid the base period of 30 still holds; it does not fall to 0.
  EXPECT_EQ(LarkVertexTrackerTimerPeriod(30, 0, 100), 30);
}

TEST(BandBuffer, InvertingABandTwiceRestoresThePixels) {
  CLarkBandBuffer buffer(40, 30);
  paintScene(buffer);
  const CLarkBandBuffer before = buffer;
  // The first point lies left of the buffer and the last segment runs down column 39, the last
  // one, to the bottom row, so clipping and both far edges are covered.
  const LarkPoint band[] = {{-5, 3}, {20, 20}, {39, 2}, {39, 29}};
  buffer.InvertPolyline(band);
  EXPECT_NE(buffer, before);
  buffer.InvertPolyline(band);
  EXPECT_EQ(buffer, before);
}
