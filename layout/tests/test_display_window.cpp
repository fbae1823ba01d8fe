// The display window's scroll model, caret state and hide levels, input
// dispatch and drags, without a window system.
#include "displaytestsupport.h"
#include "layout/display/pvrect16.h"
#include "layout/tests/layouttestsupport.h"
#include "layout/display/pvscrollmath.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Each window test sets content sizes on a window, drives it by direct calls, and reads the effect
// from the window's getters or from what the recording host noted down. The host stands in for the
// client area, scroll bars, caret timer and mouse capture, so changing one of its fields changes
// what the window sees on its next call. The host is declared before the window and so is
// destroyed after it, which keeps the attached pointer valid for the window's whole life. Later
// tests swap in a window that counts its callbacks, or call the scroll, rectangle and drawing
// helpers with no window at all.
struct WindowFixture : ::testing::Test {
  RecordingHost host;
  SizedWindow window;
  WindowFixture() { window.Attach(&host); }
};

// The vertical limit is the content height less the part kept in view, and never below zero: 300 -
// 40 = 260, and content of exactly 40 cannot scroll at all.
TEST_F(WindowFixture, ShortContentKeepsItsLastFortyPixelsInView) {
  host.height = 600;
  window.contentHeight = 300;
  EXPECT_EQ(window.ClampScrollY(1000), 260);
  EXPECT_EQ(window.ClampScrollY(-5), 0);
  window.contentHeight = 40;
  EXPECT_EQ(window.ClampScrollY(100), 0);
  host.height = 30;  // a client lower than 40 pixels keeps its own height in view
  window.contentHeight = 100;
  EXPECT_EQ(window.ClampScrollY(1000), 70);
}

// The client is 600 wide, so half of it is 300 and the limit is 2000 - 300 = 1700. Clamping also
// updates the host's scroll bar, so the bar can be checked straight after the call.
TEST_F(WindowFixture, HorizontalLimitIsWidthMinusHalfTheClient) {
  window.contentWidth = 2000;
  EXPECT_EQ(window.ClampScrollX(5000), 1700);
  EXPECT_EQ(host.horizontal.maximum, 1700);
  EXPECT_EQ(host.horizontal.page, 600);
  window.contentWidth = 100;  // narrower than the client
  // The client width replaces a smaller content width in the sum: 600 - 300 = 300, so even narrow
  // content can still be moved sideways.
  EXPECT_EQ(window.ClampScrollX(5000), 300);
}

// A document taller than the thumb range has its positions scaled down to that range, so one thumb
// step covers several pixels. Exact equality is therefore asked for only at the end, with a
// tolerance of 2 in the middle.
TEST_F(WindowFixture, TallDocumentsScrollToTheirEndThroughTheScaledThumb) {
  host.height = 500;
  window.contentHeight = 100000;
  // The position does not change here; the call is made so that the host receives the scroll bar
  // values for the new content height.
  window.ClampScrollY(0);
  EXPECT_LE(host.vertical.maximum + host.vertical.page, kThumbLimit);
  EXPECT_GE(host.vertical.page, 1);
  window.OnScroll(kScrollThumbTrack, host.vertical.maximum / 2, true);
  EXPECT_NEAR(window.GetScrollY(), 100000.0 * (host.vertical.maximum / 2) / kThumbLimit, 2);
  window.OnScroll(kScrollThumbTrack, host.vertical.maximum, true);  // at the scaled maximum: the end
  EXPECT_EQ(window.GetScrollY(), window.GetVerticalEnd());
  EXPECT_EQ(window.ThumbToDoc(kThumbLimit, true), window.GetVerticalExtent());
  // Clamping at the very end refreshes the bar once more, to prove that scaling the position does
  // not round it past the scaled maximum.
  window.ClampScrollY(window.GetScrollY());
  EXPECT_LE(host.vertical.position, host.vertical.maximum);
}

