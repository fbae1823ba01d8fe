#include "platform/guitest/pvguitest.h"
#include "platform/ui/pvheadlessui.h"
#include "shell/pvapp.h"
#include "shell/pvappengine.h"
#include "shell/pvscripthost.h"
#include "shell/wx/pvmainframe.h"
#include "shell/wx/pvwxdockingview.h"
#include "shell/wx/pvwxfrontend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <wx/menu.h>
#include <wx/statusbr.h>

namespace {

// The program's start-up with the real engine and the wx front end, boxes
// recorded rather than shown, settings in a private folder.
class MainFrameTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::string templ = std::filesystem::temp_directory_path().string() + "/qn_gui_XXXXXX";
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    dir_ = templ;
    setenv("XDG_CONFIG_HOME", (dir_ + "/config").c_str(), 1);
    setenv("PVDIR", dir_.c_str(), 1);
    PVApp::Options options;
    options.registryPath = dir_ + "/registry.dat";
    options.makeScriptHost = [this] {
      auto host = std::make_unique<PVRecordingScriptHost>();
      script_ = host.get();
      return std::unique_ptr<PVScriptHost>(std::move(host));
    };
    app_ = std::make_unique<PVApp>(front_, pvMakeEngineAdapter(), options);
  }
  void TearDown() override {
    if (front_.GetFrame()) front_.GetFrame()->Close(true);
    pvguitest::PumpEvents();
    app_.reset();
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("PVDIR");
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  std::string dir_;
  PVHeadlessUserInterface ui_{false};
  PVWxFrontEnd front_{&ui_};
  std::unique_ptr<PVApp> app_;
  PVRecordingScriptHost* script_ = nullptr;
};

TEST_F(MainFrameTest, StartsWithMenu128TheStatusBarAndHiddenPanes) {
  ASSERT_TRUE(app_->InitApplication({"quenta4"}));
  ASSERT_TRUE(app_->InitInstance());
  PVMainFrame* frame = front_.GetFrame();
  ASSERT_NE(frame, nullptr);
  pvguitest::PumpEvents();
  EXPECT_TRUE(frame->IsShown());
  ASSERT_NE(frame->GetMenuBar(), nullptr);
  EXPECT_EQ(frame->GetMenuBar()->GetMenuLabelText(0), "File");
  EXPECT_NE(frame->GetMenuBar()->FindItem(frame->ToWindowId(57601)), nullptr);
  EXPECT_EQ(frame->GetMenuBar()->FindItem(frame->ToWindowId(20924)), nullptr);  // removed at start-up
  ASSERT_NE(frame->GetStatusBar(), nullptr);
  EXPECT_EQ(frame->GetStatusBar()->GetFieldsCount(), 6);
  ASSERT_EQ(frame->GetDockingViews().size(), 3u);
  for (const auto& view : frame->GetDockingViews()) EXPECT_FALSE(view->IsVisible());
  ASSERT_NE(script_, nullptr);
  std::vector<std::u16string> names;
  for (const auto& run : script_->runs) names.push_back(run.name);
  EXPECT_EQ(names, (std::vector<std::u16string>{u"On_Macro_File_Load", u"On_Application_Open", u"On_Update_UI",
                                                u"On_Update_UI", u"On_Application_Open_Complete"}));
  EXPECT_TRUE(app_->GetRequestedFiles().empty());  // no empty document either
  app_->OnIdle(0);
  EXPECT_TRUE(app_->IsFirstIdleDone());
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame, "main_frame").empty());
}

TEST_F(MainFrameTest, AMenuCommandReachesTheEngineAndClosingRunsInOrder) {
  ASSERT_TRUE(app_->InitApplication({"quenta4"}));
  ASSERT_TRUE(app_->InitInstance());
  PVMainFrame* frame = front_.GetFrame();
  ASSERT_NE(frame, nullptr);
  // Preferences becomes engine command 461, which the engine does not carry out yet: it says so.
  wxCommandEvent preferences(wxEVT_MENU, frame->ToWindowId(32849));
  frame->GetEventHandler()->ProcessEvent(preferences);
  ASSERT_FALSE(ui_.shown().empty());
  EXPECT_NE(ui_.shown().back().text.find(u"461"), std::u16string::npos);
  // The element list toggles through the docking module.
  wxCommandEvent toggle(wxEVT_MENU, 20209);
  frame->GetEventHandler()->ProcessEvent(toggle);
  EXPECT_TRUE(frame->GetDockingViews()[1]->IsVisible());

  app_->lastSaveFolder = u"/tmp/saved";
  EXPECT_TRUE(frame->Close(false));
  pvguitest::PumpEvents();
  EXPECT_EQ(front_.GetFrame(), nullptr);
  app_->ExitInstance();
  EXPECT_EQ(app_->GetProfile()->GetInt(u"application", u"FirstRun", -1), 1);
  EXPECT_EQ(app_->GetProfile()->GetString(u"FullScreen", u"WasFullScreenAtExit", u""), u"FALSE");
}

}  // namespace
