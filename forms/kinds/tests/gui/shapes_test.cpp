// The drawn shapes on the toolkit: pixel inversion that restores exactly,
// arcs, chords and wedges on a bitmap, and a line's end dragged onto an
// ellipse's anchor in a form window, with screenshots before, during and
// after; polylines open and closed, their point handles, and a point
// dragged into a segment with the vertex tracker on the form window.
#include "forms/framework/tests/larktestview.h"
#include "forms/framework/tracking/wx/larkwxvertextrack.h"
#include "forms/framework/wx/larkwxdc.h"
#include "forms/framework/wx/larkwxformwindow.h"
#include "forms/kinds/larkkindclasses.h"
#include "forms/kinds/shapes/larkcircle.h"
#include "forms/kinds/shapes/larkline.h"
#include "forms/kinds/shapes/larkpolyline.h"
#include "platform/guitest/pvguitest.h"
#include "platform/ui/pvheadlessui.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <wx/dc.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/sizer.h>

namespace shape_controls {

LarkPixels pixelsOf(LarkWxMemoryDC& dc) { return dc.ReadPixels(); }

TEST(ShapeSurface, InvertingTwiceGivesThePixelsBack) {
  LarkWxMemoryDC dc({60, 40});
  dc.FillRect({0, 0, 60, 40}, LarkRGB(255, 255, 255));
  dc.FillRect({10, 5, 40, 30}, LarkRGB(30, 120, 200));
  dc.SetPen({LarkPenStyle::Solid, 1, LarkRGB(200, 0, 0)});
  dc.SetBrush({LarkBrush::Solid, LarkRGB(0, 200, 0)});
  dc.Ellipse({20, 10, 55, 35});
  const LarkPixels before = pixelsOf(dc);
  // The band from (2, 2) to (50, 36) comes as a list of rectangles, and the same list is used for
  // both passes so that exactly the same pixels are inverted back.
  const std::vector<LarkRect> band = LarkSegmentBand({2, 2}, {50, 36}, 2);
  for (const LarkRect& row : band) dc.InvertRect(row);
  const LarkPixels inverted = pixelsOf(dc);
  // At x = 10 the line is at y = 2 + 8 * 34 / 48, about 7.7, so (10, 8) lies in the band, over the
  // blue fill. Its colour (30, 120, 200) becomes (225, 135, 55).
  EXPECT_EQ(inverted.At(10, 8), LarkRGB(255 - 30, 255 - 120, 255 - 200)) << "inside the band, over the fill";
  EXPECT_EQ(inverted.At(58, 2), before.At(58, 2)) << "outside the band";
  for (const LarkRect& row : band) dc.InvertRect(row);
  // Inverting is its own reverse, 255 - (255 - c) = c, so the comparison can demand equality for
  // the whole bitmap without a tolerance.
  EXPECT_EQ(pixelsOf(dc).colors, before.colors);
}

TEST(ShapeSurface, ChordsAndWedgesFillTheirPieceOfTheEllipse) {
  LarkWxMemoryDC dc({100, 100});
  dc.FillRect({0, 0, 100, 100}, LarkRGB(255, 255, 255));
  dc.SetPen({LarkPenStyle::Solid, 1, 0});
  dc.SetBrush({LarkBrush::Solid, LarkRGB(0, 0, 255)});
  // The upper right quarter of the circle about (50, 50): from its right end to its top.
  dc.DrawArc(LarkArcShape::Chord, {10, 10, 90, 90}, {90, 50}, {50, 10});
  LarkPixels pixels = pixelsOf(dc);
  // The chord from (90, 50) to (50, 10) is the line x - y = 40. Here x - y is 50, beyond the
  // chord, and the distance from the centre is about 35, inside the radius of 40.
  EXPECT_EQ(pixels.At(75, 25), LarkRGB(0, 0, 255)) << "inside the chord";
  // Here x - y is 20, on the centre's side of the chord, which only the wedge covers.
  EXPECT_EQ(pixels.At(60, 40), LarkRGB(255, 255, 255)) << "between the chord and the centre";
  // The wedge is drawn over the chord without clearing the bitmap, which does no harm because the
  // chord's piece lies wholly within the wedge.
  dc.DrawArc(LarkArcShape::Pie, {10, 10, 90, 90}, {90, 50}, {50, 10});
  pixels = pixelsOf(dc);
  EXPECT_EQ(pixels.At(60, 40), LarkRGB(0, 0, 255)) << "the wedge reaches the centre";
  EXPECT_EQ(pixels.At(30, 70), LarkRGB(255, 255, 255)) << "the lower left quarter stays empty";
}

// A design view whose vertex drags run on its form window, fed by a script
// of events queued once the drag has started.
class TrackingView : public LarkTestView {
public:
  LarkPoint TrackVertex(const LarkVertexDrag& drag) override {
    // Without a window there is nothing to run a drag on, so the base class answers.
    if (!window) return LarkTestView::TrackVertex(drag);
    LarkWxVertexTrack track(*window, *this, [this](wxDC& dc) { Paint(dc); });
    const wxSize size = window->GetClientSize();
    CLarkVertexTracker tracker(drag, {0, 0, size.x, size.y});
    // The script is only posted here and runs when Track handles events. Sent directly, its events
    // would come before the drag is there to receive them.
    window->CallAfter([this] {
      for (const auto& step : script) step(*window->GetEventHandler());
    });
    // Track gives back the point where the drag ended, so the script has to contain the event that
    // ends it, such as the button's release.
    return track.Track(tracker, drag.point);
  }
  void Paint(wxDC& dc) {
    LarkWxDC surface(dc);
    const wxSize size = window->GetClientSize();
    surface.FillRect({0, 0, size.x, size.y}, 0xFFFFFF);
    // Objects are drawn in index order over a white page, so a later one covers an earlier one.
    for (std::size_t i = 0; i < GetObjectCount(); ++i) GetObjectAt(i)->Draw(surface);
  }
  void QueueMouse(wxEventType type, LarkPoint at) {
    // Nothing is sent yet: the step joins the script and runs during the next drag. Type and point
    // are captured by value because the call is long over by then.
    script.push_back([type, at](wxEvtHandler& handler) {
      auto* event = new wxMouseEvent(type);
      event->m_x = at.x;
      event->m_y = at.y;
      // QueueEvent takes ownership of the event, so it has to be on the heap and must not be
      // deleted here.
      handler.QueueEvent(event);
    });
  }

