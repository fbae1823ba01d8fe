// The workspace commands in the program's menu and the workspace list
// dialog over the program's workspace manager.
#include "platform/guitest/pvguitest.h"
#include "platform/ui/pvheadlessui.h"
#include "shell/app/pvapp.h"
#include "shell/app/pvappengine.h"
#include "shell/workspace/pvworkspacemgr.h"
#include "shell/wx/frame/pvmainframe.h"
#include "shell/wx/frame/pvwxfrontend.h"
#include "shell/wx/frame/pvwxworkspace.h"
#include "shell/wx/frame/pvwxworkspacelist.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/utils.h>

namespace {

// Starts the whole application for each test, with its registry file and configuration directory
// inside a temporary directory that TearDown removes.
class WorkspaceListTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::string templ = std::filesystem::temp_directory_path().string() + "/qn_wslist_XXXXXX";
    // mkdtemp replaces the six X characters in place, so it needs the string's own writable
    // buffer, and dir_ takes the name only afterwards.
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    dir_ = templ;
    // Set before the application is made, so that a lookup of this variable during start-up
    // already finds the temporary directory.
    setenv("XDG_CONFIG_HOME", (dir_ + "/config").c_str(), 1);
    PVApp::Options options;
    options.registryPath = dir_ + "/registry.dat";
    options.tipsAtStartup = false;
    front_ = std::make_unique<PVWxFrontEnd>(&ui_);
    app_ = std::make_unique<PVApp>(*front_, pvMakeEngineAdapter(), options);
    ASSERT_TRUE(app_->InitApplication({"quenta4"}) && app_->InitInstance());
    pvguitest::PumpEvents();
    frame_ = front_->GetFrame();
    ASSERT_NE(frame_, nullptr);
  }
  void TearDown() override {
    // Runs even when an ASSERT stopped SetUp half way, hence the null checks. The application goes
    // before the front end because it was constructed on a reference to it.
    if (front_ && front_->GetFrame()) front_->GetFrame()->Close(false);
    pvguitest::PumpEvents();
    if (app_) app_->ExitInstance();
    app_.reset();
    front_.reset();
    unsetenv("XDG_CONFIG_HOME");
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  wxMenuItem* MenuItem(int command) { return frame_->GetMenuBar()->FindItem(frame_->ToWindowId(command)); }

  std::string dir_;
  // Declared before front_, which is given its address, so that it is destroyed after it.
  PVHeadlessUserInterface ui_{false};
  std::unique_ptr<PVWxFrontEnd> front_;
  std::unique_ptr<PVApp> app_;
  PVMainFrame* frame_ = nullptr;
};

TEST_F(WorkspaceListTest, TheFileMenuOffersTheWorkspaceCommandsAndTheRecentOnes) {
  for (int command : {43007, 43008, 43009, 43012, 43031}) EXPECT_NE(MenuItem(command), nullptr) << command;
  PVWorkSpaceMgr& manager = *frame_->GetWorkspaceManager();
  ASSERT_TRUE(manager.SaveWorkspace(u"Default"));
  ASSERT_TRUE(manager.SaveWorkspace(u"Writing"));
  const auto windowId = [this](int command) { return frame_->ToWindowId(command); };
  pvFillRecentWorkspaces(*frame_->GetMenuBar(), manager.RecentWorkspaces(), windowId);
  ASSERT_NE(MenuItem(43032), nullptr);
  // The latest save comes first: Writing was saved after Default and takes entry 1.
  EXPECT_EQ(MenuItem(43031)->GetItemLabel(), "&1 Writing");
  EXPECT_EQ(MenuItem(43032)->GetItemLabel(), "&2 Default");
  // An empty list removes the second entry but keeps the first one as a placeholder, so the menu
  // still has a place to fill later.
  pvFillRecentWorkspaces(*frame_->GetMenuBar(), {}, windowId);
  EXPECT_EQ(MenuItem(43032), nullptr);
  EXPECT_EQ(MenuItem(43031)->GetItemLabel(), "Recent Workspace");

  // The recent entry opens its workspace.
  ASSERT_TRUE(app_->RouteCommand(43031 + 1));
  // Command 43032 is the second recent workspace, and it works although the menu entry was just
  // removed.
  EXPECT_EQ(manager.GetCurrentName(), u"Default");
}

TEST_F(WorkspaceListTest, TheListDialogOpensTheSelectedWorkspace) {
  PVWorkSpaceMgr& manager = *frame_->GetWorkspaceManager();
  ASSERT_TRUE(manager.SaveWorkspace(u"Default"));
  ASSERT_TRUE(manager.SaveWorkspace(u"Writing"));
  bool seen = false;
  // The dialog runs modally; the user's part is played once it shows.
  frame_->CallAfter([&] {
    // RouteCommand below blocks while the dialog is modal, so this queued call has to play the
    // user. It tries up to 50 times, 20 ms apart, and leaves seen false if no dialog shows.
    for (int i = 0; i < 50 && !seen; ++i) {
      for (wxWindow* window : wxTopLevelWindows) {
        auto* dialog = dynamic_cast<PVWxWorkspaceListDialog*>(window);
        if (!dialog || !dialog->IsShown()) continue;
        seen = true;
        EXPECT_EQ(dialog->GetList()->GetItemCount(), 2);
        dialog->GetList()->Select(0);
        pvguitest::SaveScreenshot(*dialog, "workspace-list");
        wxCommandEvent open(wxEVT_BUTTON, PVWxWorkspaceListDialog::kOpenId);
        open.SetEventObject(dialog->FindWindow(PVWxWorkspaceListDialog::kOpenId));
        dialog->ProcessWindowEvent(open);
        // Leaves at once, since handling the button may close the dialog and change the window
        // list being walked.
        return;
      }
      pvguitest::PumpEvents();
      wxMilliSleep(20);
    }
  });
  ASSERT_TRUE(app_->RouteCommand(43008));
  EXPECT_TRUE(seen);
  EXPECT_EQ(manager.GetCurrentName(), u"Default");
}

}  // namespace
