// A connector between two frames in a form window: it routes around a
// third object, and when one frame moves it lays its path out again. The
// screenshots show the path before and after the move.
#include "forms/framework/larkanchor.h"
#include "forms/framework/tests/larktestview.h"
#include "forms/framework/wx/larkwxformwindow.h"
#include "forms/kinds/connectors/larkconnectorlabel.h"
#include "forms/kinds/larkkindclasses.h"
#include "forms/kinds/pictures/larkrectob.h"
#include "forms/kinds/shapes/larkline.h"
#include "platform/guitest/pvguitest.h"
#include "platform/ui/pvheadlessui.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/image.h>
#include <wx/sizer.h>

namespace connector_window {

// Frames carry no anchors of their own; the author gives these four, one a side.
class AnchoredFrame : public CRectOb {
public:
  static AnchoredFrame* Make() { return new AnchoredFrame; }
  // Handing out the member's address means the anchors set in AddFrame and read in AnchorAt are
  // the very ones the framework gets when it asks the frame for its set.
  CLarkAnchorRef* GetAnchorSet() override { return &m_anchors; }
  CLarkAnchorRef m_anchors{this};
};

class ConnectorWindow : public ::testing::Test {
protected:
  // The kind classes and the user interface come first, before any window or object exists. The
  // view's mode and size are set before the form window is built on it, and the tests add their
  // objects only afterwards.
  void SetUp() override {
    LarkRegisterKindClasses();
    pvSetUserInterface(&ui_);
    view_.designMode = true;
    view_.settings.connectorMode = true;
    view_.clientSize = {420, 320};
    frame_ = new wxFrame(nullptr, wxID_ANY, "Connector", wxDefaultPosition, wxSize(420, 320));
    window_ = new LarkWxFormWindow(frame_, view_);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(window_, 1, wxEXPAND);
    frame_->SetSizer(sizer);
    frame_->Show();
  }
  // Destroy on a top-level wxWidgets window only schedules the deletion, so the events are pumped
  // here, while view_ and ui_ are still alive for the dying form window. The user interface is
  // unset last because ui_ goes away with the fixture.
  void TearDown() override {
    if (frame_) frame_->Destroy();
    pvguitest::PumpEvents();
    pvSetUserInterface(nullptr);
  }
  AnchoredFrame* AddFrame(const LarkRect& rect, PVInt32 fill) {
    // The cast back relies on Adopt returning the same object it was given.
    auto* frame = static_cast<AnchoredFrame*>(view_.Adopt(AnchoredFrame::Make(), "Frame", rect));
    // Bits 4 to 7 give the mask 0xF0. The tests look up two of these positions: 5 on the right
    // side, where a connector leaves, and 7 on the left side, where one arrives.
    frame->m_anchors.SetStandardAnchors((1u << 4) | (1u << 5) | (1u << 6) | (1u << 7));
    frame->m_clrBack = fill;
    return frame;
  }
  // The point is worked out afresh at each call, so the same call made before and after a SetRect
  // follows the frame. A position that is not in the set gives a default point.
  static LarkPoint AnchorAt(AnchoredFrame& frame, int position) {
    for (std::size_t i = 0; i < frame.m_anchors.GetCount(); ++i) {
      if (frame.m_anchors.m_anchors.m_entries[i].position != position) continue;
      LarkPoint point;
      PVInt32 index = PVInt32(i), colour = -1;
      frame.m_anchors.CalcPoint(point, index, colour, true);
      return point;
    }
    return {};
  }
  std::string Shot(const std::string& name) {
    // The order matters: the repaint is requested and waited for before the window is captured, or
    // the picture could still show the state before the last change. Callers take an empty name as
    // a failed save.
    window_->Refresh();
    EXPECT_TRUE(pvguitest::WaitUntilPainted(*frame_));
    return pvguitest::SaveScreenshot(*window_, name);
  }
  // How many of the points a quarter along each segment show the line's red.
  static int RedPixelsOnPath(const std::string& file, const std::vector<LarkPoint>& path) {
    const wxImage image(file);
    // Minus one tells a picture that could not be loaded from one that loaded but shows no red,
    // which gives 0.
    if (!image.IsOk()) return -1;
    int drawn = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
      // A quarter of the way keeps clear of both the corners and the middle of a segment. From
      // (110,70) to (290,70) the sample is x = (330 + 290) / 4 = 155, y = 70.
      const LarkPoint at{(3 * path[i - 1].x + path[i].x) / 4, (3 * path[i - 1].y + path[i].y) / 4};
      // wxImage must not be asked for pixels outside its bounds. A skipped point is not counted,
      // so a path that leaves the window falls short of the expected number.
      if (at.x < 0 || at.y < 0 || at.x >= image.GetWidth() || at.y >= image.GetHeight()) continue;
      // The comparison adds 1 or 0. The pen's (200,0,0) passes, while the white page and the pale
      // frame fills fail on their green of 230 or more.
      drawn += image.GetRed(at.x, at.y) > 150 && image.GetGreen(at.x, at.y) < 80;
    }
    return drawn;
  }
  // The points are copied out, so a path taken before a move stays as it was when the connector
  // lays itself out again.
  static std::vector<LarkPoint> PathOf(const CConnectL0& connector) {
    std::vector<LarkPoint> points;
    for (std::size_t i = 0; i < connector.GetPointCount(); ++i) points.push_back(connector.GetPointPos(i));
    return points;
  }

  PVHeadlessUserInterface ui_;
  LarkTestView view_;
  // The form window is a child of this frame, so destroying the frame deletes both. Neither
  // pointer may be used after that.
  wxFrame* frame_ = nullptr;
  LarkWxFormWindow* window_ = nullptr;
};

