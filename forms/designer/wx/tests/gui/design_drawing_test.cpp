// The design view's page in a design window: grid dots, the dotted blue
// margin guides and the red limits of a form with a size of its own, at
// 100 % and zoomed, and a zoomed form larger than the window scrolled by
// its bars; with screenshots.
#include "forms/designer/format/larkfmtview.h"
#include "forms/designer/wx/tests/gui/designwindowhost.h"
#include "forms/framework/larkframeworkclasses.h"
#include "forms/framework/viewobs/larkviewob.h"
#include "forms/framework/wx/larkwxformwindow.h"
#include "forms/kinds/larkkindclasses.h"
#include "platform/guitest/pvguitest.h"
#include "platform/ui/pvheadlessui.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <wx/frame.h>
#include <wx/event.h>
#include <wx/image.h>

namespace {

class DesignDrawingX : public ::testing::Test {
protected:
  // The classes are registered before the view creates its form object, and the form has its size
  // before the window opens. At 300 by 200 it is smaller than the 420 by 300 window, so its right
  // limit can be seen at 100 %.
  void SetUp() override {
    LarkRegisterFrameworkClasses();
    LarkRegisterKindClasses();
    pvSetUserInterface(&ui_);
    view_.CreateViewOb();
    view_.RegisterObjectKinds();
    CLarkViewOb* form = view_.GetViewObject();
    form->m_nScrollBars = 1;
    form->m_nScrollWidth = 300;
    form->m_nScrollHeight = 200;
    ASSERT_TRUE(host_.Open(view_, "Design page", {wxPoint(40, 40), wxSize(420, 300), wxHSCROLL | wxVSCROLL}));
  }
  void TearDown() override {
    host_.Close(view_);
    pvSetUserInterface(nullptr);
  }
  // Repaints the window, waits until that is done and reads the screenshot back from its file, so
  // the tests check the pixels really shown.
  wxImage Shot(const std::string& name) {
    host_.window->Refresh();
    EXPECT_TRUE(pvguitest::WaitUntilPainted(*host_.frame));
    pvguitest::PumpEvents();
    return wxImage(pvguitest::SaveScreenshot(*host_.window, name));
  }
  static wxColour At(const wxImage& image, int x, int y) {
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
  }
  // The limits leave room for slightly different shades, while white, black and grey all fail
  // because their channels are equal.
  static bool IsBlue(const wxColour& c) { return c.Blue() > 200 && c.Red() < 80 && c.Green() < 80; }
  static bool IsRed(const wxColour& c) { return c.Red() > 200 && c.Blue() < 80 && c.Green() < 80; }

  PVHeadlessUserInterface ui_;
  CLarkFmtView view_;
  LarkDesignWindowHost host_;
};

// Whether any pixel of the column (row) between from and to has the colour.
template <class Test>
bool AnyOnColumn(const wxImage& image, int x, int from, int to, Test test) {
  // The end is exclusive: 40 to 60 looks at 20 pixels. A dotted guide has gaps, so a single pixel
  // could miss it.
  for (int y = from; y < to; ++y)
    if (test(wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)))) return true;
  return false;
}

}  // namespace

TEST_F(DesignDrawingX, GridMarginGuidesAndFormLimitsFollowTheZoom) {
  const wxImage full = Shot("design_page_100");
  ASSERT_TRUE(full.IsOk());
  // The grid step is 10 units: 40 is a multiple of it, and 45 lies midway between two dots.
  EXPECT_EQ(At(full, 40, 40), wxColour(0, 0, 0)) << "a grid dot";
  EXPECT_EQ(At(full, 45, 45), wxColour(255, 255, 255)) << "between the dots";
  // The margin is 10 units, which puts the guides of the 300 wide form at 10 and 300 - 10 = 290,
  // with the limit itself at 300.
  EXPECT_TRUE(AnyOnColumn(full, 10, 40, 60, IsBlue)) << "the left margin guide";
  EXPECT_TRUE(AnyOnColumn(full, 290, 40, 60, IsBlue)) << "the right margin guide";
  EXPECT_TRUE(AnyOnColumn(full, 300, 40, 60, IsRed)) << "the form's right limit";

  ASSERT_EQ(view_.SetZoom(50), 50);
  const wxImage half = Shot("design_page_50");
  // At 50 % the 10 unit step shrinks to 5 pixels, so 20 and 25 both carry a dot; 25 stands for 50
  // on the form.
  EXPECT_EQ(At(half, 20, 20), wxColour(0, 0, 0)) << "dots every 5 device units";
  EXPECT_EQ(At(half, 25, 25), wxColour(0, 0, 0));
  EXPECT_TRUE(AnyOnColumn(half, 5, 40, 60, IsBlue)) << "the left guide at half the margin";
  EXPECT_TRUE(AnyOnColumn(half, 150, 40, 60, IsRed)) << "the right limit at half the width";
  // The limit has moved to 150 and leaves nothing red at its old place.
  EXPECT_FALSE(AnyOnColumn(half, 300, 40, 60, IsRed));
}