  wxWindow* window = nullptr;
  std::vector<std::function<void(wxEvtHandler&)>> script;
};

class ShapeControls : public ::testing::Test {
protected:
  void SetUp() override {
    LarkRegisterKindClasses();
    pvSetUserInterface(&ui_);
    view_.designMode = true;
    frame_ = new wxFrame(nullptr, wxID_ANY, "Shapes", wxDefaultPosition, wxSize(360, 300));
    window_ = new LarkWxFormWindow(frame_, view_);
    // From here on TrackVertex runs real drags on this window instead of asking the base class.
    view_.window = window_;
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(window_, 1, wxEXPAND);
    frame_->SetSizer(sizer);
    frame_->Show();
  }
  void TearDown() override {
    if (frame_) frame_->Destroy();
    // Pumping carries out the frame's scheduled deletion while the view its window draws from
    // still exists.
    pvguitest::PumpEvents();
    pvSetUserInterface(nullptr);
  }
  std::string Shot(const std::string& name) {
    window_->Refresh();
    // This is an EXPECT because ASSERT cannot be used in a function that returns a value; callers
    // check the returned name for being empty.
    EXPECT_TRUE(pvguitest::WaitUntilPainted(*frame_));
    // The picture is of the form window and not of the frame, so a pixel's place in the file is
    // the same as its place on the form.
    return pvguitest::SaveScreenshot(*window_, name);
  }
  static wxColour PixelOf(const std::string& file, LarkPoint at) {
    const wxImage image(file);
    // If the file cannot be loaded, a default colour is returned and no pixel is read from the bad
    // image.
    return image.IsOk() ? wxColour(image.GetRed(at.x, at.y), image.GetGreen(at.x, at.y), image.GetBlue(at.x, at.y))
                        : wxColour();
  }