TEST(ScrollMath, ThumbValuesAndSteps) {
  // An extent of 1000 with a page of 400 leaves 600 as the last position, so the requested 700 is
  // cut back to 600.
  const PVVerticalScrollValues small = pvVerticalScrollValues(400, 400, 1000, 700);
  EXPECT_EQ(small.maximum, 600);
  EXPECT_EQ(small.position, 600);
  // 65534 is twice 32767, so everything is halved: the page of 500 becomes 250, and the maximum is
  // what the page leaves of the thumb range.
  const PVVerticalScrollValues big = pvVerticalScrollValues(500, 500, 65534, 32767);
  EXPECT_EQ(big.page, 250);
  EXPECT_EQ(big.maximum, kThumbLimit - 250);
  EXPECT_EQ(pvThumbToDoc(100, 0x7FFF), 100);
  EXPECT_EQ(pvDocToThumb(65534, 65534), kThumbLimit);
  // A page step is the page less one line, as in 400 - 10 = 390 in the window tests. A page
  // smaller than a line would give a negative step, so the result is held at 1 and paging still
  // advances.
  EXPECT_EQ(pvPageStep(5, 10), 1);
  // A notch is 120 units and a positive delta means up, hence the reversed sign: 120 gives -3
  // lines and -240 gives 6. With the setting -1 the result counts pages instead of lines.
  EXPECT_EQ(pvWheelLines(120, 3), -3);
  EXPECT_EQ(pvWheelLines(-240, 3), 6);
  EXPECT_EQ(pvWheelLines(120, -1), -1);
  // Client coordinates are held within 32000 either way, so positions far outside the window still
  // fit 16-bit coordinates.
  EXPECT_EQ(pvDocToClient(40000, 0), 32000);
  EXPECT_EQ(pvDocToClient(0, 40000), -32000);
}

// Scrolling by up to a page shifts the pixels already shown, while a longer jump invalidates the
// whole client. A line is 10 pixels and a page 390, so the first two steps end at 10 and 400.
TEST_F(WindowFixture, ScrollingMovesPixelsWithinAPageAndRepaintsBeyond) {
  window.contentHeight = 5000;
  window.OnScroll(kScrollLineDown, 0, true);
  EXPECT_EQ(window.GetScrollY(), 10);
  window.OnScroll(kScrollPageDown, 0, true);
  EXPECT_EQ(window.GetScrollY(), 400);
  ASSERT_EQ(host.scrolled.size(), 2u);
  // The recorded shift is opposite in sign to the scroll: moving 390 down the document moves the
  // pixels up by 390.
  EXPECT_EQ(host.scrolled[1], std::make_pair(0, -390));
  window.ScrollToY(3000);
  // The jump from 400 to 3000 exceeds the 400-pixel client. The count of exactly 1 also shows that
  // the two smaller steps caused no full repaint.
  EXPECT_EQ(host.invalidatedAll, 1);
  window.OnMouseWheel(-120);  // three lines down
  EXPECT_EQ(window.GetScrollY(), 3030);
  host.wheelLines = -1;  // the wheel pages
  window.OnMouseWheel(120);
  EXPECT_EQ(window.GetScrollY(), 3030 - 390);
  window.OnScroll(kScrollTop, 0, true);
  EXPECT_EQ(window.GetScrollY(), 0);
}

// Hide levels nest: the caret returns, and a postponed scroll runs, only when the last level is
// released. After the first release both the overlay style and the scroll position must therefore
// still be 0.
TEST_F(WindowFixture, HideLevelsKeepTheCaretOffAndDeferEnsureVisible) {
  window.contentHeight = 5000;
  window.SetSelectionRects({{10, 2000, 1, 16}});
  window.ShowCaretNow();
  EXPECT_EQ(window.GetOverlayStyle(), 1);
  window.CaretOp(kCaretHideLevel);
  window.CaretOp(kCaretHideLevel);
  window.EnsureVisibleDeferred(1);
  window.CaretOp(kCaretReleaseRedraw);
  EXPECT_EQ(window.GetOverlayStyle(), 0);
  EXPECT_EQ(window.GetScrollY(), 0);
  window.CaretOp(kCaretReleaseRedraw);
  EXPECT_EQ(window.GetOverlayStyle(), 1);
  EXPECT_EQ(window.GetScrollY(), 2000);  // the deferred request ran, mode 1: at the top
  // If the count could fall to -1, the next hide level would only bring it back to 0 and fail to
  // hide the caret.
  window.CaretOp(kCaretReleaseRedraw);   // no level left: the count stays 0
  EXPECT_EQ(window.GetHideCount(), 0);
}

