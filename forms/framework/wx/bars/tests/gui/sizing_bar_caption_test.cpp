// The docking bar's caption in a frame of the manager: upright at the left
// of a bar docked at the top, along the top of one docked at a side, in the
// active colours while the focus is inside the bar.
#include "forms/framework/wx/bars/sizingbardockart.h"
#include "forms/framework/wx/bars/sizingcontrolbar2.h"
#include "platform/guitest/pvguitest.h"

#include <gtest/gtest.h>

#include <wx/aui/framemanager.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

namespace {

// Docks a bar in a managed frame and checks where its caption goes and when it turns active. The
// bar looks at its dock and at the focus in idle time, so a test makes a change, waits until the
// bar has followed, and then reads the layout. The fixture hosts a text control in the bar and
// another in the centre pane, which gives the focus a place inside and one outside. The bar
// becomes a pane only in Dock, where each test chooses the side.
struct SizingBarCaption : ::testing::Test {
  SizingBarCaption() {
    frame = new wxFrame(nullptr, wxID_ANY, "Docking", wxPoint(20, 20), wxSize(480, 320));
    manager.SetManagedWindow(frame);
    manager.SetArtProvider(new CSizingBarDockArt);
    bar = new CSizingControlBar2(frame, wxID_ANY, "Properties");
    inside = new wxTextCtrl(bar, wxID_ANY, "inside the bar");
    bar->SetChild(inside);
    elsewhere = new wxTextCtrl(frame, wxID_ANY, "the document", wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE);
    manager.AddPane(elsewhere, wxAuiPaneInfo().CenterPane());
    frame->Show();
  }
  ~SizingBarCaption() override {
    // The manager is a member and outlives the frame, so it must let go of the frame before that
    // is destroyed.
    manager.UnInit();
    frame->Destroy();
    pvguitest::PumpEvents();
  }
  void Dock(const wxAuiPaneInfo& info) {
    manager.AddPane(bar, wxAuiPaneInfo(info).Name("bar").Caption("Properties").CloseButton(true));
    manager.Update();
  }
  wxAuiManager manager;
  wxFrame* frame;
  CSizingControlBar2* bar;
  wxTextCtrl* inside;
  wxTextCtrl* elsewhere;
};

TEST_F(SizingBarCaption, ATopDockedBarShowsItsTitleUprightInAStripAtItsLeft) {
  Dock(wxAuiPaneInfo().Top().BestSize(400, 90).MinSize(200, 90));
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return !manager.GetPane(bar).HasCaption(); }))
      << "the manager's caption gives way to the strip";
  EXPECT_TRUE(bar->IsHorzDocked());
  const LarkCaptionLayout caption = bar->CaptionLayout();
  EXPECT_TRUE(caption.rotated);
  EXPECT_EQ(caption.area.left, 2);
  EXPECT_EQ(caption.area.bottom, bar->GetClientSize().y);
  // With the strip shown the child starts at 15 + 2 = 17.
  EXPECT_GE(inside->GetPosition().x, kLarkCaptionStrip) << "the child keeps clear of the strip";
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame));
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame, "sizing-bar-top-docked").empty());

  // Docked at a side, the manager's caption comes back along the top.
  manager.GetPane(bar).Left().BestSize(160, 200);
  // The new side takes effect with this update; the bar sees it at its next idle, brings the
  // manager's caption back and moves its child to 0.
  manager.Update();
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return manager.GetPane(bar).HasCaption(); }));
  EXPECT_FALSE(bar->IsHorzDocked());
  EXPECT_EQ(inside->GetPosition().x, 0);
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame));
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame, "sizing-bar-left-docked").empty());
}

TEST_F(SizingBarCaption, TheCaptionIsActiveWhileTheFocusIsInsideTheBar) {
  Dock(wxAuiPaneInfo().Top().BestSize(400, 90));
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame));
  frame->Raise();
  // The focus starts outside the bar, so that the step inside is a change the bar has to notice.
  elsewhere->SetFocus();
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return wxWindow::FindFocus() == elsewhere; }));
  EXPECT_FALSE(bar->IsActive());
  inside->SetFocus();
  EXPECT_TRUE(pvguitest::WaitUntil([&] { return bar->IsActive(); })) << "at the next idle";
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame));
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame, "sizing-bar-active").empty());
  elsewhere->SetFocus();
  EXPECT_TRUE(pvguitest::WaitUntil([&] { return !bar->IsActive(); }));
}

TEST(SizingBarCaptionColours, ActiveAndInactiveCaptionsDiffer) {
  // The numbers a top-docked bar uses: the strip is 15 wide, the gripper 15 - 3 = 12, and the
  // close button of 11 runs from (15 - 11) / 2 = 2 to 13.
  const LarkCaptionLayout caption = LarkCaption({15, 0, 200, 80}, true, 12, {2, 2, 13, 13});
  wxColour fill[2];
  for (const bool active : {false, true}) {
    wxBitmap bitmap(40, 80);
    wxMemoryDC dc(bitmap);
    LarkDrawCaption(dc, caption, "Properties", active);
    dc.SelectObject(wxNullBitmap);
    const wxImage image = bitmap.ConvertToImage();
    // Below the text's end: the caption's fill alone.
    fill[active] = wxColour(image.GetRed(caption.area.left + 1, caption.area.top + 1),
                            image.GetGreen(caption.area.left + 1, caption.area.top + 1),
                            image.GetBlue(caption.area.left + 1, caption.area.top + 1));
  }
  // This holds even where a theme gives both captions one background, as the active one then takes
  // the selection colours.
  EXPECT_NE(fill[false], fill[true]);
}

}  // namespace
