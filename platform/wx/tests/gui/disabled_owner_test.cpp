// A window disabled under a modal one comes back with its keyboard focus
// where it was.
#include "platform/guitest/pvguitest.h"
#include "platform/wx/pvwxdisabledowner.h"

#include <gtest/gtest.h>

#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

namespace {

// Gives each test a painted frame with two text fields and a combo box, so that there are several
// places the focus can be and come back to.
class DisabledOwnerTest : public ::testing::Test {
protected:
  void SetUp() override {
    frame_ = new wxFrame(nullptr, wxID_ANY, "Owner", wxPoint(40, 40), wxSize(400, 300));
    first_ = new wxTextCtrl(frame_, wxID_ANY, "first");
    second_ = new wxTextCtrl(frame_, wxID_ANY, "second");
    combo_ = new wxComboBox(frame_, wxID_ANY, "combo");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    for (wxWindow* window : {static_cast<wxWindow*>(first_), static_cast<wxWindow*>(second_), static_cast<wxWindow*>(combo_)})
      sizer->Add(window);
    frame_->SetSizer(sizer);
    frame_->Show();
    ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame_));
  }
  void TearDown() override {
    frame_->Destroy();
    // Destroying a frame only schedules it; pumping the events lets the deletion happen before the
    // next test.
    pvguitest::PumpEvents();
  }
  void Focus(wxWindow& window) {
    window.SetFocus();
    pvguitest::PumpEvents();
    // Checks the starting state, so that a later failure is not just a focus that never arrived.
    ASSERT_EQ(pvWxFocusInTopLevel(*frame_), &window);
  }

  wxFrame* frame_ = nullptr;
  wxTextCtrl* first_ = nullptr;
  wxTextCtrl* second_ = nullptr;
  wxComboBox* combo_ = nullptr;
};

TEST_F(DisabledOwnerTest, TheFocusGoesBackToTheWindowThatHeldIt) {
  // The combo box's focus is on its entry, a part of the control.
  for (wxWindow* focused : {static_cast<wxWindow*>(second_), static_cast<wxWindow*>(combo_)}) {
    Focus(*focused);
    PVWxDisabledOwner owner;
    // Any window inside the frame will do, as Disable goes up to its top-level window; here it is
    // not the focused one.
    owner.Disable(first_, nullptr);
    EXPECT_EQ(owner.Get(), frame_);
    EXPECT_FALSE(frame_->IsEnabled());
    EXPECT_EQ(pvWxFocusInTopLevel(*frame_), nullptr) << "the toolkit drops the focus of an insensitive window";
    owner.Enable(false);
    EXPECT_TRUE(frame_->IsEnabled());
    EXPECT_EQ(owner.Get(), nullptr);
    EXPECT_EQ(pvWxFocusInTopLevel(*frame_), focused);
  }
}

TEST_F(DisabledOwnerTest, AWindowAlreadyDisabledOrTheModalOneItselfIsLeftAlone) {
  // Disabled by the test itself, so the owner must record nothing to undo.
  frame_->Disable();
  PVWxDisabledOwner disabled;
  disabled.Disable(first_, nullptr);
  EXPECT_EQ(disabled.Get(), nullptr);
  disabled.Enable(false);
  EXPECT_FALSE(frame_->IsEnabled()) << "not enabled by what did not disable it";
  frame_->Enable();

  PVWxDisabledOwner itself;
  // The field's top-level window is the modal one, which must stay usable.
  itself.Disable(first_, frame_);
  EXPECT_EQ(itself.Get(), nullptr);
  EXPECT_TRUE(frame_->IsEnabled());
}

TEST_F(DisabledOwnerTest, AFocusWindowGoneMeanwhileIsForgotten) {
  Focus(*second_);
  PVWxDisabledOwner owner;
  owner.Disable(first_, nullptr);
  // Deleting the field clears the weak reference to it, so Enable finds no focus to restore but
  // still enables the frame.
  delete second_;
  second_ = nullptr;
  owner.Enable(false);
  EXPECT_TRUE(frame_->IsEnabled());
}

TEST_F(DisabledOwnerTest, AnOwnerGoneMeanwhileIsForgotten) {
  Focus(*second_);
  PVWxDisabledOwner owner;
  owner.Disable(first_, nullptr);
  // Deleted at once rather than with Destroy, so that it is already gone when Enable runs.
  delete frame_;
  frame_ = nullptr;
  // Asking for a raise shows that Enable returns before it touches the missing window.
  owner.Enable(true);
  EXPECT_EQ(owner.Get(), nullptr);
  frame_ = new wxFrame(nullptr, wxID_ANY, "Next");  // for the tear-down
}

}  // namespace
