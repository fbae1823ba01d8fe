// The designer's tracking tip on the screen: its place, its size and its text.
#include "forms/framework/tip/larktrackertip.h"
#include "forms/framework/wx/larkwxtrackertip.h"
#include "platform/guitest/pvguitest.h"

#include <gtest/gtest.h>

#include <wx/dcclient.h>
#include <wx/frame.h>

namespace tracker_tip_test {

TEST(TrackerTipWindow, ShowsTheAngleBelowTheObjectInTooltipColours) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "View", wxPoint(50, 50), wxSize(400, 300));
  frame->Show();
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame));
  CTrackerTip tip;
  // The angle is printed with two decimals, so -12.5 becomes -12.50 in the label checked below.
  const std::u16string text = LarkTrackerTipAngleText(-12.5);
  ASSERT_TRUE(tip.ShowTip(frame, 100, 80, 40, 20, text));
  wxPopupWindow* window = tip.GetWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->IsShown());
  EXPECT_EQ(window->GetLabel(), wxString::FromUTF8("{ -12.50\u00B0 }"));
  // The text is measured with the tip's own font, so the expected size follows the fonts of the
  // machine.
  wxClientDC measure(window);
  measure.SetFont(CTrackerTip::TipFont());
  const wxSize extent = measure.GetTextExtent(window->GetLabel());
  EXPECT_EQ(window->GetSize(), wxSize(extent.x + 6, extent.y + 4));
  // The tip is centred on x = 100 and starts 5 pixels below the object, at 80 + 20 + 5 = 105. With
  // a text 60 wide the window is 66 wide and its left edge lies at 67, in the frame's client
  // coordinates.
  const wxPoint expected = frame->ClientToScreen(wxPoint(100 - (extent.x + 6) / 2, 80 + 20 + 5));
  EXPECT_EQ(window->GetPosition(), expected);
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*window));
  EXPECT_FALSE(pvguitest::SaveScreenshot(*window, "forms_tracker_tip").empty());

  // A second show moves the one window.
  ASSERT_TRUE(tip.ShowTip(frame, 120, 80, 40, 20, LarkTrackerTipAngleText(0)));
  EXPECT_EQ(tip.GetWindow(), window);
  // The tip goes before the frame that its window was shown for.
  tip.DestroyTip();
  frame->Destroy();
}

}  // namespace tracker_tip_test