  PVHeadlessUserInterface ui_;
  TrackingView view_;
  wxFrame* frame_ = nullptr;
  LarkWxFormWindow* window_ = nullptr;
};

TEST_F(ShapeControls, ALineDraggedOntoAnAnchorShowsTheBandAndMarkerThenLinksAndTakesItsColour) {
  auto* ellipse = static_cast<CCircleOb*>(view_.Adopt(static_cast<CLarkOb*>(CCircleOb::CreateObject()), "Ellipse",
                                                      {200, 100, 280, 180}));
  ellipse->m_clrBack = LarkRGB(255, 255, 200);
  // The ellipse's left middle is at (200, 140). The check of the position below makes sure that
  // entry 3 is that anchor before the test relies on it.
  CLarkAnchor& left = ellipse->m_anchors.m_anchors.m_entries[3];
  ASSERT_EQ(left.position, 7);
  left.hasColour = true;
  left.colour = LarkRGB(220, 0, 0);
  auto* line = static_cast<CLineOb*>(view_.Adopt(static_cast<CLarkOb*>(CLineOb::CreateObject()), "Line",
                                                 {20, 20, 100, 100}));
  line->m_nPenWidth = 2;
  line->SetEndPoints(20, 20, 100, 100);
  // End 0 must start out free, as it is the one the drag below links.
  ASSERT_TRUE(line->m_connection.m_ends[0].IsFree());
  ASSERT_FALSE(Shot("shapes_drag_before").empty());

  // Opens the drag, which EndLinkTracking closes; the sizing and the feedback in between belong to
  // it.
  line->BeginLinkTracking();
  LarkRect rect{20, 20, 203, 137};
  // The corner (203, 137) is 3 pixels off the anchor in both directions and is moved onto (200,
  // 140). The rectangle is changed in place, and false reports the snap.
  EXPECT_FALSE(line->AdjustSizingRect(kLarkHitBottomRight, rect)) << "the end snapped onto the anchor";
  EXPECT_EQ(rect, (LarkRect{20, 20, 200, 140}));
  // The overlay refers to local variables of this test. It is taken off below, before they go out
  // of scope, since a later paint would otherwise use them.
  window_->SetOverlay([&](ILarkDC& dc) { line->DrawTrackFeedback(rect, dc, false); });
  const std::string during = Shot("shapes_drag_during");
  ASSERT_FALSE(during.empty());
  // The point is 7 pixels left of the anchor, where the line itself passes about 5 pixels higher,
  // so the black comes from the marker.
  EXPECT_EQ(PixelOf(during, {193, 140}), wxColour(0, 0, 0)) << "the marker's frame inverts the white page";
  window_->SetOverlay(nullptr);
  line->EndLinkTracking(nullptr);

  // The link is made only now: the snapped rectangle is set and Update then stores the ellipse's
  // name and the anchor's id in the end.
  line->SetRect(rect);
  line->Update(true, 0);
  EXPECT_EQ(line->m_connection.m_ends[0].objectName, ellipse->m_strName);
  EXPECT_EQ(line->m_connection.m_ends[0].anchorID, left.id);
  EXPECT_EQ(line->m_clrLink, LarkRGB(220, 0, 0));
  const std::string after = Shot("shapes_drag_after");
  ASSERT_FALSE(after.empty());
  // This is the middle of the line from (20, 20) to (200, 140). The limits leave room for smoothed
  // edges, so the exact red is not demanded.
  const wxColour drawn = PixelOf(after, {110, 80});
  EXPECT_GT(drawn.Red(), 150) << "the line in the anchor's colour";
  EXPECT_LT(drawn.Green(), 90);
}

TEST_F(ShapeControls, PolylinesDrawFilledWithShadowOrOpenWithArrowheadsAndShowTheirPointHandles) {
  auto* polygon = static_cast<CPolyLineOb*>(view_.Adopt(static_cast<CLarkOb*>(CPolyLineOb::CreateObject()), "Polyline",
                                                         {0, 0, 10, 10}));
  // The last point repeats the first, which closes the outline so that it is filled.
  polygon->m_points = {{30, 30}, {150, 40}, {90, 150}, {30, 30}};
  // The rectangle given to Adopt is only a start; the real one follows from the points and has to
  // be worked out again after they are set.
  polygon->RecalcRectFromPoints(false);
  polygon->m_clrBack = LarkRGB(0, 160, 0);
  polygon->m_nPenWidth = 2;
  polygon->m_nShadowStyle = 2;
  auto* open = static_cast<CPolyLineOb*>(view_.Adopt(static_cast<CLarkOb*>(CPolyLineOb::CreateObject()), "Polyline",
                                                      {0, 0, 10, 10}));
  // First and last point differ here, so the polyline stays open and may carry arrowheads.
  open->m_points = {{190, 30}, {320, 30}, {190, 200}, {320, 200}};
  open->RecalcRectFromPoints(false);
  open->m_clrFore = LarkRGB(0, 0, 200);
  open->m_nPenWidth = 3;
  open->m_nArrowhead = 3;
  open->m_nArrowheadHeight = 16;
  // Handles are switched off so that the first picture holds the shapes alone.
  view_.settings.showTrackers = false;
  const std::string drawn = Shot("shapes_polylines");
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(PixelOf(drawn, {90, 80}), wxColour(0, 160, 0)) << "inside the polygon";
  // At y = 120 the triangle's left side is at x = 75, so x = 40 is well outside it though inside
  // the bounding rectangle.
  EXPECT_EQ(PixelOf(drawn, {40, 120}), wxColour(255, 255, 255)) << "in its rectangle, outside the triangle";
  // The triangle's lowest point is at y = 150, so anything drawn at y = 155 belongs to the shadow.
  // Its exact colour is left open.
  const wxColour shadow = PixelOf(drawn, {100, 155});
  EXPECT_TRUE(shadow != wxColour(255, 255, 255) && shadow != wxColour(0, 160, 0)) << "the shadow below and right";
  EXPECT_EQ(PixelOf(drawn, {28, 28}), wxColour(255, 255, 255)) << "beside the corner, before point editing";
  EXPECT_EQ(PixelOf(drawn, {255, 30}), wxColour(0, 0, 200)) << "on the open polyline";
  EXPECT_EQ(PixelOf(drawn, {300, 110}), wxColour(255, 255, 255)) << "between its segments: open, not filled";
  // A pen of 3 about y = 30 ends above y = 32, so only a filled arrowhead can colour this pixel.
  EXPECT_EQ(PixelOf(drawn, {197, 32}), wxColour(0, 0, 200)) << "the arrowhead at point 0 is filled";

  view_.settings.showTrackers = true;
  view_.settings.pointEdit = true;
  polygon->OnSelect(true);
  const std::string handles = Shot("shapes_polyline_points");
  ASSERT_FALSE(handles.empty());
  // The same pixel was white in the first picture, so the difference comes from the handle and not
  // from the outline.
  EXPECT_NE(PixelOf(handles, {28, 28}), wxColour(255, 255, 255)) << "the corner's point handle";
  EXPECT_EQ(PixelOf(handles, {30, 80}), wxColour(255, 255, 255)) << "no tracker handle at the rectangle's left middle";
}

TEST_F(ShapeControls, APointDraggedIntoASegmentFollowsTheMouseAsABandThenJoinsTheOutline) {
  auto* poly = static_cast<CPolyLineOb*>(view_.Adopt(static_cast<CLarkOb*>(CPolyLineOb::CreateObject()), "Polyline",
                                                      {0, 0, 10, 10}));
  poly->m_points = {{40, 40}, {200, 40}, {200, 160}};
  poly->RecalcRectFromPoints(false);
  poly->m_nPenWidth = 2;
  view_.settings.pointEdit = true;
  // The end of the drag, (120, 100), lies on this grid of 10, so snapping to the grid would leave
  // it where it is.
  view_.settings.gridWidth = view_.settings.gridHeight = 10;
  poly->OnSelect(true);
  ASSERT_FALSE(Shot("shapes_polyline_insert_before").empty());

  std::string during;
  view_.QueueMouse(wxEVT_MOTION, {120, 100});
  view_.script.push_back([&](wxEvtHandler& handler) {
    // The second CallAfter puts the screenshot behind the motion event queued just before it, so
    // the band already follows the mouse when the picture is taken. The release is queued last and
    // ends the drag.
    handler.CallAfter([&] {
      during = pvguitest::SaveScreenshot(*window_, "shapes_polyline_insert_band");
      auto* release = new wxMouseEvent(wxEVT_LEFT_UP);
      release->m_x = 120;
      release->m_y = 100;
      window_->GetEventHandler()->QueueEvent(release);
    });
  });
  // The press is 1 pixel below the segment at y = 40 and still counts as on it. The call returns
  // when the drag is over, so the local variables used by the script stay alive and the picture
  // exists on the next line.
  ASSERT_TRUE(poly->EditPointsAt({120, 41})) << "a press on the first segment";
  ASSERT_FALSE(during.empty());
  // (80, 70) is the middle between (40, 40) and the mouse at (120, 100).
  EXPECT_NE(PixelOf(during, {80, 70}), wxColour(255, 255, 255)) << "the band from (40, 40) to the mouse";
  EXPECT_FALSE(window_->HasCapture());
  ASSERT_EQ(poly->GetPointCount(), 4u);
  // The new point goes between the two ends of the segment that was pressed, so it gets index 1
  // and the later points move up by one.
  EXPECT_EQ(poly->GetPointPos(1), (LarkPoint{120, 100}));
  // The whole drag leaves a single undo entry, however many mouse events it took.
  EXPECT_EQ(view_.undoRecorded, std::vector<PVInt32>{26684});
  const std::string after = Shot("shapes_polyline_insert_after");
  ASSERT_FALSE(after.empty());
  // (160, 70) is the middle between the new point (120, 100) and (200, 40).
  EXPECT_NE(PixelOf(after, {160, 70}), wxColour(255, 255, 255)) << "the new segment to (200, 40)";
  EXPECT_EQ(PixelOf(after, {120, 40}), wxColour(255, 255, 255)) << "the old segment is gone";
}

}  // namespace shape_controls