TEST_F(DesignDrawingX, AZoomedFormScrollsUnderItsBarsAndKeepsItsCentre) {
  CLarkViewOb* form = view_.GetViewObject();
  form->m_nScrollWidth = 800;
  form->m_nScrollHeight = 600;
  const wxSize client = host_.window->GetClientSize();
  // Taken at 100 % before any scrolling, when device and logical units are the same.
  const LarkPoint centre{client.x / 2, client.y / 2};
  ASSERT_EQ(view_.SetZoom(200), 200);
  // 800 by 600 units at 200 % make 1600 by 1200 device units.
  EXPECT_EQ(host_.window->GetScrollRange(wxHORIZONTAL), 1600);
  EXPECT_EQ(host_.window->GetScrollRange(wxVERTICAL), 1200);
  const LarkPoint scroll = host_.design->GetScrollPosition();
  EXPECT_EQ(host_.window->GetScrollPos(wxHORIZONTAL), scroll.x) << "the bar shows the view's position";
  // Read again, since scroll bars that appear with the zoom can make the client area smaller.
  const wxSize now = host_.window->GetClientSize();
  // Scroll position plus half the window is the centre in device units, and halving it undoes the
  // zoom. In a window 400 wide the centre 200 needs a scroll of 200: (200 + 200) / 2 = 200.
  EXPECT_LE(std::abs((scroll.x + now.x / 2) / 2 - centre.x), 10) << "the logical centre stays within a grid step";
  EXPECT_LE(std::abs((scroll.y + now.y / 2) / 2 - centre.y), 10);
  const wxImage middle = Shot("design_page_200_scrolled");
  ASSERT_TRUE(middle.IsOk());
  // Rows above the bottom margin's guide, which crosses every column.
  const int rows = 100;
  EXPECT_FALSE(AnyOnColumn(middle, 20, 0, rows, IsBlue)) << "the left guide scrolled out of sight";

  // The bars' end: the right margin guide 20 device units before the form's end at 1600.
  for (const int orientation : {wxHORIZONTAL, wxVERTICAL}) {
    // The event is handed to the window's handler directly, as if the bar had been moved to its
    // end.
    wxScrollWinEvent end(wxEVT_SCROLLWIN_BOTTOM, 0, orientation);
    end.SetEventObject(host_.window);
    host_.window->GetEventHandler()->ProcessEvent(end);
  }
  const LarkPoint last = host_.design->GetScrollPosition();
  // The end of the form less the window, put back on the zoomed grid (20 units).
  const wxSize size = host_.window->GetClientSize();
  // The remainder is cut off, which rounds down to the grid: a window 405 wide gives 1600 - 405 =
  // 1195, less 15, so 1180.
  EXPECT_EQ(last.x, (1600 - size.x) - (1600 - size.x) % 20);
  EXPECT_EQ(last.y, (1200 - size.y) - (1200 - size.y) % 20);
  const wxImage corner = Shot("design_page_200_end");
  // The guide's column has to lie within the image before its pixels are read.
  ASSERT_GE(corner.GetWidth(), host_.window->GetClientSize().x);
  // The guide stands at (800 - 10) * 2 = 1580 on the zoomed form; taking off the scroll position
  // gives its column in the window.
  const int guide = 1580 - last.x;
  EXPECT_TRUE(AnyOnColumn(corner, guide, 0, rows, IsBlue)) << "the right guide, scrolled to";
  // A column 7 pixels to the left has no blue, so what was found is a thin line and not a filled
  // area.
  EXPECT_FALSE(AnyOnColumn(corner, guide - 7, 0, rows, IsBlue));

  // Just the horizontal bar goes back, so the vertical position stays at the end.
  wxScrollWinEvent top(wxEVT_SCROLLWIN_TOP, 0, wxHORIZONTAL);
  host_.window->GetEventHandler()->ProcessEvent(top);
  EXPECT_EQ(host_.design->GetScrollPosition().x, 0);
  const wxImage left = Shot("design_page_200_left");
  EXPECT_TRUE(AnyOnColumn(left, 20, 0, rows, IsBlue)) << "the left guide, 10 units at 200 %";
}