// Toggling off remembers the drawn style so that the next toggle restores it. A toggle before
// anything was drawn has nothing to restore and must leave the style at 0.
TEST_F(WindowFixture, CaretStatesToggleAndRemember) {
  window.SetCaretState(3);  // nothing drawn: nothing happens
  EXPECT_EQ(host.overlayChanges, 0);
  window.CaretOp(kCaretToggle);  // nothing remembered yet
  EXPECT_EQ(window.GetDrawnStyle(), 0);
  window.CaretOp(kCaretOn);
  window.CaretOp(kCaretToggle);
  EXPECT_EQ(window.GetDrawnStyle(), 0);
  window.CaretOp(kCaretToggle);
  EXPECT_EQ(window.GetDrawnStyle(), 1);
  window.SetCaretState(7);  // another style
  EXPECT_EQ(window.GetOverlayStyle(), 7);
  window.RestartCaretBlink();
  EXPECT_TRUE(host.timerRunning);
  window.StopCaretBlink();
  EXPECT_FALSE(host.timerRunning);
  // Stopping the blink also takes the caret off, so it is not left on screen with no timer to
  // toggle it.
  EXPECT_EQ(window.GetDrawnStyle(), 0);
}

// The overlay is painted again only where it changed, widened by the
// frame's pen: the blinking caret its own place, a selection grown on its
// last line that line's rectangle (in client coordinates). What a paint
// drew is cleared after the next change even when it was never asked for.
TEST_F(WindowFixture, OverlayChangesRepaintOnlyWhatDiffers) {
  window.contentHeight = 5000;
  // Builds the expected area, 2 pixels larger on each side: a caret at 10, 20 of size 2 by 16
  // becomes 8, 18 with size 6 by 20.
  const auto area = [](PVInt32 x, PVInt32 y, PVInt32 w, PVInt32 h) { return PVRect16::FromXYWH(x - 2, y - 2, w + 4, h + 4); };
  // Clears the record first, so the result holds only the areas caused by the given change.
  const auto changes = [&](auto&& change) {
    host.overlayAreas.clear();
    change();
    return host.overlayAreas;
  };
  using Areas = std::vector<PVRect16>;
  window.SetSelectionRects({{10, 20, 2, 16}});
  // Shown, taken off for a hide level and put back: always the caret's place.
  const Areas shown = changes([&] { window.ShowCaretNow(); });
  // Each area must be the caret's place, however many there are. An empty list would pass this
  // too, so the next check rules that out.
  EXPECT_EQ(std::count(shown.begin(), shown.end(), area(10, 20, 2, 16)), PVInt32(shown.size()));
  EXPECT_FALSE(shown.empty());
  EXPECT_EQ(changes([&] { window.CaretOp(kCaretToggle); }), (Areas{area(10, 20, 2, 16)}));
  EXPECT_EQ(changes([&] { window.CaretOp(kCaretToggle); }), (Areas{area(10, 20, 2, 16)}));
  EXPECT_EQ(changes([&] { window.SetCaretState(3); }), Areas{}) << "unchanged: nothing to paint";

  window.SetSelectionRects({{10, 20, 100, 16}, {0, 36, 50, 16}});
  // Three areas: the caret's old place, which must be cleared, and the two new selection
  // rectangles.
  EXPECT_EQ(changes([&] { window.SetCaretState(3); }).size(), 3u);
  window.SetSelectionRects({{10, 20, 100, 16}, {0, 36, 80, 16}});
  // The first rectangle is the same in both selections and is left out. The last line is reported
  // twice, at its old width of 50 and its new width of 80.
  EXPECT_EQ(changes([&] { window.SetCaretState(3); }), (Areas{area(0, 36, 50, 16), area(0, 36, 80, 16)}));

  // Scrolled by 30: the areas are client rectangles.
  window.ScrollToY(30);
  window.SetSelectionRects({{10, 20, 100, 16}, {0, 36, 90, 16}});
  // Document y 36 less the scroll of 30 gives client y 6.
  EXPECT_EQ(changes([&] { window.SetCaretState(3); }), (Areas{area(0, 6, 80, 16), area(0, 6, 90, 16)}));

  // Rectangles set without a redraw are painted with the content: the next
  // change clears them too.
  window.SetSelectionRects({{300, 300, 40, 16}});
  RecordingDisplay surface;
  // Painting the content draws the current rectangles as well, so the window must remember them as
  // shown. At scroll 30 the rectangle at document y 300 lies at client y 270.
  window.PaintRect(surface, PVRect16::FromXYWH(0, 0, 600, 400));
  window.SetSelectionRects({{10, 20, 2, 16}});
  const Areas after = changes([&] { window.SetCaretState(3); });
  EXPECT_NE(std::find(after.begin(), after.end(), area(300, 270, 40, 16)), after.end());
  EXPECT_EQ(after.size(), 4u);  // the two shown before, the painted one, the new caret

  // Nothing is drawn while a hide level holds the caret: it leaves the screen.
  EXPECT_EQ(changes([&] { window.CaretOp(kCaretHideLevel); }), (Areas{area(10, -10, 2, 16)}));
}

