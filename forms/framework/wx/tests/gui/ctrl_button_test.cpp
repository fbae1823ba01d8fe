// The owner-drawn button of a form object: the object paints it in the
// form's coordinates, and a click is the button's command.
#include "forms/framework/tests/larktestview.h"
#include "forms/framework/wx/larkwxctrlbutton.h"
#include "forms/framework/wx/larkwxformwindow.h"
#include "platform/guitest/pvguitest.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/image.h>
#include <wx/sizer.h>

namespace {

constexpr LarkColor kBoxFill = LarkRGB(255, 0, 0);

TEST(ControlButton, TheObjectPaintsItsButtonInTheFormsCoordinates) {
  LarkTestView view;
  LarkTestBox* box = view.AddBox({40, 30, 140, 70});
  box->m_clrBack = kBoxFill;
  auto* frame = new wxFrame(nullptr, wxID_ANY, "Button", wxDefaultPosition, wxSize(300, 200));
  auto* window = new LarkWxFormWindow(frame, view);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(window, 1, wxEXPAND);
  frame->SetSizer(sizer);
  auto* button = new CLarkCtrlButton(window, 700, *box, wxRect(60, 40, 40, 20));
  int clicks = 0;
  button->Bind(wxEVT_BUTTON, [&](wxCommandEvent& event) { clicks += event.GetId() == 700; });
  frame->Show();
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame));
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*button));
  const std::string shot = pvguitest::SaveScreenshot(*button, "forms_control_button");
  ASSERT_FALSE(shot.empty());
  wxImage image;
  ASSERT_TRUE(image.LoadFile(shot));
  EXPECT_EQ(LarkRGB(image.GetRed(20, 10), image.GetGreen(20, 10), image.GetBlue(20, 10)), kBoxFill)
      << "the box's fill, drawn at the button's place in the form";
  EXPECT_EQ(box->m_nCurrentControlId, -1) << "only while the button paints";

  EXPECT_EQ(button->GetItemState() & kLarkItemSelected, 0u);
  wxMouseEvent down(wxEVT_LEFT_DOWN);
  down.SetPosition(wxPoint(5, 5));
  button->ProcessWindowEvent(down);
  EXPECT_TRUE(button->IsPressed());
  EXPECT_NE(button->GetItemState() & kLarkItemSelected, 0u);
  wxMouseEvent up(wxEVT_LEFT_UP);
  up.SetPosition(wxPoint(5, 5));
  button->ProcessWindowEvent(up);
  EXPECT_EQ(clicks, 1);
  button->ProcessWindowEvent(down);
  up.SetPosition(wxPoint(200, 5));
  button->ProcessWindowEvent(up);
  EXPECT_EQ(clicks, 1) << "let go outside: no click";
  button->Disable();
  EXPECT_NE(button->GetItemState() & kLarkItemDisabled, 0u);
  frame->Destroy();
  pvguitest::PumpEvents();
}

}  // namespace
