/*
 * Checks what closing the main frame does, what can keep it open, and what the exit undoes
 * afterwards. Each test starts an application over the fakes, calls the close or the exit
 * directly, and reads the journal, the macro runs, the message boxes or the stored profile. The
 * refusals covered come from an exit macro, a running script, the engine and an automation
 * program; the last tests cover quitting by automation.
 */
#include "automation/pvapplicationobj.h"
#include "base/pvrc/pvrc.h"
#include "script/engine/slengineerrordlg.h"
#include "script/host/pvscripthost.h"
#include "shell/app/pvappdocuments.h"
#include "shell/app/pvmodule.h"
#include "shell/tests/app_fakes.h"

#include <algorithm>

namespace {

using CloseTest = AppTest;

// A module that writes its closing calls into the journal.
std::vector<std::string> after(const Journal& journal, const std::string& mark) {
  // The result starts with the mark's first occurrence and includes it: with entries a, closing, b
  // and the mark closing it is closing, b. A missing mark gives an empty list.
  const auto at = std::find(journal.begin(), journal.end(), mark);
  return at == journal.end() ? std::vector<std::string>() : std::vector<std::string>(at, journal.end());
}

TEST_F(CloseTest, ClosingRunsItsStepsThenTheExitRunsInOrder) {
  ASSERT_TRUE(Start());
  journal.push_back("closing");
  // Drops the runs made during start-up, so that only those of the close are compared.
  runs.clear();
  ASSERT_TRUE(app->CloseMainFrame());
  EXPECT_EQ(after(journal, "closing"),
            (Journal{"closing", "engine told of closing", "frame destroyed"}));
  EXPECT_EQ(MacroRuns(), (std::vector<std::u16string>{u"On_Application_Close"}));
  EXPECT_EQ(app->GetScriptHost(), nullptr);
  EXPECT_EQ(fakeEngine->GetScriptHost(), nullptr);
  PVAppProfile& profile = *app->GetProfile();
  EXPECT_EQ(profile.GetString(u"FullScreen", u"WasFullScreenAtExit", u""), u"FALSE");
  EXPECT_EQ(profile.GetString(u"NormalScreen", u"WasWorkbookMode", u""), u"TRUE");

  journal.push_back("exit");
  app->ExitInstance();
  EXPECT_EQ(after(journal, "exit"),
            (Journal{"exit", "help handler removed", "in-place frame deleted", "help closed", "observers removed",
                     "engine deleted"}));
  // The exit raises the stored count to 1. The second ExitInstance must leave it there; a repeated
  // exit would make it 2.
  EXPECT_EQ(profile.GetInt(u"application", u"FirstRun", -1), 1);
  app->ExitInstance();  // once only
  EXPECT_EQ(profile.GetInt(u"application", u"FirstRun", -1), 1);
}

TEST_F(CloseTest, AnExitMacroDecidesAndTheFrameStays) {
  // Set before Start, because the script host takes its macro names when it is made.
  macros = {u"File_Exit"};
  ASSERT_TRUE(Start());
  EXPECT_FALSE(app->CloseMainFrame());
  EXPECT_TRUE(front.exists);
  EXPECT_EQ(MacroRuns().back(), u"File_Exit");
}

TEST_F(CloseTest, ARunningScriptOrARefusingEngineKeepsTheFrameOpen) {
  ASSERT_TRUE(Start());
  // A close asked while a macro's script code runs (here: from its error dialog).
  bool closedWhileRunning = true;
  // The error dialog is the way into the middle of a running script: the unknown function fails,
  // the dialog's runner is called, and it asks for the close while RunMacro has not yet returned.
  CSLEngineErrorDlg::SetRunner([this, &closedWhileRunning](CSLEngineErrorDlg&) {
    closedWhileRunning = app->CloseMainFrame();
    return CSLEngineErrorDlg::kEnd;
  });
  PVMacroSource running;
  running.language = u"JScript";
  running.script = u"noSuchFunction();";
  app->GetScriptHost()->RunMacro(running);
  // The runner refers to a local variable and to the fixture, so it is removed before either goes
  // away.
  CSLEngineErrorDlg::SetRunner({});
  // The variable starts as true, so this also fails when the runner was not called at all.
  EXPECT_FALSE(closedWhileRunning);
  ASSERT_FALSE(front.ui.shown().empty());
  // Compares the first 17 characters, the length of the expected opening, and leaves the rest of
  // the message open.
  EXPECT_EQ(front.ui.shown().back().text.substr(0, 17), u"A script is still");
  EXPECT_TRUE(app->GetScriptHost()->IsIdle());
  // The script host is idle by now, so the next refusal comes from the engine alone.
  fakeEngine->allowClose = false;
  EXPECT_FALSE(app->CloseMainFrame());
  EXPECT_TRUE(front.exists);
  fakeEngine->allowClose = true;
  EXPECT_TRUE(app->CloseMainFrame());
  EXPECT_FALSE(front.exists);
}

TEST_F(CloseTest, FirstRunWrapsToZeroPastItsLimit) {
  ASSERT_TRUE(Start());
  // This is 268435455; the exit stores 0 instead of counting on to 268435456.
  app->GetProfile()->WriteInt(u"application", u"FirstRun", 0xFFFFFFF);
  app->ExitInstance();
  EXPECT_EQ(app->GetProfile()->GetInt(u"application", u"FirstRun", -1), 0);
}

TEST_F(CloseTest, TheSessionsEndClosesWithoutPromptingAndExits) {
  ASSERT_TRUE(Start());
  // One call does both the close and the exit, as the missing frame and the deleted engine show.
  app->EndSession();
  EXPECT_FALSE(front.exists);
  EXPECT_TRUE(app->IsPrompting());
  EXPECT_FALSE(fakeEngine->Exists());
}

}  // namespace

