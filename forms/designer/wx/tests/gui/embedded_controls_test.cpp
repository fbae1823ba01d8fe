// Live controls on a form in design mode, with the X server's own keyboard
// and pointer: keys aimed at a control's window go to the design view, not
// the control; a click activates a control that asks for it, a double click
// or a drag of 10 pixels does not; with a screenshot of new buttons named
// after themselves.
#include "forms/designer/format/larkfmtview.h"
#include "forms/designer/tests/larkdesigntestform.h"
#include "forms/designer/wx/tests/gui/designwindowhost.h"
#include "forms/designer/wx/tests/gui/larkxdotool.h"
#include "forms/framework/larkframeworkclasses.h"
#include "forms/framework/objects/larkctrl.h"
#include "forms/framework/wx/larkwxformwindow.h"
#include "forms/kinds/larkedit.h"
#include "forms/kinds/larkkindclasses.h"
#include "platform/guitest/pvguitest.h"
#include "platform/ui/pvheadlessui.h"
#include "shell/wx/tests/gui/pointerscript.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/textctrl.h>

namespace {

constexpr PVUInt32 kEditTool = 60453;
constexpr PVUInt32 kButtonTool = 60454;

// An edit box live in design mode that a single click activates, as component controls are.
class ActivatingEdit : public CEditCtrlOb {
public:
  bool PaintsItself() const override { return true; }
  bool ActivatesOnClick() const override { return true; }
  bool IsActiveInPlace() const override { return active; }
  void ActivateInPlace() override {
    active = true;
    ++activations;
  }
  void DeactivateInPlace() override { active = false; }
  bool active = false;
  int activations = 0;
};

// The design view, noting after each press whether a click waits to activate a control.
class PressNotingView : public CLarkFmtView {
public:
  bool OnLButtonDown(PVUInt32 keyState, LarkPoint device) override {
    const bool taken = CLarkFmtView::OnLButtonDown(keyState, device);
    waitedAfterPress.push_back(IsWaitingForClickActivation());
    return taken;
  }
  std::vector<bool> waitedAfterPress;
};

class EmbeddedControlsX : public ::testing::Test {
protected:
  void SetUp() override {
    if (!pvpointer::HasXdotool()) GTEST_SKIP() << "xdotool is not installed";
    LarkRegisterFrameworkClasses();
    LarkRegisterKindClasses();
    pvSetUserInterface(&ui_);
    view_.CreateViewOb();
    view_.RegisterObjectKinds();
    view_.SetDesignFrame(&designFrame_);
    ASSERT_TRUE(host_.Open(view_, "Embedded", {wxDefaultPosition, wxSize(460, 320)}));
  }
  void TearDown() override {
    host_.Close(view_);
    pvSetUserInterface(nullptr);
  }
  static wxWindow* WindowOf(const CLarkOb* object) {
    const ILarkChildWindow* child = static_cast<const CLarkCtrl*>(object)->GetChildWindow();
    return child ? static_cast<wxWindow*>(const_cast<void*>(child->GetNativeWindow())) : nullptr;
  }
  std::string Screen(const CLarkOb* object) const {
    const wxPoint at = host_.OnScreen(object->GetDrawRect(nullptr).Center());
    return std::to_string(at.x) + " " + std::to_string(at.y);
  }