TEST_F(WindowFixture, EnsureVisibleBringsTheCaretIntoView) {
  window.contentHeight = 5000;
  window.contentWidth = 3000;
  window.SetSelectionRects({{2000, 3000, 1, 20}});
  window.EnsureVisible(2);
  // Mode 2 puts the caret's bottom edge, 3000 + 20, at the bottom of the 400-pixel client.
  // Sideways the window stops 50 pixels left of the caret, well under the limit of 3000 - 300 =
  // 2700.
  EXPECT_EQ(window.GetScrollY(), 3020 - 400);
  EXPECT_EQ(window.GetScrollX(), 1950);
  window.EnsureVisible(0);  // visible already: no move
  EXPECT_EQ(window.GetScrollY(), 2620);
  window.SetSelectionRects({{0, 100, 1, 20}});
  window.EnsureVisible(0);
  // Centring a caret at y 100 in a 400-pixel client would need a negative scroll position, which
  // is clamped to 0.
  EXPECT_EQ(window.GetScrollY(), 0);  // centred, clamped
}

// Packs each step into one number so that a whole drag can be compared as a list: state times
// 1000, plus 100 if moved, plus the last two digits of y. The list belongs to the window, so it
// can still be read once the drag is over. Returning itself keeps the same tracker for the next
// step.
struct CountingTracker : PVMouseTracker {
  std::vector<PVInt32>* states;
  CountingTracker(PVDisplayWindow* d, std::vector<PVInt32>* s) : PVMouseTracker(d, nullptr), states(s) {}
  PVMouseTracker* Step(PVInt32 state, const PVInputEvent&, const PVDragPoint&, const PVDragPoint&,
                       const PVDragPoint& current, bool moved) override {
    states->push_back(state * 1000 + (moved ? 100 : 0) + current.y % 100);
    return this;
  }
};

