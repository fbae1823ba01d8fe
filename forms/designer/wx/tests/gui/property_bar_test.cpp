// The shared property bar on the toolkit: a frame with two design views
// side by side and the bar docked at its right; whichever view becomes
// active fills the one window with its selection; with a screenshot.
#include "forms/designer/format/larkfmtview.h"
#include "forms/designer/properties/larkpropertydlg.h"
#include "forms/designer/view/larkdesigncommandids.h"
#include "forms/designer/wx/larkwxdesignwindow.h"
#include "forms/designer/wx/properties/larkwxpropertybar.h"
#include "forms/designer/wx/properties/larkwxpropertypanel.h"
#include "forms/framework/larkframeworkclasses.h"
#include "forms/framework/larksettings.h"
#include "forms/framework/testkinds/larktestkinds.h"
#include "forms/framework/wx/larkwxformwindow.h"
#include "platform/guitest/pvguitest.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"
#include "resources/pvresources.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/sizer.h>

namespace {

// Two complete design views share one frame and one bar. The tests move the activation between
// them by hand with Activate and look at what the bar's panel shows.
class PropertyBarX : public ::testing::Test {
protected:
  void SetUp() override {
    // A failed ASSERT in SetUp skips the test body but not TearDown, which is why TearDown checks
    // frame_ before it uses it.
    ASSERT_TRUE(pvLoadDefaultResourceCatalog());
    LarkRegisterFrameworkClasses();
    LarkRegisterTestKinds();
    pvSetUserInterface(&ui_);
    // The settings outlive the fixture, so TearDown sets this back to 0 for the tests that follow.
    LarkGetSettings()->m_bDockingBar = 1;
    frame_ = new wxFrame(nullptr, wxID_ANY, "Two design views", wxPoint(30, 30), wxSize(760, 360));
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    for (Side& side : sides_) {
      side.view.CreateViewOb();
      side.window = new LarkWxFormWindow(frame_, side.view);
      sizer->Add(side.window, 1, wxEXPAND | wxALL, 2);
      // The design part is built from both the window and the view, so these have to exist first
      // and go later.
      side.design = std::make_unique<LarkWxDesignWindow>(*side.window, side.view);
    }
    frame_->SetSizer(sizer);
    bar_ = LarkWxPropertyBar::InstallIn(*frame_);
    ASSERT_NE(bar_, nullptr);
    // bar_ still holds the first bar here, which is what makes the second installation return
    // null.
    EXPECT_EQ(LarkWxPropertyBar::InstallIn(*frame_), nullptr) << "one shared bar at a time";
    frame_->Show();
    ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame_));
    for (Side& side : sides_) {
      // The client sizes are read after the frame has been shown and painted, because before that
      // the sizer has not shared out the width between the two windows.
      const wxSize client = side.window->GetClientSize();
      side.view.OnSize({client.x, client.y}, false);
    }
  }
  void TearDown() override {
    // Taken down from the outside in: the bar, then each design part, then its view, and last the
    // frame, which as parent destroys the form windows.
    bar_.reset();
    for (Side& side : sides_) {
      side.design.reset();
      side.view.Shutdown();
    }
    if (frame_) frame_->Destroy();
    pvguitest::PumpEvents();
    LarkGetSettings()->m_bDockingBar = 0;
    pvSetUserInterface(nullptr);
    // Clears the process-wide reader, so that one set during a test does not reach the next.
    LarkSetKeyStateReader(nullptr);
  }
  // Makes the new object the view's whole selection: the old selection is cleared and the object
  // added within one begin/end pair. The pointer is returned so that tests can compare it with the
  // dialog's object.
  CLarkOb* AddSelected(CLarkView& view, const char* name, LarkRect rect) {
    CLarkOb* object = static_cast<CLarkOb*>(LarkTestBox::CreateObject());
    object->m_strName = name;
    view.AddObject(object);
    object->SetRect(rect);
    view.BeginSelectionChange(false);
    view.ClearSelection(false);
    view.AddToSelection(*object, true);
    view.EndSelectionChange();
    return object;
  }
  // The view that was active hands over to the other, as the frame tells them.
  static void Activate(CLarkView& to, CLarkView* from) {
    // The view losing activation is told first. Both calls name the same pair, and from is null
    // for the first activation, when no view has to hand over.
    if (from) from->OnActivateView(false, &to, from);
    to.OnActivateView(true, &to, from);
  }
  // Needs the panel, so it may be called only after a view has become active; until then Panel()
  // is null.
  std::string SelectorText() {
    ILarkComboBox& selector = bar_->Panel()->Controls().Selector();
    return selector.GetString(selector.GetSelection());
  }

  // Members are destroyed in reverse order, so design goes before the view it was built on, even
  // without the reset in TearDown.
  struct Side {
    CLarkFmtView view;
    LarkWxFormWindow* window = nullptr;
    std::unique_ptr<LarkWxDesignWindow> design;
  };
  PVHeadlessUserInterface ui_;
  Side sides_[2];
  wxFrame* frame_ = nullptr;
  std::unique_ptr<LarkWxPropertyBar> bar_;
};

}  // namespace

