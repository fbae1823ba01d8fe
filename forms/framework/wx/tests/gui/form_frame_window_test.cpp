// The frame object over a real frame window: its style numbers take the
// boxes and the border away, and its client area is the form's size.
#include "forms/framework/tests/larktestview.h"
#include "forms/framework/wx/larkwxframewnd.h"
#include "platform/guitest/pvguitest.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/panel.h>

namespace {

TEST(FormFrameWindow, TheFrameObjectSetsTheBoxesAndTheClientSize) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "Form", wxPoint(20, 20), wxSize(500, 400));
  auto* page = new wxPanel(frame);
  page->SetBackgroundColour(*wxBLUE);
  frame->Show();
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame));

  LarkWxFrameWnd window(*frame);
  LarkTestView view;
  view.parentFrame = &window;
  view.CreateScriptObjects();
  CLarkFrameOb& theFrame = *view.frameOb;
  EXPECT_EQ(window.GetStyle() & kLarkStyleMinimizeBox, kLarkStyleMinimizeBox);

  theFrame.m_strTitle = "Order entry";
  theFrame.m_nWidth = 320;
  theFrame.m_nHeight = 180;
  theFrame.m_nMinimizeBox = 0;
  theFrame.m_nMaximizeBox = PVInt32(~kLarkStyleMaximizeBox);
  theFrame.m_nWhatsThisHelp = kLarkExStyleContextHelp;
  theFrame.Update(true, 0);

  EXPECT_EQ(frame->GetWindowStyleFlag() & (wxMINIMIZE_BOX | wxMAXIMIZE_BOX), 0);
  EXPECT_NE(frame->GetWindowStyleFlag() & wxRESIZE_BORDER, 0);
  EXPECT_NE(frame->GetExtraStyle() & wxWS_EX_CONTEXTHELP, 0);
  EXPECT_EQ(frame->GetTitle(), "Order entry");
  EXPECT_TRUE(pvguitest::WaitUntil([&] { return frame->GetClientSize() == wxSize(320, 180); }))
      << frame->GetClientSize().x << "x" << frame->GetClientSize().y;
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame));
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame, "forms_frame_client_320x180").empty());
  frame->Destroy();
  pvguitest::PumpEvents();
}

}  // namespace
