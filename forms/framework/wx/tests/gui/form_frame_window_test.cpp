// The frame object over a real frame window: its style numbers take the
// boxes and the border away, and its client area is the form's size.
#include "forms/framework/tests/larktestview.h"
#include "forms/framework/wx/larkwxframewnd.h"
#include "platform/guitest/pvguitest.h"
#include "platform/script/tests/pvscripttestobjects.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/panel.h>

namespace {

// The base fixture is there for the script engine that StartScript needs.
class FormFrameWindow : public PVScriptEngineTest {};

TEST_F(FormFrameWindow, AFormScriptSetsTheBoxesAndTheClientSize) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "Form", wxPoint(20, 20), wxSize(500, 400));
  auto* page = new wxPanel(frame);
  page->SetBackgroundColour(*wxBLUE);
  frame->Show();
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame));

  // Holds the frame by reference, so the frame is destroyed only at the end.
  LarkWxFrameWnd window(*frame);
  LarkTestView view;
  view.parentFrame = &window;
  view.CreateScriptObjects();
  CLarkFrameOb& theFrame = *view.FrameObject();
  // Checks that the box is there at first; otherwise its absence after the script would prove
  // nothing.
  EXPECT_EQ(window.GetStyle() & kLarkStyleMinimizeBox, kLarkStyleMinimizeBox);

  // MinimizeBox is given as plain 0 and MaximizeBox as the complement ~0x10000; both are expected
  // to take their box away.
  ASSERT_TRUE(view.StartScript(u"JScript", u"function size() { TheFrame.Title = 'Order entry'; TheFrame.Width = 320; "
                                          u"TheFrame.Height = 180; TheFrame.MinimizeBox = 0; "
                                          u"TheFrame.MaximizeBox = ~0x10000; TheFrame.WhatsThisHelp = 0x400; }"));
  ASSERT_EQ(view.Call("size"), S_OK);
  // The object must keep the width the script gave it, apart from what happens to the window.
  EXPECT_EQ(theFrame.m_nWidth, 320);

  EXPECT_EQ(frame->GetWindowStyleFlag() & (wxMINIMIZE_BOX | wxMAXIMIZE_BOX), 0);
  // The resize border is not named in the script and must survive the change of the two boxes.
  EXPECT_NE(frame->GetWindowStyleFlag() & wxRESIZE_BORDER, 0);
  EXPECT_NE(frame->GetExtraStyle() & wxWS_EX_CONTEXTHELP, 0);
  EXPECT_EQ(frame->GetTitle(), "Order entry");
  // 320 x 180 is the area inside the border and title. The toolkit applies the size with later
  // events, so it is waited for.
  EXPECT_TRUE(pvguitest::WaitUntil([&] { return frame->GetClientSize() == wxSize(320, 180); }))
      << frame->GetClientSize().x << "x" << frame->GetClientSize().y;
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame));
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame, "forms_frame_client_320x180").empty());
  // The script is stopped while the frame it works on still exists.
  view.StopScript();
  frame->Destroy();
  pvguitest::PumpEvents();
}

}  // namespace
