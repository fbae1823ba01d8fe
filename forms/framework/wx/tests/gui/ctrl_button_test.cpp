// The owner-drawn button of a form object: the object paints it in the
// form's coordinates, a click is the button's command, and the object's
// message filter sees the button's messages first.
#include "forms/framework/objects/larkctrl.h"
#include "forms/framework/tests/larktestview.h"
#include "forms/framework/wx/larkwxctrlbutton.h"
#include "forms/framework/wx/larkwxformwindow.h"
#include "platform/guitest/pvguitest.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/image.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <cstdlib>

namespace {

// Pure red, to be found again in the screenshot by exact comparison.
constexpr LarkColor kButtonFill = LarkRGB(255, 0, 0);

// A button-like kind without a window of its own: it paints its button red.
class PaintedButtonOb : public CLarkCtrl {
public:
  static CLarkVBPSOb* CreateObject() { return new PaintedButtonOb; }
  void DrawPlaceholder(ILarkDC& dc) override {
    dc.FillRect(GetDrawRect(&dc), kButtonFill);
    // Changed only while painting, so a test that sees this flag change has also seen a new paint.
    paintedFocused = (m_nCurrentItemState & kLarkItemFocus) != 0;
    ++paints;
  }
  bool paintedFocused = false;
  int paints = 0;
};

// Records the mouse events of the objects while the form runs.
class ButtonView : public LarkTestView {
public:
  // Only the button number is kept; the length of the list tells how many presses reached the
  // object.
  void OnObjectMouseDown(CLarkOb&, int button, int, LarkPoint) override { downs.push_back(button); }
  std::vector<int> downs;
};

// Builds a frame with a form window over a view that holds one painted button object; the tests
// add the real buttons themselves.
struct ControlButtonTest : ::testing::Test {
  ControlButtonTest() {
    // The object covers x 40 to 140 and y 30 to 70 of the form.
    owner = static_cast<PaintedButtonOb*>(
        view.Adopt(static_cast<CLarkOb*>(PaintedButtonOb::CreateObject()), "Button", {40, 30, 140, 70}));
    frame = new wxFrame(nullptr, wxID_ANY, "Button", wxDefaultPosition, wxSize(300, 200));
    window = new LarkWxFormWindow(frame, view);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(window, 1, wxEXPAND);
    frame->SetSizer(sizer);
  }
  ~ControlButtonTest() override {
    // Destroy only queues the frame for deletion; pumping the events lets it go while the view, a
    // member, still exists.
    frame->Destroy();
    pvguitest::PumpEvents();
  }
  // A press and a release at the point, as the toolkit hands them to the button.
  static void click(CLarkCtrlButton& button, wxPoint at, wxPoint releasedAt) {
    // The events are handed straight to the button, so neither the pointer nor the focus of the
    // server plays a part.
    wxMouseEvent down(wxEVT_LEFT_DOWN);
    down.SetPosition(at);
    button.ProcessWindowEvent(down);
    wxMouseEvent up(wxEVT_LEFT_UP);
    up.SetPosition(releasedAt);
    button.ProcessWindowEvent(up);
  }
  static void countClicks(CLarkCtrlButton& button, int& clicks) {
    // Adds 1 only when the command carries the button's own id. The counter is held by reference
    // and must outlive the button's clicks.
    button.Bind(wxEVT_BUTTON, [&clicks, id = button.GetId()](wxCommandEvent& event) { clicks += event.GetId() == id; });
  }

