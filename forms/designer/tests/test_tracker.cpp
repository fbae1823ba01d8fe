// The object tracker driven as its window drives it: handles and zoom,
// lines' end handles, proportions, grid snapping, Alt and the grid lock,
// line ends under Shift, clicks, cancelling, a dragged object kept inside
// the page and the scroll near the edges.
#include "forms/designer/tests/larkdesigntestform.h"
#include "forms/designer/tracker/larktrackerhost.h"
#include "forms/designer/view/larkviewtrackerhost.h"
#include "forms/framework/draw/larkrecordingdc.h"
#include "forms/framework/larkgroupinfo.h"
#include "forms/kinds/shapes/larkline.h"

#include <set>

namespace {

// Drives the tracker through the view's RunTracker. A test either feeds the mouse points
// beforehand or puts its own function into window_.drag, which then runs in place of the drag and
// can look at the tracker halfway.
class TrackerTest : public DesignViewTest {
protected:
  CLarkOb* Selected(LarkRect rect) {
    CLarkOb* box = Add("Box", rect);
    // With this style the handles lie outside the rectangle. That is why the tests press 3 pixels
    // beyond an edge, for example at (103, 53) for the corner (100, 50).
    box->EnsureGeometry().m_nStyle = CLarkObGeometry::kResizeOutside;
    return box;
  }
  CLineOb* Line(PVInt32 x1, PVInt32 y1, PVInt32 x2, PVInt32 y2) {
    CLineOb* line = AddLine(x1, y1, x2, y2);
    line->m_connection.UpdateOrientation(true);
    line->EnsureGeometry().m_nStyle = CLarkObGeometry::kResizeOutside;
    return line;
  }
  // A drag of the object from the press: the tracker's answer and its rectangle.
  std::pair<bool, LarkRect> Drag(CLarkOb& object, LarkPoint press, std::vector<LarkPoint> points) {
    // The points have to be queued before RunTracker, which uses them up before it returns.
    FeedDrag(press, std::move(points));
    CLarkViewTrackerHost host(view_);
    CLarkTracker tracker(host, &object);
    const bool changed = view_.RunTracker(tracker, press, false);
    // The rectangle is copied out because the tracker ends with this function. It is the tracker's
    // result, not read from the object.
    return {changed, tracker.m_rect};
  }
  void Grid(PVInt32 step, PVInt32 options) {
    // Both steps share one value, across in the low 16 bits and down in the high 16. A step of 10
    // gives 0x000A000A.
    view_.SetGridStep(PVUInt32(step) | PVUInt32(step) << 16);
    view_.SetGridOptions(options);
  }
  CLarkViewTrackerHost host_{view_};
};

// Single bits of the grid options, so they can be combined. A value of 0 leaves the grid without
// effect on a drag.
constexpr PVInt32 kSnap = 4, kLock = 8;

TEST_F(TrackerTest, TheHandlesFollowTheSizeAndTheZoom) {
  CLarkOb* box = Selected({10, 10, 110, 60});
  CLarkTracker tracker(host_, box);
  EXPECT_EQ(tracker.GetHandleMask(), 0xFFu) << "long enough sides get their middle handles";
  EXPECT_EQ(tracker.GetVisibleHandleMask(), 0xFFu);
  view_.SetZoom(50);
  // The four corners are the low four bits of the mask, the middle handles the high four.
  EXPECT_EQ(tracker.GetVisibleHandleMask(), 0x0Fu) << "below 100 % only the corners show";
  view_.SetZoom(100);
  EXPECT_EQ(tracker.HitTest({113, 63}), kLarkHitBottomRight);
  EXPECT_EQ(tracker.HitTest({50, 30}), kLarkHitMiddle);
  EXPECT_EQ(tracker.HitTest({200, 200}), kLarkHitNothing);
}

TEST_F(TrackerTest, AHorizontalLineOffersItsEndsAndASideHandleDragsAnEnd) {
  CLineOb* line = Line(10, 30, 60, 30);
  CLarkTracker tracker(host_, line);
  EXPECT_EQ(tracker.GetHandleMask(), kLarkSideHandles) << "only the left and right handles";
  const LarkRect top = tracker.GetHandleRectZoomed(kLarkHitTop);
  // The point is inside the rectangle a top handle would have, so the hit test must go by the mask
  // and not by the position alone.
  EXPECT_NE(tracker.HitTest({top.left + 1, top.top + 1}), kLarkHitTop) << "no top handle to drag";

  int tracked = kLarkHitNothing;
  window_.drag = [&tracked](CLarkTracker& drag) {
    drag.OnMouseMove({83, 30});
    // Read between the move and the release, while the drag is still under way.
    tracked = drag.GetTrackedHit();
    drag.OnButtonUp({83, 30});
  };
  CLarkTracker end(host_, line);
  ASSERT_TRUE(view_.RunTracker(end, {63, 30}, false)) << "the right handle";
  EXPECT_EQ(tracked, kLarkHitBottomRight) << "a side handle of a line drags its end";
  // The mouse went from 63 to 83, so the right end moves by the same 20, from 60 to 80, and the
  // left end stays.
  EXPECT_EQ(end.m_rect.right, 80);
  EXPECT_EQ(end.m_rect.left, 10);
}

TEST_F(TrackerTest, ARotatedObjectKeepsItsProportionsOnASideHandle) {
  CLarkOb* box = Selected({0, 0, 100, 50});
  EXPECT_EQ(Drag(*box, {103, 25}, {{153, 25}}).second, (LarkRect{0, 0, 150, 50})) << "not rotated: the width only";
  box->EnsureGeometry().m_dAngle = 30.0;
  // The side handle makes the width 150, which is 1.5 times 100. The height follows by the same
  // factor, from 50 to 75.
  EXPECT_EQ(Drag(*box, {103, 25}, {{153, 25}}).second, (LarkRect{0, 0, 150, 75}));
}

TEST_F(TrackerTest, TheGridSnapsUnlessAltIsHeldAndTheLockSnapsTheCentre) {
  struct Case {
    const char* what;
    PVInt32 options;
    std::set<PVUInt32> keys;
    LarkRect object;
    LarkPoint press, to;
    LarkRect expected;
  };
  // The resizes move the corner by (33, 7) to (133, 57), which snaps to (130, 60) on a grid of 10.
  // The locked move by (8, 7) puts the centre at (23, 17). Three steps of width need a centre on a
  // half step, 25, and two steps of height one on a line, 20, which gives {10, 10, 40, 30}.
  const Case cases[] = {
      {"a resize snaps its far edges", kSnap, {}, {0, 0, 100, 50}, {103, 53}, {136, 60}, {0, 0, 130, 60}},
      {"Alt: no snapping", kSnap, {kLarkVkMenu}, {0, 0, 100, 50}, {103, 53}, {136, 60}, {0, 0, 133, 57}},
      {"no grid: as dragged", 0, {}, {0, 0, 100, 50}, {103, 53}, {136, 60}, {0, 0, 133, 57}},
      {"locked, 3 by 2 steps: centre on a half step across, on a line down", kSnap | kLock, {}, {0, 0, 30, 20},
       {15, 10}, {23, 17}, {10, 10, 40, 30}},
      {"locked: Alt still snaps a move", kSnap | kLock, {kLarkVkMenu}, {0, 0, 30, 20}, {15, 10}, {23, 17},
       {10, 10, 40, 30}},
  };
  for (const Case& c : cases) {
    Grid(10, c.options);
    // Sets the complete set of held keys, so a case with an empty set also releases the Alt of the
    // case before.
    HoldKeys(c.keys);
    CLarkOb* box = Selected(c.object);
    EXPECT_EQ(Drag(*box, c.press, {c.to}).second, c.expected) << c.what;
  }
}

TEST_F(TrackerTest, ShiftTurnsALineEndToTheNearestRightOrHalfRightAngle) {
  // Without snapping the angles alone decide the result.
  Grid(10, 0);
  HoldKeys({kLarkVkShift});
  struct Case {
    LarkPoint to;
    LarkRect expected;
  } const cases[] = {
      {{103, 30}, {0, 0, 100, 0}},     // 15 degrees below the horizontal: horizontal
      {{103, 61}, {0, 0, 100, 100}},   // 30 degrees: past the sector of the horizontal, the diagonal
      {{103, 87}, {0, 0, 100, 100}},   // 40 degrees: the diagonal
  };
  // The press is 3 pixels outside the end, so the end itself goes to (100, 27), (100, 58) and
  // (100, 84). Directions lie 45 degrees apart, so the change from horizontal to diagonal comes at
  // 22.5 degrees. A new line is made for each case, so none starts from an earlier result.
  for (const Case& c : cases) {
    CLineOb* line = Line(0, 0, 100, 100);
    EXPECT_EQ(Drag(*line, {103, 103}, {c.to}).second, c.expected) << c.to.x << "," << c.to.y;
  }
  // Releases Shift. The same drag as in the last case now leaves the end where the mouse put it, 3
  // pixels above 87.
  HoldKeys({});
  CLineOb* free = Line(0, 0, 100, 100);
  EXPECT_EQ(Drag(*free, {103, 103}, {{103, 87}}).second, (LarkRect{0, 0, 100, 84})) << "without Shift";
}

TEST_F(TrackerTest, AClickWithoutADragAnswersFalse) {
  CLarkOb* box = Selected({0, 0, 100, 50});
  const auto [changed, rect] = Drag(*box, {50, 25}, {{50, 25}});
  EXPECT_FALSE(changed);
  EXPECT_EQ(rect, (LarkRect{0, 0, 100, 50}));

  // A bare rubber band: the saved rectangle is centred on the click.
  CLarkTracker band(host_, nullptr);
  band.m_rect = {0, 0, 50, 30};
  FeedDrag({100, 100}, {{100, 100}});
  EXPECT_FALSE(view_.RunTracker(band, {100, 100}, true));
  // Half of 50 by 30 is 25 by 15, taken off and added around (100, 100). The band keeps its
  // earlier size although nothing was dragged.
  EXPECT_EQ(band.m_rect, (LarkRect{75, 85, 125, 115}));
}

TEST_F(TrackerTest, EscapeAndTheRightButtonPutTheRectangleBack) {
  CLarkOb* box = Selected({0, 0, 100, 50});
  window_.drag = [this](CLarkTracker& tracker) {
    EXPECT_TRUE(view_.IsDragCaptured());
    tracker.OnMouseMove({80, 60});
    EXPECT_TRUE(tracker.HasFeedback());
    tracker.OnCancel();
    EXPECT_FALSE(tracker.IsTracking());
  };
  CLarkViewTrackerHost host(view_);
  CLarkTracker tracker(host, box);
  EXPECT_FALSE(view_.RunTracker(tracker, {50, 25}, false));
  EXPECT_EQ(tracker.m_rect, (LarkRect{0, 0, 100, 50}));
  // IsDragging stays true after a cancel, since it tells that the mouse had moved. A caller has to
  // ask WasCancelled to know that the result does not count.
  EXPECT_TRUE(tracker.IsDragging()) << "cancelled after moving";
  EXPECT_TRUE(tracker.WasCancelled());
  EXPECT_FALSE(view_.IsDragCaptured());
}

TEST_F(TrackerTest, ADragDoesNotStartWhileAnotherWindowHoldsTheMouse) {
  CLarkOb* box = Selected({0, 0, 100, 50});
  window_.capturedElsewhere = true;
  EXPECT_FALSE(Drag(*box, {50, 25}, {{80, 60}}).first);
  // The return value alone would also fit a plain click. The count shows that the drag was never
  // begun.
  EXPECT_EQ(window_.drags, 0);
}

TEST_F(TrackerTest, TheOverlayDrawsTheOutlineWhileTheDragRuns) {
  CLarkOb* box = Selected({0, 0, 100, 50});
  std::vector<std::string> drawn;
  window_.drag = [this, &drawn](CLarkTracker& tracker) {
    // Drawn inside the drag but before the first move, to show that pressing the button alone puts
    // no outline on the view.
    LarkRecordingDC before;
    view_.DrawDesignOverlay(before);
    tracker.OnMouseMove({60, 35});
    LarkRecordingDC during;
    view_.DrawDesignOverlay(during);
    drawn = during.CallsStartingWith("Polyline");
    EXPECT_TRUE(before.calls.empty()) << "nothing before the mouse moved";
    tracker.OnButtonUp({60, 35});
  };
  CLarkTracker tracker(host_, box);
  EXPECT_TRUE(view_.RunTracker(tracker, {50, 25}, false));
  ASSERT_EQ(drawn.size(), 1u) << "the outline where the object goes";
  // The mouse moved by (10, 10), so the outline goes from {0, 0, 100, 50} to {10, 10, 110, 60}.
  EXPECT_NE(drawn[0].find("10,10"), std::string::npos) << drawn[0];
  EXPECT_NE(drawn[0].find("110,60"), std::string::npos) << drawn[0];
}

TEST_F(TrackerTest, ADraggedObjectStaysInsideThePage) {
  view_.OnSize({400, 300}, false);
  const LarkRect page = view_.GetPageRect(true);
  CLarkOb* box = Selected({100, 100, 160, 140});
  struct Case {
    const char* what;
    LarkPoint to;
  } cases[] = {{"past the top-left", {-200, -200}}, {"past the bottom-right", {900, 900}}};
  for (const Case& c : cases) {
    // Puts the object back so that both cases start from the same place and the press hits its
    // middle.
    box->SetRect({100, 100, 160, 140});
    const auto [changed, moved] = Drag(*box, {130, 120}, {c.to});
    ASSERT_TRUE(changed) << c.what;
    // Unhindered, the first drag would put the left edge at -230 and the second at 870. The object
    // is pushed back as a whole, so its width stays 60 and is not cut at the page's edge.
    EXPECT_EQ(moved.Width(), 60) << c.what;
    EXPECT_GE(moved.left, page.left) << c.what;
    EXPECT_GE(moved.top, page.top) << c.what;
    EXPECT_LE(moved.right, page.right) << c.what;
    EXPECT_LE(moved.bottom, page.bottom) << c.what;
  }
}

// A view that scrolls by 16 pixels a line, for the scroll near the edges.
class ScrollingHost : public ILarkTrackerHost {
public:
  PVInt32 GetTrackZoom() const override { return 100; }
  // Device and logical coordinates are the same here, and a snap step of 1 changes nothing, so the
  // test can compare mouse positions with the rectangle directly.
  LarkRect TrackToDevice(const LarkRect& logical) const override { return logical; }
  LarkRect TrackToLogical(const LarkRect& device) const override { return device; }
  PVInt32 GetSnapStepX() const override { return 1; }
  PVInt32 GetSnapStepY() const override { return 1; }
  PVInt32 GetGridStepXForTimer() const override { return 40; }
  bool IsGridLocked() const override { return false; }
  bool HasMultiSelection() const override { return false; }
  bool IsTrackKeyHeld(PVUInt32) const override { return false; }
  LarkSize GetTrackClientSize() const override { return {400, 300}; }
  LarkScrollRange GetTrackScrollRange(bool) const override { return {100, 0, 1000, 300}; }
  // Answers how far the contents moved, which is against the direction of the scroll: one line to
  // the right gives (-16, 0).
  LarkPoint ScrollTrackLine(int dx, int dy) override {
    ++scrolls;
    return {-16 * dx, -16 * dy};
  }
  void OnTrackerChanged() override { ++changes; }
  int scrolls = 0, changes = 0;
};

TEST_F(TrackerTest, NearTheEdgeTheViewScrollsAndTheFixedEdgesFollow) {
  ScrollingHost host;
  CLarkTracker band(host, nullptr);
  band.BeginRubberBand({200, 150});
  band.OnMouseMove({250, 180});
  // Moving the mouse does not scroll by itself. The timer does, so each move here is followed by a
  // tick at the same point.
  band.OnTimer({250, 180});
  EXPECT_EQ(host.scrolls, 0) << "far inside: no scroll";
  band.OnMouseMove({395, 180});
  // 395 is 5 pixels from the right edge of a client area 400 wide, near enough to scroll by one
  // line.
  band.OnTimer({395, 180});
  EXPECT_EQ(host.scrolls, 1);
  // The view moved by -16 across, so the start goes from 200 to 184. The top stays at 150 because
  // nothing scrolled down.
  EXPECT_EQ(band.m_rect, (LarkRect{184, 150, 395, 180})) << "the corner the mouse holds stays, the start moves with the view";
  EXPECT_EQ(band.GetTimerPeriod(), 60) << "a grid of 40 slows the timer to twice its period";
  band.OnButtonUp({395, 180});
  EXPECT_TRUE(band.End());
}

}  // namespace