  PVHeadlessUserInterface ui_{false};
  LarkTestDesignFrame designFrame_;
  PressNotingView view_;
  LarkDesignWindowHost host_;
};

TEST_F(EmbeddedControlsX, KeysAimedAtAnInactiveControlReachTheDesignView) {
  ASSERT_TRUE(view_.CreateObjectAt({100, 60}, kEditTool, true));
  CLarkOb* focused = view_.GetCurrentObject();
  ASSERT_TRUE(view_.CreateObjectAt({100, 160}, kEditTool, true));
  CLarkOb* current = view_.GetCurrentObject();
  wxWindow* control = WindowOf(focused);
  ASSERT_NE(control, nullptr) << "the edit box has its live window";
  // The keyboard follows the pointer on the test's X server: the pointer rests on the empty form.
  const wxPoint empty = host_.OnScreen({380, 260});
  ASSERT_TRUE(xdotool("mousemove --sync " + std::to_string(empty.x) + " " + std::to_string(empty.y)));
  control->SetFocus();
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return wxWindow::FindFocus() == control; }));

  const LarkRect before = current->GetDrawRect(nullptr);
  ASSERT_TRUE(pvpointer::Run("key Right", [&] { return current->GetDrawRect(nullptr) != before; }))
      << "the arrow moves the design view's current object";
  EXPECT_GT(current->GetDrawRect(nullptr).left, before.left);
  ASSERT_TRUE(pvpointer::Run("type x", [&] { return view_.IsInPlaceEditOpen(); }))
      << "a typed letter starts the view's in-place editor on the current object";
  EXPECT_EQ(static_cast<wxTextCtrl*>(control)->GetValue(), "") << "the control saw none of it";
}

TEST_F(EmbeddedControlsX, AClickActivatesAControlADoubleClickOrATenPixelDragDoesNot) {
  auto* edit = new ActivatingEdit;
  const LarkRect place{150, 60, 300, 90};
  ASSERT_TRUE(edit->Create(&view_, &place, true));
  ASSERT_TRUE(view_.AddObject(edit, true, false));
  ASSERT_NE(WindowOf(edit), nullptr);
  ASSERT_TRUE(xdotool("mousemove --sync " + Screen(edit)));

  ASSERT_TRUE(pvpointer::Run("click 1", [&] { return edit->activations == 1; })) << "a single click activates it";
  EXPECT_EQ(view_.waitedAfterPress, std::vector<bool>{true});

  edit->active = false;
  view_.waitedAfterPress.clear();
  ASSERT_TRUE(pvpointer::Run("click --repeat 2 --delay 80 1", [&] {
    return view_.waitedAfterPress.size() >= 2 && !view_.IsWaitingForClickActivation();
  }));
  EXPECT_EQ(view_.waitedAfterPress.front(), true) << "the first press waited";
  EXPECT_EQ(view_.waitedAfterPress.back(), false) << "the second press ended the wait";
  EXPECT_EQ(edit->activations, 1) << "a double click activates nothing";

  // The drag moves the control (the press ran the tracker), and the wait ends on the way.
  view_.InPlaceEdit().EndEdit(false, 0);
  edit->active = false;
  view_.waitedAfterPress.clear();
  const LarkRect before = edit->GetDrawRect(nullptr);
  ASSERT_TRUE(xdotool("mousemove --sync " + Screen(edit)));
  ASSERT_TRUE(pvpointer::Run("mousedown 1 sleep 0.1 mousemove_relative --sync 15 0 sleep 0.1 mouseup 1", [&] {
    return !view_.waitedAfterPress.empty() && !view_.IsWaitingForClickActivation();
  }));
  EXPECT_GE(edit->GetDrawRect(nullptr).left, before.left + 10) << "the drag moved the control";
  EXPECT_EQ(edit->activations, 1) << "a drag of 15 pixels activates nothing";
}

TEST_F(EmbeddedControlsX, NewButtonsShowTheirNames) {
  for (const LarkPoint at : {LarkPoint{90, 60}, LarkPoint{90, 120}, LarkPoint{90, 180}})
    ASSERT_TRUE(view_.CreateObjectAt(at, kButtonTool, true));
  std::string caption;
  view_.GetCurrentObject()->GetText(caption);
  EXPECT_EQ(caption, "Button3");
  host_.window->Refresh();
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*host_.frame));
  EXPECT_FALSE(pvguitest::SaveScreenshot(*host_.window, "design_new_buttons").empty());
}

}  // namespace