TEST_F(ConnectorWindow, AConnectorBetweenTwoFramesReroutesWhenOneMoves) {
  AnchoredFrame* left = AddFrame({30, 40, 110, 100}, LarkRGB(255, 255, 200));
  AnchoredFrame* right = AddFrame({290, 40, 370, 100}, LarkRGB(200, 230, 255));
  auto* connector = static_cast<CConnectOb*>(
      view_.Adopt(static_cast<CLarkOb*>(CConnectOb::CreateObject()), "Connector", {110, 70, 290, 70}));
  connector->m_nPenWidth = 2;
  connector->m_clrFore = LarkRGB(200, 0, 0);
  connector->m_strText = "flows";
  // Only the two ends are given, each exactly on an anchor. The rectangle is then derived from
  // them, and Update has to run before the joined names and the routed path are read.
  connector->m_points = {AnchorAt(*left, 5), AnchorAt(*right, 7)};
  connector->RecalcRectFromPoints(false);
  connector->Update(true, 0);
  // End 0 belongs to the first point and end 1 to the last. Without both joins the move below
  // would prove nothing, so the test stops here.
  ASSERT_EQ(connector->m_connection.m_ends[0].objectName, left->m_strName);
  ASSERT_EQ(connector->m_connection.m_ends[1].objectName, right->m_strName);
  const std::vector<LarkPoint> before = PathOf(*connector);
  const std::string first = Shot("connector_before_move");
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(RedPixelsOnPath(first, before), int(before.size()) - 1) << "the path is drawn in the line's colour";

  // The frame drops by 160 and keeps its width and x. Only the frame is updated, so a new path in
  // the connector must have come through the join.
  right->SetRect({290, 200, 370, 260});
  right->Update(true, 0);
  const std::vector<LarkPoint> after = PathOf(*connector);
  EXPECT_NE(after, before) << "the path was laid out again";
  EXPECT_EQ(after.back(), AnchorAt(*right, 7)) << "it ends on the moved frame's anchor";
  // The ends now lie at different heights, 70 and about 230, so two points could only make a
  // slanted line. A path of level and upright legs needs at least one corner.
  EXPECT_GE(after.size(), 3u) << "it bends down to the lower frame";
  const std::string second = Shot("connector_after_move");
  ASSERT_FALSE(second.empty());
  EXPECT_EQ(RedPixelsOnPath(second, after), int(after.size()) - 1);
  for (const auto& [message, object] : view_.posted)
    EXPECT_NE(message, kLarkMsgDeleteObject) << "both ends stay joined: no deletion asked";
}

TEST_F(ConnectorWindow, DraggingAnEndShowsThePathTheConnectorWillTake) {
  AnchoredFrame* left = AddFrame({30, 40, 110, 100}, LarkRGB(255, 255, 200));
  AnchoredFrame* right = AddFrame({290, 100, 370, 160}, LarkRGB(200, 230, 255));
  AnchoredFrame* lower = AddFrame({200, 220, 280, 280}, LarkRGB(220, 255, 220));
  auto* connector = static_cast<CConnectOb*>(
      view_.Adopt(static_cast<CLarkOb*>(CConnectOb::CreateObject()), "Connector", {110, 70, 290, 130}));
  connector->m_points = {AnchorAt(*left, 5), AnchorAt(*right, 7)};
  connector->RecalcRectFromPoints(false);
  connector->Update(true, 0);
  const LarkPoint target = AnchorAt(*lower, 7);
  std::string during;
  // This callback takes the place of the mouse loop. It runs inside OnDesignMouseDown below, and a
  // name in during shows afterwards that it was reached.
  view_.handleTracker = [&](CLarkOb& object, LarkPoint device) {
    auto& line = dynamic_cast<CLineOb&>(object);
    LarkRect rect = line.GetGeometry()->m_rect;
    // The end is dropped 4 pixels right of and 3 below the anchor, a near miss, so joining the
    // lower frame takes more than an exact hit.
    LarkMoveRectEdge(rect, device.x, device.y, target.x + 4, target.y + 3);
    line.AdjustSizingRect(line.GetGeometry()->HitTest(device), rect);
    window_->SetOverlay([&](ILarkDC& dc) { line.DrawTrackFeedback(rect, dc, false); });
    during = Shot("connector_end_drag");
    // The overlay's function holds rect and line by reference, and both are locals of this
    // callback. It must be taken off before the callback returns, or a later paint would use dead
    // variables.
    window_->SetOverlay(nullptr);
    line.SetRect(rect);
    return true;
  };
  ASSERT_TRUE(connector->OnDesignMouseDown(AnchorAt(*right, 7)));
  ASSERT_FALSE(during.empty());
  const wxImage image(during);
  ASSERT_TRUE(image.IsOk());
  // The band runs out of the left frame and down to the lower frame's anchor: the white page under it turns black.
  const LarkPoint onTheWay{(AnchorAt(*left, 5).x + target.x) / 2, target.y};
  int dark = 0;
  // With the left frame's right edge at 110 and the lower frame's left edge at 200, the column is
  // x = 155. Five pixels around the anchor's height are tried and one dark one is enough, so the
  // band may lie a pixel or two off.
  for (PVInt32 dy = -2; dy <= 2; ++dy)
    dark += image.GetRed(onTheWay.x, onTheWay.y + dy) < 60 && image.GetGreen(onTheWay.x, onTheWay.y + dy) < 60;
  EXPECT_GT(dark, 0) << "the inverted band on the routed path's lower leg";
  EXPECT_EQ(connector->m_connection.m_ends[1].objectName, lower->m_strName);
  const std::string after = Shot("connector_end_dropped");
  EXPECT_FALSE(after.empty());
}

}  // namespace connector_window