namespace {

TEST_F(TrackerTest, TheObjectsShowAndHitTheTrackersHandlesInTheDesignView) {
  CLarkOb* box = Selected({10, 10, 110, 60});
  // Counts the rectangles drawn, one for each handle. It draws afresh on each call, so it follows
  // the zoom set just before.
  const auto handlesDrawn = [box] {
    LarkRecordingDC dc;
    box->DrawTracker(dc);
    return dc.CallsStartingWith("Rectangle").size();
  };
  EXPECT_EQ(handlesDrawn(), 8u);
  view_.SetZoom(50);
  EXPECT_EQ(handlesDrawn(), 4u) << "at 50 % the corners only";
  view_.SetZoom(100);

  // Twenty units wide: too narrow for a top handle by the tracker's rule.
  CLarkOb* narrow = Selected({200, 10, 220, 60});
  const LarkRect top = narrow->GetGeometry()->HandleRect(kLarkHitTop, narrow->GetGeometry()->m_rect);
  // The point would lie in a top handle if there were one, so this shows that hit testing leaves
  // out the same handles as drawing.
  EXPECT_NE(narrow->HitTest({top.left + 3, top.top + 3}), kLarkHitTop);
  const LarkRect corner = narrow->GetGeometry()->HandleRect(kLarkHitTopLeft, narrow->GetGeometry()->m_rect);
  // The same distance of 3 into a corner handle does hit it, so the miss above is not caused by
  // the chosen point.
  EXPECT_EQ(narrow->HitTest({corner.left + 3, corner.top + 3}), kLarkHitTopLeft);
}

}  // namespace
