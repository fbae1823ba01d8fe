// A dialog that names no owner is owned by a live top-level window, never
// by the focused control itself nor by a window on its way out.
#include "platform/guitest/pvguitest.h"
#include "platform/wx/pvwxdialogowner.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

namespace {

wxFrame* showFrame(const char* title, wxTextCtrl*& text) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, title, wxPoint(40, 40), wxSize(300, 200));
  text = new wxTextCtrl(frame, wxID_ANY, title);
  frame->Show();
  EXPECT_TRUE(pvguitest::WaitUntilPainted(*frame));
  text->SetFocus();
  pvguitest::PumpEvents();
  return frame;
}

TEST(DialogOwner, TheFocusedControlsTopLevelWindowAndNeverOneOnItsWayOut) {
  wxTextCtrl* keptText = nullptr;
  wxTextCtrl* goingText = nullptr;
  wxFrame* kept = showFrame("kept", keptText);
  wxFrame* going = showFrame("going", goingText);
  wxTheApp->SetTopWindow(going);
  ASSERT_EQ(pvWxDialogOwner(), going) << "the top-level window, not the focused text control";

  going->Destroy();  // deleted at the next idle time, its focused control with it
  wxTheApp->SetTopWindow(kept);
  EXPECT_EQ(pvWxDialogOwner(), kept);

  pvguitest::PumpEvents();
  kept->Destroy();
  pvguitest::PumpEvents();
}

}  // namespace