// Replaces the window's hooks with counters and switches, so a test can choose the simple click or
// macro recording path and then see which hooks were reached.
struct TrackingWindow : SizedWindow {
  std::vector<PVInt32> states;
  int simpleClicks = 0, ends = 0, beeps = 0, infos = 0, keyCommands = 0;
  bool simple = false, recording = false;
  bool UsesSimpleClicks() const override { return simple; }
  void OnSimpleClick(PVInt32, PVInt32) override { ++simpleClicks; }
  std::unique_ptr<PVMouseTracker> CreateMouseTracker(const PVInputEvent&, PVInt32) override {
    return std::make_unique<CountingTracker>(this, &states);
  }
  void OnMouseActionEnd(PVInt32, PVInt32, PVInt32) override { ++ends; }
  bool IsRecordingMacro() const override { return recording; }
  void Beep() override { ++beeps; }
  void ShowInfoMessage(PVUInt32 number) override { infos += number == kMessageRecordingClick; }
  // The incremented count is nonzero and so converts to true, telling the caller that the command
  // was handled.
  bool RunKeyCommand(const PVInputEvent&) override { return ++keyCommands; }
};

PVInputEvent leftPress(PVInt32 x, PVInt32 y) {
  PVInputEvent event;
  event.kind = kInputLeftButton;
  event.SetModifier(PVInputEvent::kPress, true);
  event.clickCount = 1;
  event.x = x, event.y = y;
  return event;
}

TEST(DisplayDrag, PressMoveReleaseThroughTheCapture) {
  RecordingHost host;
  TrackingWindow window;
  window.contentHeight = 5000;
  window.Attach(&host);
  window.HandleInputEvent(leftPress(5, 5));
  EXPECT_TRUE(host.captured);
  window.OnDragMotion(5, 5, true);   // not moved
  window.OnDragMotion(5, 12, true);  // moved
  window.OnDragMotion(5, 450, true); // below the window: auto-scroll by 50
  EXPECT_EQ(window.GetScrollY(), 50);
  window.OnDragRelease(5, 20);
  EXPECT_FALSE(host.captured);
  EXPECT_FALSE(window.IsTracking());
  // The states are 0 for the press, 1 for motion and 2 for release. The y values are in document
  // coordinates: the release at client y 20, after scrolling by 50, is y 70, giving 2000 + 100 +
  // 70 = 2170.
  EXPECT_EQ(window.states, (std::vector<PVInt32>{5, 1005, 1112, 1150, 2170}));
  EXPECT_EQ(window.ends, 1);

  window.HandleInputEvent(leftPress(1, 1));
  window.OnCaptureLost();  // a lost capture ends the drag as a release
  EXPECT_EQ(window.states.back() / 1000, 2);
  EXPECT_EQ(window.ends, 2);

  window.simple = true;
  window.HandleInputEvent(leftPress(1, 1));
  EXPECT_EQ(window.simpleClicks, 1);
}

// Three presses give beep, message, beep, and no tracker is ever stepped. While recording, the
// requested cursor 2 reaches the host as 13.
TEST(DisplayDrag, RecordingAlternatesBeepAndMessageAndNeverDrags) {
  RecordingHost host;
  TrackingWindow window;
  window.Attach(&host);
  window.recording = true;
  for (int i = 0; i < 3; ++i) window.HandleInputEvent(leftPress(1, 1));
  EXPECT_EQ(window.beeps, 2);
  EXPECT_EQ(window.infos, 1);
  EXPECT_TRUE(window.states.empty());
  window.SetCursorById(2);
  EXPECT_EQ(host.cursors.back(), 13);
}

// The window has no host here, so key dispatch must work unattached. A bound command reaches the
// command hook, while a typed character does not and leaves the count at 1.
TEST(DisplayDrag, BoundKeyCommandsRunBeforeAnythingElse) {
  TrackingWindow window;
  PVInputEvent key;
  key.kind = kInputKey;
  key.command = 136;
  window.HandleInputEvent(key);
  EXPECT_EQ(window.keyCommands, 1);
  key.command = kTypedCharacter;
  window.HandleInputEvent(key);
  EXPECT_EQ(window.keyCommands, 1);
}

