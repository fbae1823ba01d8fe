// The design view's page in a design window: grid dots, the dotted blue
// margin guides and the red limits of a form with a size of its own, at
// 100 % and zoomed; with screenshots.
#include "forms/designer/format/larkfmtview.h"
#include "forms/designer/wx/larkwxdesignwindow.h"
#include "forms/framework/larkframeworkclasses.h"
#include "forms/framework/viewobs/larkviewob.h"
#include "forms/framework/wx/larkwxformwindow.h"
#include "forms/kinds/larkkindclasses.h"
#include "platform/guitest/pvguitest.h"
#include "platform/ui/pvheadlessui.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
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