TEST_F(PropertyBarX, TheActiveViewFillsTheOneWindowWithItsSelection) {
  CLarkView& left = sides_[0].view;
  CLarkView& right = sides_[1].view;
  CLarkOb* leftBox = AddSelected(left, "LeftBox", {20, 20, 120, 60});
  CLarkOb* rightBox = AddSelected(right, "RightBox", {40, 80, 160, 120});
  // Both selections were made while neither view was active, so the bar is showing but has no
  // panel to fill yet.
  EXPECT_TRUE(bar_->IsBarShown());
  EXPECT_EQ(bar_->Panel(), nullptr) << "made when a view first becomes active";

  Activate(left, nullptr);
  ASSERT_NE(bar_->Panel(), nullptr);
  CLarkWxPropertyPanel* panel = bar_->Panel();
  EXPECT_EQ(bar_->OwnerView(), &left);
  EXPECT_EQ(panel->Dialog().GetObject(), leftBox);
  EXPECT_EQ(SelectorText(), "LeftBox");
  EXPECT_TRUE(panel->IsShownOnScreen());
  EXPECT_EQ(panel->GetParent(), &bar_->Pane()) << "the window stands in the bar";
  pvguitest::PumpEvents();
  pvguitest::SaveScreenshot(*frame_, "property_bar_left_active");

  // Each view keeps its own selection; the switch alone must bring RightBox into the panel, as
  // nothing is selected anew.
  Activate(right, &left);
  // Comparing the pointer shows that the panel was refilled and not built again.
  EXPECT_EQ(bar_->Panel(), panel) << "one window for both views";
  EXPECT_EQ(bar_->OwnerView(), &right);
  EXPECT_EQ(panel->Dialog().GetObject(), rightBox);
  EXPECT_EQ(SelectorText(), "RightBox");
  EXPECT_FALSE(left.IsPropertyWindowOpen());
  frame_->Refresh();
  pvguitest::PumpEvents();
  pvguitest::SaveScreenshot(*frame_, "property_bar_right_active");

  // The Properties switch of the active view hides and shows the bar.
  right.OnDesignCommand(LarkDesignCommand::kProperties);
  EXPECT_FALSE(bar_->IsBarShown());
  EXPECT_FALSE(bar_->Pane().IsShown());
  right.OnDesignCommand(LarkDesignCommand::kProperties);
  EXPECT_TRUE(bar_->IsBarShown());
  // Hiding the bar did not cost the panel its object: after the second switch it still shows the
  // right view's box.
  EXPECT_EQ(panel->Dialog().GetObject(), rightBox);

  // The way back is checked too, with the left selection untouched since the start.
  Activate(left, &right);
  EXPECT_EQ(panel->Dialog().GetObject(), leftBox);
}
