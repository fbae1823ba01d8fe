// A freehand stroke in a design view's window: the toolkit's mouse events
// feed the stroke, which the paint pass draws from the view's state, and
// the finished stroke is a polyline of the form; with screenshots.
#include "forms/designer/format/larkfmtview.h"
#include "forms/designer/wx/tests/gui/designwindowhost.h"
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

namespace {

class FreehandWindow : public ::testing::Test {
protected:
  void SetUp() override {
    LarkRegisterFrameworkClasses();
    LarkRegisterKindClasses();
    pvSetUserInterface(&ui_);
    view_.CreateViewOb();
    view_.RegisterObjectKinds();
    ASSERT_TRUE(host_.Open(view_, "Freehand", {wxDefaultPosition, wxSize(360, 300)}));
  }
  void TearDown() override {
    host_.Close(view_);
    pvSetUserInterface(nullptr);
  }
  // Reads one pixel back from a saved screenshot. The picture is of the form window, so the point
  // is the same client point the mouse events use. A file that does not load gives an invalid
  // colour, which equals no real one.
  static wxColour PixelOf(const std::string& file, LarkPoint at) {
    const wxImage image(file);
    return image.IsOk() ? wxColour(image.GetRed(at.x, at.y), image.GetGreen(at.x, at.y), image.GetBlue(at.x, at.y))
                        : wxColour();
  }

  PVHeadlessUserInterface ui_;
  CLarkFmtView view_;
  LarkDesignWindowHost host_;
};

}  // namespace

TEST_F(FreehandWindow, AStrokeDrawnWithTheMouseIsShownWhileDrawnAndBecomesAPolyline) {
  view_.OnDesignCommand(CFreeHandView::kCmdFreehand);
  ASSERT_TRUE(view_.IsFreehandOn());
  host_.Mouse(wxEVT_LEFT_DOWN, {40, 40});
  ASSERT_TRUE(view_.IsCapturingStroke());
  EXPECT_TRUE(host_.window->HasCapture());
  // The stroke runs right along y = 40 to x = 200, then down x = 200 to y = 160. The colour checks
  // below rely on this path: (120, 40) lies on the first run, (200, 100) on the second, and (125,
  // 105) inside the bend.
  for (const LarkPoint at : {LarkPoint{41, 40}, LarkPoint{200, 40}, LarkPoint{200, 160}})
    host_.Mouse(wxEVT_MOTION, at);
  const std::string during = host_.Shot("freehand_stroke_drawing");
  ASSERT_FALSE(during.empty());
  const wxColour onStroke = PixelOf(during, {120, 40});
  // The three channels together must stay under 384, the sum for a middle grey: black gives 0 and
  // white 765, so a dark line passes whatever its exact colour.
  EXPECT_LT(onStroke.Red() + onStroke.Green() + onStroke.Blue(), 3 * 128) << "the stroke in the button-text colour";
  EXPECT_EQ(PixelOf(during, {125, 105}), wxColour(255, 255, 255)) << "off the stroke and off the grid dots";

  host_.Mouse(wxEVT_LEFT_UP, {60, 160});
  EXPECT_FALSE(view_.IsCapturingStroke());
  EXPECT_FALSE(host_.window->HasCapture());
  // One stroke uses up the freehand mode; the next one has to switch it on again.
  EXPECT_FALSE(view_.IsFreehandOn());
  ASSERT_EQ(view_.Objects().GetCount(), 1u);
  EXPECT_NE(dynamic_cast<CPolyLineOb*>(view_.Objects()[0]), nullptr);
  const std::string after = host_.Shot("freehand_polyline");
  ASSERT_FALSE(after.empty());
  const wxColour onLine = PixelOf(after, {200, 100});
  EXPECT_LT(onLine.Red() + onLine.Green() + onLine.Blue(), 3 * 128) << "the polyline's right side";
}

TEST_F(FreehandWindow, AtTwiceTheZoomTheStrokeIsTwoPixelsWide) {
  // Each pair is a zoom in percent and the pixel rows a level stroke must cover: 2 at 200 %, and
  // still 1 at 50 %, where half a pixel would otherwise vanish.
  for (const auto& [zoom, rows] : {std::pair{200, 2}, std::pair{50, 1}}) {
    view_.SetZoom(zoom);
    view_.SetFreehandOn(true);
    host_.Mouse(wxEVT_LEFT_DOWN, {10, 20});
    host_.Mouse(wxEVT_MOTION, {11, 20});
    host_.Mouse(wxEVT_MOTION, {50, 20});
    // The 60 by 40 bitmap takes in the whole stroke, which runs along y = 20 from x = 10 to 50.
    LarkWxMemoryDC dc({60, 40});
    dc.FillRect({0, 0, 60, 40}, LarkRGB(255, 255, 255));
    // The zoomed form may scroll: the stroke stands in its device units, as the window draws them.
    const LarkPoint scroll = host_.design->GetScrollPosition();
    // The origin moves back by the scroll position: scrolled by 100, a stroke point at device x
    // 130 lands on bitmap column 30.
    dc.GetWxDC().SetDeviceOrigin(-scroll.x, -scroll.y);
    view_.DrawDesignOverlay(dc);
    const LarkPixels pixels = dc.ReadPixels();
    int dark = 0;
    // Column 30 cuts the stroke between its ends, and rows 15 to 25 leave room on both sides of y
    // = 20, so the count of pixels that are not white is the stroke's thickness.
    for (int y = 15; y < 26; ++y) dark += pixels.At(30, y) != LarkRGB(255, 255, 255);
    EXPECT_EQ(dark, rows) << zoom << " %";
    // Escape ends the stroke without a release, so the next zoom starts with no stroke in
    // progress.
    wxKeyEvent escape(wxEVT_KEY_DOWN);
    escape.m_keyCode = WXK_ESCAPE;
    host_.window->GetEventHandler()->ProcessEvent(escape);
    EXPECT_FALSE(view_.IsCapturingStroke());
  }
}
