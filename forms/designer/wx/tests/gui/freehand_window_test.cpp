// A freehand stroke in a design view's window: the toolkit's mouse events
// feed the stroke, which the paint pass draws from the view's state, and
// the finished stroke is a polyline of the form; with screenshots.
#include "forms/designer/format/larkfmtview.h"
#include "forms/designer/wx/larkwxdesignwindow.h"
#include "forms/framework/larkframeworkclasses.h"
#include "forms/framework/wx/larkwxdc.h"
#include "forms/framework/wx/larkwxformwindow.h"
#include "forms/kinds/larkkindclasses.h"
#include "forms/kinds/shapes/larkpolyline.h"
#include "platform/guitest/pvguitest.h"
#include "platform/ui/pvheadlessui.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/image.h>
#include <wx/sizer.h>

namespace {

class FreehandWindow : public ::testing::Test {
protected:
  void SetUp() override {
    LarkRegisterFrameworkClasses();
    LarkRegisterKindClasses();
    pvSetUserInterface(&ui_);
    view_.CreateViewOb();
    view_.RegisterObjectKinds();
    frame_ = new wxFrame(nullptr, wxID_ANY, "Freehand", wxDefaultPosition, wxSize(360, 300));
    window_ = new LarkWxFormWindow(frame_, view_);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(window_, 1, wxEXPAND);
    frame_->SetSizer(sizer);
    frame_->Show();
    design_ = std::make_unique<LarkWxDesignWindow>(*window_, view_);
    ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame_));
    const wxSize client = window_->GetClientSize();
    view_.OnSize({client.x, client.y}, false);
  }
  void TearDown() override {
    design_.reset();
    view_.Shutdown();
    if (frame_) frame_->Destroy();
    pvguitest::PumpEvents();
    pvSetUserInterface(nullptr);
    LarkSetKeyStateReader(nullptr);
  }
  void Mouse(wxEventType type, LarkPoint at) {
    wxMouseEvent event(type);
    event.SetEventObject(window_);
    event.m_x = at.x;
    event.m_y = at.y;
    event.m_leftDown = type != wxEVT_LEFT_UP;
    window_->GetEventHandler()->ProcessEvent(event);
  }
  std::string Shot(const std::string& name) {
    window_->Refresh();
    EXPECT_TRUE(pvguitest::WaitUntilPainted(*frame_));
    return pvguitest::SaveScreenshot(*window_, name);
  }
  static wxColour PixelOf(const std::string& file, LarkPoint at) {
    const wxImage image(file);
    return image.IsOk() ? wxColour(image.GetRed(at.x, at.y), image.GetGreen(at.x, at.y), image.GetBlue(at.x, at.y))
                        : wxColour();
  }

  PVHeadlessUserInterface ui_;
  CLarkFmtView view_;
  wxFrame* frame_ = nullptr;
  LarkWxFormWindow* window_ = nullptr;
  std::unique_ptr<LarkWxDesignWindow> design_;
};

}  // namespace

TEST_F(FreehandWindow, AStrokeDrawnWithTheMouseIsShownWhileDrawnAndBecomesAPolyline) {
  view_.OnDesignCommand(CFreeHandView::kCmdFreehand);
  ASSERT_TRUE(view_.IsFreehandOn());
  Mouse(wxEVT_LEFT_DOWN, {40, 40});
  ASSERT_TRUE(view_.IsCapturingStroke());
  EXPECT_TRUE(window_->HasCapture());
  for (const LarkPoint at : {LarkPoint{41, 40}, LarkPoint{200, 40}, LarkPoint{200, 160}})
    Mouse(wxEVT_MOTION, at);
  const std::string during = Shot("freehand_stroke_drawing");
  ASSERT_FALSE(during.empty());
  const wxColour onStroke = PixelOf(during, {120, 40});
  EXPECT_LT(onStroke.Red() + onStroke.Green() + onStroke.Blue(), 3 * 128) << "the stroke in the button-text colour";
  EXPECT_EQ(PixelOf(during, {125, 105}), wxColour(255, 255, 255)) << "off the stroke and off the grid dots";

  Mouse(wxEVT_LEFT_UP, {60, 160});
  EXPECT_FALSE(view_.IsCapturingStroke());
  EXPECT_FALSE(window_->HasCapture());
  EXPECT_FALSE(view_.IsFreehandOn());
  ASSERT_EQ(view_.Objects().GetCount(), 1u);
  EXPECT_NE(dynamic_cast<CPolyLineOb*>(view_.Objects()[0]), nullptr);
  const std::string after = Shot("freehand_polyline");
  ASSERT_FALSE(after.empty());
  const wxColour onLine = PixelOf(after, {200, 100});
  EXPECT_LT(onLine.Red() + onLine.Green() + onLine.Blue(), 3 * 128) << "the polyline's right side";
}

TEST_F(FreehandWindow, AtTwiceTheZoomTheStrokeIsTwoPixelsWide) {
  for (const auto& [zoom, rows] : {std::pair{200, 2}, std::pair{50, 1}}) {
    view_.SetZoom(zoom);
    view_.SetFreehandOn(true);
    Mouse(wxEVT_LEFT_DOWN, {10, 20});
    Mouse(wxEVT_MOTION, {11, 20});
    Mouse(wxEVT_MOTION, {50, 20});
    LarkWxMemoryDC dc({60, 40});
    dc.FillRect({0, 0, 60, 40}, LarkRGB(255, 255, 255));
    // The zoomed form may scroll: the stroke stands in its device units, as the window draws them.
    const LarkPoint scroll = design_->GetScrollPosition();
    dc.GetWxDC().SetDeviceOrigin(-scroll.x, -scroll.y);
    view_.DrawDesignOverlay(dc);
    const LarkPixels pixels = dc.ReadPixels();
    int dark = 0;
    for (int y = 15; y < 26; ++y) dark += pixels.At(30, y) != LarkRGB(255, 255, 255);
    EXPECT_EQ(dark, rows) << zoom << " %";
    wxKeyEvent escape(wxEVT_KEY_DOWN);
    escape.m_keyCode = WXK_ESCAPE;
    window_->GetEventHandler()->ProcessEvent(escape);
    EXPECT_FALSE(view_.IsCapturingStroke());
  }
}