TEST(Rect16, ClampsNormalisesIntersectsAndHitsEdges) {
  const PVRect16 r = PVRect16::FromXYWH(-40000, 10, 100000, 5);
  // The right edge would be -40000 + 100000 = 60000, so both sides overflow 16 bits and are held
  // at the limits instead of wrapping round.
  EXPECT_EQ(r.left, -32768);
  EXPECT_EQ(r.right, 32767);
  PVRect16 out;
  EXPECT_TRUE(pvIntersectRect16(pvCornerPoint(0, 0), pvCornerPoint(10, 10), pvCornerPoint(5, 2), pvCornerPoint(20, 20),
                                out));
  // The rectangle's fields run top, left, bottom, right, whereas corner points take x first: the
  // overlap is x 5 to 10 and y 2 to 10.
  EXPECT_EQ(out, (PVRect16{2, 5, 10, 10}));
  EXPECT_FALSE(pvIntersectRect16(pvCornerPoint(0, 0), pvCornerPoint(4, 4), pvCornerPoint(5, 5),
                                 pvCornerPoint(9, 9), out));
  // A failed intersection overwrites the result with an empty rectangle, so the previous overlap
  // does not linger.
  EXPECT_EQ(out, PVRect16{});
  // The first two corners are given in mixed order and must be sorted into x 3 to 9 and y 1 to 7.
  // The other two points lie inside that box and do not change it.
  EXPECT_TRUE(rectFromCorners(pvCornerPoint(9, 1), pvCornerPoint(3, 7), pvCornerPoint(4, 4), pvCornerPoint(5, 5), out));
  EXPECT_EQ(out, (PVRect16{1, 3, 7, 9}));
  // The right and bottom edges count as inside: 9, 7 is the very corner, and x 10 is the first
  // miss.
  EXPECT_TRUE(pvPointInRect16(out, 9, 7));
  EXPECT_FALSE(pvPointInRect16(out, 10, 7));
}

}  // namespace

#include "layout/display/pvdrawhelpers.h"

namespace {

TEST(DrawHelpers, ColoursAndFrameEdges) {
  // Each channel is averaged by itself and rounded down: 255 and 1 give 0x80, 0 and 255 give 0x7F.
  // Halving the whole sum would carry between channels and give 0x008000.
  EXPECT_EQ(pvColorAverage(0x0000FF, 0x00FF01), 0x007F80u);
  EXPECT_EQ(kTransparentKey, 0xC0C0C0u);
  const PVButtonColors colors;
  EXPECT_EQ(pv3DColor(1, colors), pvColorAverage(colors.face, colors.highlight));
  EXPECT_EQ(pv3DColor(9, colors), 255u);

  // Two nested frames of four edges each, the outer one first. Colours 0 and 4 belong to the outer
  // frame's top-left and bottom-right sides, 1 and 3 to the inner frame's.
  const auto both = pv3DFrameEdges(0, 0, 10, 10, 0, 4, 1, 3);
  ASSERT_EQ(both.size(), 8u);
  EXPECT_EQ(both[0], (PVLineSegment{0, 0, 9, 0, 0}));
  // The bottom edge runs to x 10 and the right edge up to y -1, one past the 10-pixel frame, so a
  // line drawn without its end point still fills the corners.
  EXPECT_EQ(both[2], (PVLineSegment{0, 9, 10, 9, 4}));
  EXPECT_EQ(both[3], (PVLineSegment{9, 9, 9, -1, 4}));
  EXPECT_EQ(both[4], (PVLineSegment{1, 1, 8, 1, 1}));
  // With no top-left colour the outer frame is dropped entirely, even though its other colour is
  // given, and the inner frame's edges move to the front of the list.
  const auto inner = pv3DFrameEdges(0, 0, 10, 10, kNoEdge, 4, 1, 3);
  ASSERT_EQ(inner.size(), 4u);
  EXPECT_EQ(inner[0].colorIndex, 1);
  EXPECT_TRUE(pv3DFrameEdges(0, 0, 10, 10, kNoEdge, 0, kNoEdge, 0).empty());
}

}  // namespace
