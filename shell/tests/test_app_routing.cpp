/*
 * Checks where the application sends what reaches it: commands, state queries, keys, idle time,
 * message boxes, status text and module requests. RouteCommand and RouteUpdate answer whether they
 * took a number, and the effect is read from the fakes: `fakeEngine->dispatched` for engine
 * commands, `runs` and `journal` for macros and closing, `front` for views, status and boxes.
 * Start-up may leave entries of its own, so tests that compare a whole log clear it between
 * Start() and the call.
 */
#include "shell/bars/pvcommandids.h"
#include "shell/workspace/pvdockingmodule.h"
#include "shell/app/pvmodulerequests.h"
#include "shell/panes/pvpanecommands.h"
#include "shell/pvpanetable.h"
#include "shell/preferences/pvpreferencespane.h"
#include "shell/app/pvshelldialogs.h"
#include "platform/ui/pvmessageboxes.h"
#include "platform/ui/pvmsgbox.h"
#include "shell/tests/app_fakes.h"

namespace {

using RoutingTest = AppTest;

TEST_F(RoutingTest, ApplicationCommandsBecomeEngineCommands) {
  ASSERT_TRUE(Start());
  // The pairs follow no common offset (30039 gives 456, but 30041 gives 455), so each is listed;
  // 20817 goes through under its own number.
  const std::pair<int, int> cases[] = {{30038, 454}, {30039, 456}, {30041, 455}, {30042, 458}, {30043, 460},
                                       {30044, 457}, {30047, 203}, {30048, 204}, {32849, 461}, {20817, 20817}};
  for (const auto& [command, engineCommand] : cases) {
    // Cleared in each round, so a list of exactly one element proves one dispatch and nothing
    // besides.
    fakeEngine->dispatched.clear();
    EXPECT_TRUE(app->RouteCommand(command)) << command;
    EXPECT_EQ(fakeEngine->dispatched, std::vector<int>{engineCommand}) << command;
  }
  EXPECT_FALSE(app->RouteCommand(12345));
}

// Counts the dialogs the commands ask for.
class CountingDialogs : public PVShellDialogs {
public:
  bool RunTrackChangesOptions(PVAppProfile*) override {
    ++trackChanges;
    return true;
  }
  int trackChanges = 0;
};

TEST_F(RoutingTest, TrackChangesOptionsOpenTheirDialogAndTheEnginesPaneIsShownFromTheTable) {
  ASSERT_TRUE(Start());
  CountingDialogs dialogs;
  // Installs a pointer to a local object; it is taken out again below, before `dialogs` goes out
  // of scope.
  pvSetShellDialogs(&dialogs);
  EXPECT_TRUE(app->RouteCommand(pvcmd::kTrackChangesOptions));
  EXPECT_EQ(dialogs.trackChanges, 1);
  PVCommandState state;
  ASSERT_TRUE(app->RouteUpdate(pvcmd::kTrackChangesOptions, state));
  EXPECT_TRUE(state.enabled);
  pvSetShellDialogs(nullptr);

  // Pane 68 is the preferences pane; hiding a pane that was never made makes none.
  PVPaneCommands panes(gPaneTable);
  panes.ShowPane(68, false);
  EXPECT_FALSE(gPaneTable.HasPane(68));
  panes.ShowPane(68, true);
  EXPECT_NE(dynamic_cast<PVPreferencesPane*>(gPaneTable.GetPane(68)), nullptr);
  // The pane table is global, so the pane is removed to keep it from showing up in later tests.
  gPaneTable.RemovePane(68);
}

TEST_F(RoutingTest, AFileCommandRunsOnlyItsMacroWhenOneIsDefined) {
  macros = {u"File_New"};
  ASSERT_TRUE(Start());
  runs.clear();
  EXPECT_TRUE(app->RouteCommand(pvcmd::kFileNew));
  // A single entry: the defined macro takes the place of the command's own action.
  EXPECT_EQ(MacroRuns(), std::vector<std::u16string>{u"File_New"});
  // No macro is defined for this command, so the built-in action runs and asks for the close.
  EXPECT_TRUE(app->RouteCommand(pvcmd::kAppExit));
  EXPECT_EQ(journal.back(), "close asked");
}

TEST_F(RoutingTest, UpdatesFollowTheRecordingStateAndTheActiveEditor) {
  ASSERT_TRUE(Start());
  PVCommandState state;
  ASSERT_TRUE(app->RouteUpdate(pvcmd::kRecordMacro, state));
  EXPECT_EQ(state.text, u"&Record Macro");
  fakeEngine->recording = true;
  ASSERT_TRUE(app->RouteUpdate(pvcmd::kRecordMacro, state));
  EXPECT_EQ(state.text, u"Stop &Recording");
  // Recording is still on from above, which is what disables this command.
  ASSERT_TRUE(app->RouteUpdate(pvcmd::kWhileNotRecording, state));
  EXPECT_FALSE(state.enabled);
  ASSERT_TRUE(app->RouteUpdate(pvcmd::kFileSaveAs, state));
  EXPECT_FALSE(state.enabled);  // no active editor
  for (int always : {pvcmd::kPreferences, pvcmd::kHelpContents}) {
    // The state object is reused, so the flag is set to false first; otherwise a true left by the
    // previous command could pass for an answer.
    state.enabled = false;
    ASSERT_TRUE(app->RouteUpdate(always, state)) << always;
    EXPECT_TRUE(state.enabled) << always;  // even with no document open
  }
  EXPECT_FALSE(app->RouteUpdate(12345, state));
}

TEST_F(RoutingTest, TheDockingModuleTakesItsCommands) {
  ASSERT_TRUE(Start());
  // The view is made hidden at start-up, so its visibility below is the command's doing.
  FakeView& elements = *front.frame.views[1];
  EXPECT_TRUE(app->RouteCommand(20209));
  EXPECT_TRUE(elements.IsVisible());
  PVCommandState state;
  // The check mark follows the view's visibility.
  ASSERT_TRUE(app->RouteUpdate(20209, state));
  EXPECT_TRUE(state.checked);
  EXPECT_TRUE(app->RouteCommand(20211));
  EXPECT_TRUE(front.frame.views[0]->IsVisible());
  EXPECT_TRUE(gPaneTable.HasPane(7));  // the inspector model pane came with it
  // The results list shows without an editing view, and the command goes on.
  EXPECT_FALSE(app->RouteCommand(20213));
  EXPECT_TRUE(gPaneTable.HasPane(69));
}

TEST_F(RoutingTest, KeysGoToTheAcceleratorTablesOnlyWhenTheFocusIsInTheEditingView) {
  ASSERT_TRUE(Start());
  fakeEngine->dispatched.clear();
  // The middle flag is Control. The last case below drops it, and the plain letter then matches no
  // accelerator even with the focus in the editing view.
  const PVKeyStroke ctrlN{'N', false, true, false};
  EXPECT_FALSE(app->PreTranslateKey(ctrlN, false));
  EXPECT_TRUE(app->PreTranslateKey(ctrlN, true));  // File New: no document template yet, nothing opens
  EXPECT_FALSE(app->PreTranslateKey({'N', false, false, false}, true));
}

TEST_F(RoutingTest, IdleWorkRunsTheFirstIdleOnceAndAsksTheModules) {
  ASSERT_TRUE(Start());
  EXPECT_FALSE(app->IsFirstIdleDone());
  EXPECT_FALSE(app->OnIdle(0));
  // Both idle calls answer false, so the flag is what tells the first round from later ones.
  EXPECT_TRUE(app->IsFirstIdleDone());
  EXPECT_FALSE(app->OnIdle(1));
}

TEST_F(RoutingTest, MessageBoxesAnswerAtOnceWithTheInterfaceOff) {
  ASSERT_TRUE(Start());
  pvMessageBoxMode().interfaceOn = false;
  // With the interface off a yes/no question is answered with yes, and no box reaches the fake.
  EXPECT_EQ(app->DoMessageBox(u"Go?", pvmb::kYesNo), pvid::kYes);
  // Switched on again before the next box, which would otherwise be answered without being shown.
  pvMessageBoxMode().interfaceOn = true;
  EXPECT_TRUE(front.ui.shown().empty());
  app->DoMessageBox(u"Shown", pvmb::kOk);
  ASSERT_EQ(front.ui.shown().size(), 1u);
  EXPECT_EQ(front.ui.shown()[0].caption, u"Quenta");
}

TEST_F(RoutingTest, StatusTextKeepsOneCopyAndIsShownEveryTime) {
  ASSERT_TRUE(Start());
  app->SetStatusText(u"Ready");
  // Emptying the fake's display makes the second, identical call visible: it must show the text
  // again although the stored copy has not changed.
  front.status.clear();
  app->SetStatusText(u"Ready");
  EXPECT_EQ(front.status, u"Ready");
  EXPECT_EQ(app->GetStatusText(), u"Ready");
}

TEST_F(RoutingTest, ModuleRequestsForDocumentsThatAreNotOpenFail) {
  ASSERT_TRUE(Start());
  for (int kind : {103, 104, 121, 122}) {
    // A fresh request for each kind, so a failure set by one round cannot pass for the result of
    // the next.
    PVModuleRequest request;
    request.kind = kind;
    request.subcode = PVModuleRequest::kRecordData;
    request.path = u"/nowhere.xml";
    app->HandleModuleRequest(request);
    EXPECT_EQ(request.result, PVModuleRequest::kFailed) << kind;
  }
  PVModuleRequest openAndRun;
  openAndRun.kind = 106;
  openAndRun.subcode = PVModuleRequest::kTextData;
  // This kind packs two things into one string: the path up to the line break, then the text. The
  // message below names just the path part.
  openAndRun.text = u"/nowhere.xml\nsome text";
  app->HandleModuleRequest(openAndRun);
  ASSERT_FALSE(front.ui.shown().empty());
  EXPECT_EQ(front.ui.shown().back().text, u"/nowhere.xml could not be opened.");
}

}  // namespace