  ButtonView view;
  PaintedButtonOb* owner;
  wxFrame* frame;
  LarkWxFormWindow* window;
};

TEST_F(ControlButtonTest, TheObjectPaintsItsButtonInTheFormsCoordinates) {
  // The button lies inside the object's rectangle: x 60 to 100 and y 40 to 60 in form coordinates.
  auto* button = new CLarkCtrlButton(window, 700, *owner, wxRect(60, 40, 40, 20));
  int clicks = 0;
  countClicks(*button, clicks);
  frame->Show();
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame));
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*button));
  const std::string shot = pvguitest::SaveScreenshot(*button, "forms_control_button");
  ASSERT_FALSE(shot.empty());
  wxImage image;
  ASSERT_TRUE(image.LoadFile(shot));
  // Pixel (20, 10) is the middle of the 40 x 20 button, which is point (80, 50) of the form. A
  // paint that took the button's corner for the form's origin would miss it or shift the fill.
  EXPECT_EQ(LarkRGB(image.GetRed(20, 10), image.GetGreen(20, 10), image.GetBlue(20, 10)), kButtonFill)
      << "the object's fill, drawn at the button's place in the form";
  // The control id is set for the length of a paint only and must be back at -1 afterwards.
  EXPECT_EQ(owner->m_nCurrentControlId, -1) << "only while the button paints";

  EXPECT_EQ(button->GetItemState() & kLarkItemSelected, 0u);
  // Press and release are sent one by one here, so that the pressed state between them can be
  // checked.
  wxMouseEvent down(wxEVT_LEFT_DOWN);
  down.SetPosition(wxPoint(5, 5));
  button->ProcessWindowEvent(down);
  EXPECT_TRUE(button->IsPressed());
  EXPECT_NE(button->GetItemState() & kLarkItemSelected, 0u);
  wxMouseEvent up(wxEVT_LEFT_UP);
  up.SetPosition(wxPoint(5, 5));
  button->ProcessWindowEvent(up);
  EXPECT_EQ(clicks, 1);
  // x 200 is far outside the 40-pixel button, so this press must end without a command.
  click(*button, {5, 5}, {200, 5});
  EXPECT_EQ(clicks, 1) << "let go outside: no click";
  // One entry from the separate press and one from click(): the object sees a press even when its
  // release makes no click.
  EXPECT_EQ(view.downs, (std::vector<int>{1, 1})) << "the running form's object saw both presses first";
  button->Disable();
  EXPECT_NE(button->GetItemState() & kLarkItemDisabled, 0u);
}

TEST_F(ControlButtonTest, TheButtonIsPaintedAgainWhenItTakesAndLosesTheFocus) {
  auto* button = new CLarkCtrlButton(window, 700, *owner, wxRect(60, 40, 40, 20));
  // A second control that can take the focus away from the button.
  auto* other = new wxTextCtrl(window, wxID_ANY, "", wxPoint(150, 40), wxSize(80, -1));
  frame->Show();
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*button));
  // Without a window manager the X server's focus is the test's to give.
  ASSERT_EQ(std::system("xdotool search --onlyvisible --name '^Button$' windowfocus --sync"), 0);
  button->SetFocus();
  // The wait ends only when DrawPlaceholder has run with the focus bit set, so it proves the
  // repaint and not just the focus.
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return owner->paintedFocused; })) << "painted with its focus rectangle";
  other->SetFocus();
  EXPECT_TRUE(pvguitest::WaitUntil([&] { return !owner->paintedFocused; })) << "painted again without it";
}

TEST_F(ControlButtonTest, WhileTheFormIsDesignedOnlyAButtonWithTheBypassPresses) {
  // Set before the buttons are made, and switched back further down to test the same button in
  // both modes.
  view.designMode = true;
  auto* plain = new CLarkCtrlButton(window, 701, *owner, wxRect(60, 40, 40, 20));
  // The last argument is the bypass: this button is to answer clicks even in design mode.
  auto* bypassing = new CLarkCtrlButton(window, 702, *owner, wxRect(60, 70, 40, 20), true);
  int plainClicks = 0, bypassClicks = 0;
  countClicks(*plain, plainClicks);
  countClicks(*bypassing, bypassClicks);
  frame->Show();
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame));
  click(*plain, {5, 5}, {5, 5});
  EXPECT_FALSE(plain->IsPressed());
  EXPECT_EQ(plainClicks, 0) << "the designer takes the clicks";
  click(*bypassing, {5, 5}, {5, 5});
  EXPECT_EQ(bypassClicks, 1);
  // Holds for both buttons: the bypass gives a command, yet the form's object still sees no mouse
  // event.
  EXPECT_TRUE(view.downs.empty()) << "no event of the form runs while it is designed";

  view.designMode = false;
  // The same button, made in design mode, now has to work, so the mode may not be fixed when the
  // button is made.
  click(*plain, {5, 5}, {5, 5});
  EXPECT_EQ(plainClicks, 1) << "in the running form the button works";
}

}  // namespace