namespace {

// Documents that note what the close does with them.
class NotingDocuments final : public PVAppDocuments {
public:
  // Reports one changed document that has a path, so a close that asks about saving has something
  // to ask about.
  int GetCount() const override { return 1; }
  long GetChangeCount(int) const override { return 1; }
  bool HasPath(int) const override { return true; }
  bool SaveAllModified() override {
    ++asked;
    return true;
  }
  PVDocSite* GetSite(int) const override { return nullptr; }

  int asked = 0;
};

using AutomationCloseTest = AppTest;

TEST_F(AutomationCloseTest, AProgramThatPreventsTheExitKeepsTheFrameOpenUntilItAllows) {
  ASSERT_TRUE(Start());
  PVApplicationObj* application = pvStartupApplicationObj();
  ASSERT_NE(application, nullptr);
  application->ExitBlockers().Prevent(u"Sync", u"Sync is still running.");
  // A second Prevent under the same name neither replaces the first text nor adds a second block:
  // the box shows the first text, and a single Allow lifts the block.
  application->ExitBlockers().Prevent(u"Sync", u"Another text.");
  EXPECT_FALSE(app->CloseMainFrame());
  EXPECT_TRUE(front.exists);
  ASSERT_FALSE(front.ui.shown().empty());
  EXPECT_EQ(front.ui.shown().back().text, u"Sync is still running.");
  application->ExitBlockers().Allow(u"Sync");
  EXPECT_TRUE(app->CloseMainFrame());
  EXPECT_FALSE(front.exists);
}

TEST_F(AutomationCloseTest, QuitSkipsTheExitMacroAndAsksOnlyWithItsPromptOption) {
  macros = {u"File_Exit"};
  ASSERT_TRUE(Start());
  NotingDocuments documents;
  app->SetDocuments(&documents);
  PVApplicationObj* application = pvStartupApplicationObj();
  ASSERT_NE(application, nullptr);
  application->SetQuitOption(PVApplicationObj::kDoNotSaveChanges);
  app->QuitByAutomation();
  EXPECT_EQ(journal.back(), "close asked");
  // Succeeds although File_Exit is defined, which would keep the frame open in an ordinary close.
  EXPECT_TRUE(app->CloseMainFrame());
  EXPECT_EQ(documents.asked, 0);
  const std::vector<std::u16string> ran = MacroRuns();
  EXPECT_EQ(std::count(ran.begin(), ran.end(), u"File_Exit"), 0);
  // The documents are a local object and the application lives on until TearDown, so the pointer
  // is taken back here.
  app->SetDocuments(nullptr);
}

TEST_F(AutomationCloseTest, QuitWithThePromptOptionAsksAsTheUserWouldBeAsked) {
  ASSERT_TRUE(Start());
  NotingDocuments documents;
  app->SetDocuments(&documents);
  pvStartupApplicationObj()->SetQuitOption(PVApplicationObj::kPromptToSaveChanges);
  app->QuitByAutomation();
  EXPECT_TRUE(app->CloseMainFrame());
  // Exactly one question: the same documents are not asked about at all under kDoNotSaveChanges.
  EXPECT_EQ(documents.asked, 1);
  app->SetDocuments(nullptr);
}

}  // namespace
