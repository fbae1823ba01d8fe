/*
 * Starts the whole shell with no file argument, checks what its main frame shows, sends it menu
 * commands and closes it. Both tests call InitApplication, then InitInstance, and only then fetch
 * the frame from front_, which gives null once the window has closed. The recorded script runs and
 * the boxes held by ui_ show what happened along the way.
 */
#include "shell/wx/tests/gui/mainframefixture.h"
#include "shell/wx/frame/pvwxdockingview.h"

#include <wx/menu.h>
#include <wx/statusbr.h>

namespace {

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
  // The whole sequence is compared, so an extra, lacking or swapped run fails; On_Update_UI has to
  // come twice in a row.
  EXPECT_EQ(names, (std::vector<std::u16string>{u"On_Default_CommandBars_Complete", u"On_Macro_File_Load", u"On_Application_Open", u"On_Update_UI",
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
  // Preferences becomes engine command 461, which the engine takes (no failure is shown).
  wxCommandEvent preferences(wxEVT_MENU, frame->ToWindowId(32849));
  EXPECT_TRUE(frame->GetEventHandler()->ProcessEvent(preferences));
  EXPECT_TRUE(ui_.shown().empty());
  // The element list toggles through the docking module.
  wxCommandEvent toggle(wxEVT_MENU, 20209);
  frame->GetEventHandler()->ProcessEvent(toggle);
  EXPECT_TRUE(frame->GetDockingViews()[1]->IsVisible());

  app_->lastSaveFolder = u"/tmp/saved";
  // Close(false) lets a handler veto, so true means the frame agreed to go. wx destroys a
  // top-level window later, from the event loop, hence the pumping before front_ is asked again.
  EXPECT_TRUE(frame->Close(false));
  pvguitest::PumpEvents();
  EXPECT_EQ(front_.GetFrame(), nullptr);
  app_->ExitInstance();
  // The default of -1 differs from the expected 1, so a key that was never written fails.
  EXPECT_EQ(app_->GetProfile()->GetInt(u"application", u"FirstRun", -1), 1);
  EXPECT_EQ(app_->GetProfile()->GetString(u"FullScreen", u"WasFullScreenAtExit", u""), u"FALSE");
}

}  // namespace
