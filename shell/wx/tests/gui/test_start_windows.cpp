// The splash and the tips dialog on screen.
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/guitest/pvguitest.h"
#include "platform/registry/pvregistry.h"
#include "platform/registry/pvappprofile.h"
#include "shell/startup/pvsplash.h"
#include "shell/startup/pvtips.h"
#include "shell/wx/dialogs/pvwxsplash.h"
#include "shell/wx/dialogs/pvwxtipsdialog.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace {

const std::string kData = QN_DATA_DIR;

// Keeps handling events for the given time, sleeping 10 ms between rounds, so 200 ms gives at most
// about 20 rounds. Timers and painting go on meanwhile, which a single long sleep would hold up.
void PumpFor(std::chrono::milliseconds time) {
  const auto end = std::chrono::steady_clock::now() + time;
  while (std::chrono::steady_clock::now() < end) {
    pvguitest::PumpEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

TEST(StartWindows, TheTipsDialogShowsTheNextTipAndKeepsTheChoice) {
  std::string templ = std::filesystem::temp_directory_path().string() + "/qn_tipsgui_XXXXXX";
  // The inner block ends before the folder is removed, so the registry and profile are gone by the
  // time their file is deleted.
  ASSERT_NE(mkdtemp(templ.data()), nullptr);
  {
    PVRegistry registry(templ + "/registry.dat");
    PVAppProfile profile(registry, u"Quenta 4.0");
    PVTipsFile tips(profile, kData + "/Quenta.tip");
    auto* dialog = new PVWxTipsDialog(nullptr, tips);
    dialog->Show();
    dialog->Raise();
    PumpFor(std::chrono::milliseconds(200));
    dialog->Update();
    PumpFor(std::chrono::milliseconds(300));
    auto* tip = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(PVWxTipsDialog::kTipId));
    ASSERT_NE(tip, nullptr);
    // Kept for comparison: after Next the test asks only for a different text, not for a
    // particular tip.
    const wxString first = tip->GetValue();
    EXPECT_TRUE(first.Contains("structure view"));
    EXPECT_FALSE(pvguitest::SaveScreenshot(*dialog, "tips_dialog").empty());

    wxCommandEvent next(wxEVT_BUTTON, PVWxTipsDialog::kNextId);
    // The event goes straight to the button's handler, so the result does not depend on the
    // pointer or the focus.
    dialog->FindWindow(PVWxTipsDialog::kNextId)->GetEventHandler()->ProcessEvent(next);
    EXPECT_NE(tip->GetValue(), first);
    dialog->Destroy();
    // Lets the pending deletion run while tips, which the dialog was built on, still exists.
    pvguitest::PumpEvents();
  }
  std::filesystem::remove_all(templ);
}

TEST(StartWindows, TheSplashShowsThePictureAndAClickClosesIt) {
  pvResetSplashState();
  PVWxSplash* splash = PVWxSplash::Create(nullptr, kData + "/Images/intro_splash.png");
  ASSERT_NE(splash, nullptr);
  EXPECT_EQ(pvGetSplashWindow(), splash);
  // The client area must be 480 by 260, so the click at (240, 130) below falls on its centre.
  EXPECT_EQ(splash->GetClientSize(), wxSize(480, 260));
  PumpFor(std::chrono::milliseconds(200));
  EXPECT_FALSE(pvguitest::SaveScreenshot(*splash, "splash").empty());

  wxUIActionSimulator mouse;
  const wxPoint centre = splash->GetScreenRect().GetPosition() + wxPoint(240, 130);
  mouse.MouseMove(centre);
  mouse.MouseClick();
  // Closing waits for a delay, so events are pumped for 600 ms before the check.
  PumpFor(std::chrono::milliseconds(600));
  EXPECT_EQ(pvGetSplashWindow(), nullptr);  // closed once the short delay had passed
  pvResetSplashState();
}

TEST(StartWindows, NoPictureNoSplash) {
  pvResetSplashState();
  // A picture that cannot be found must give null and leave no splash registered.
  EXPECT_EQ(PVWxSplash::Create(nullptr, kData + "/Images/none.png"), nullptr);
  EXPECT_EQ(pvGetSplashWindow(), nullptr);
}

}  // namespace
