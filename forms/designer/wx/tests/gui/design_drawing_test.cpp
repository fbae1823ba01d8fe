// The design view's page in a design window: grid dots, the dotted blue
// margin guides and the red limits of a form with a size of its own, at
// 100 % and zoomed, and a zoomed form larger than the window scrolled by
// its bars; with screenshots.
#include "forms/designer/format/larkfmtview.h"
#include "forms/designer/wx/larkwxdesignwindow.h"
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
#include <wx/sizer.h>

namespace {

class DesignDrawingX : public ::testing::Test {
protected:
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
    frame_ = new wxFrame(nullptr, wxID_ANY, "Design page", wxPoint(40, 40), wxSize(420, 300));
    window_ = new LarkWxFormWindow(frame_, view_, wxHSCROLL | wxVSCROLL);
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
  wxImage Shot(const std::string& name) {
    window_->Refresh();
    EXPECT_TRUE(pvguitest::WaitUntilPainted(*frame_));
    pvguitest::PumpEvents();
    return wxImage(pvguitest::SaveScreenshot(*window_, name));
  }
  static wxColour At(const wxImage& image, int x, int y) {
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
  }
  static bool IsBlue(const wxColour& c) { return c.Blue() > 200 && c.Red() < 80 && c.Green() < 80; }
  static bool IsRed(const wxColour& c) { return c.Red() > 200 && c.Blue() < 80 && c.Green() < 80; }

  PVHeadlessUserInterface ui_;
  CLarkFmtView view_;
  wxFrame* frame_ = nullptr;
  LarkWxFormWindow* window_ = nullptr;
  std::unique_ptr<LarkWxDesignWindow> design_;
};

// Whether any pixel of the column (row) between from and to has the colour.
template <class Test>
bool AnyOnColumn(const wxImage& image, int x, int from, int to, Test test) {
  for (int y = from; y < to; ++y)
    if (test(wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)))) return true;
  return false;
}

}  // namespace

TEST_F(DesignDrawingX, GridMarginGuidesAndFormLimitsFollowTheZoom) {
  const wxImage full = Shot("design_page_100");
  ASSERT_TRUE(full.IsOk());
  EXPECT_EQ(At(full, 40, 40), wxColour(0, 0, 0)) << "a grid dot";
  EXPECT_EQ(At(full, 45, 45), wxColour(255, 255, 255)) << "between the dots";
  EXPECT_TRUE(AnyOnColumn(full, 10, 40, 60, IsBlue)) << "the left margin guide";
  EXPECT_TRUE(AnyOnColumn(full, 290, 40, 60, IsBlue)) << "the right margin guide";
  EXPECT_TRUE(AnyOnColumn(full, 300, 40, 60, IsRed)) << "the form's right limit";

  ASSERT_EQ(view_.SetZoom(50), 50);
  const wxImage half = Shot("design_page_50");
  EXPECT_EQ(At(half, 20, 20), wxColour(0, 0, 0)) << "dots every 5 device units";
  EXPECT_EQ(At(half, 25, 25), wxColour(0, 0, 0));
  EXPECT_TRUE(AnyOnColumn(half, 5, 40, 60, IsBlue)) << "the left guide at half the margin";
  EXPECT_TRUE(AnyOnColumn(half, 150, 40, 60, IsRed)) << "the right limit at half the width";
  EXPECT_FALSE(AnyOnColumn(half, 300, 40, 60, IsRed));
}

TEST_F(DesignDrawingX, AZoomedFormScrollsUnderItsBarsAndKeepsItsCentre) {
  CLarkViewOb* form = view_.GetViewObject();
  form->m_nScrollWidth = 800;
  form->m_nScrollHeight = 600;
  const wxSize client = window_->GetClientSize();
  const LarkPoint centre{client.x / 2, client.y / 2};
  ASSERT_EQ(view_.SetZoom(200), 200);
  EXPECT_EQ(window_->GetScrollRange(wxHORIZONTAL), 1600);
  EXPECT_EQ(window_->GetScrollRange(wxVERTICAL), 1200);
  const LarkPoint scroll = design_->GetScrollPosition();
  EXPECT_EQ(window_->GetScrollPos(wxHORIZONTAL), scroll.x) << "the bar shows the view's position";
  const wxSize now = window_->GetClientSize();
  EXPECT_LE(std::abs((scroll.x + now.x / 2) / 2 - centre.x), 10) << "the logical centre stays within a grid step";
  EXPECT_LE(std::abs((scroll.y + now.y / 2) / 2 - centre.y), 10);
  const wxImage middle = Shot("design_page_200_scrolled");
  ASSERT_TRUE(middle.IsOk());
  // Rows above the bottom margin's guide, which crosses every column.
  const int rows = 100;
  EXPECT_FALSE(AnyOnColumn(middle, 20, 0, rows, IsBlue)) << "the left guide scrolled out of sight";

  // The bars' end: the right margin guide 20 device units before the form's end at 1600.
  for (const int orientation : {wxHORIZONTAL, wxVERTICAL}) {
    wxScrollWinEvent end(wxEVT_SCROLLWIN_BOTTOM, 0, orientation);
    end.SetEventObject(window_);
    window_->GetEventHandler()->ProcessEvent(end);
  }
  const LarkPoint last = design_->GetScrollPosition();
  // The end of the form less the window, put back on the zoomed grid (20 units).
  const wxSize size = window_->GetClientSize();
  EXPECT_EQ(last.x, (1600 - size.x) - (1600 - size.x) % 20);
  EXPECT_EQ(last.y, (1200 - size.y) - (1200 - size.y) % 20);
  const wxImage corner = Shot("design_page_200_end");
  ASSERT_GE(corner.GetWidth(), window_->GetClientSize().x);
  const int guide = 1580 - last.x;
  EXPECT_TRUE(AnyOnColumn(corner, guide, 0, rows, IsBlue)) << "the right guide, scrolled to";
  EXPECT_FALSE(AnyOnColumn(corner, guide - 7, 0, rows, IsBlue));

  wxScrollWinEvent top(wxEVT_SCROLLWIN_TOP, 0, wxHORIZONTAL);
  window_->GetEventHandler()->ProcessEvent(top);
  EXPECT_EQ(design_->GetScrollPosition().x, 0);
  const wxImage left = Shot("design_page_200_left");
  EXPECT_TRUE(AnyOnColumn(left, 20, 0, rows, IsBlue)) << "the left guide, 10 units at 200 %";
}
