/*
 * Drives the command-bar manager against real files in a temporary folder, where the program's
 * file lies in "rules" and the user's copy in "user". The fixture points the process-wide
 * settings, per-user folder and user interface at its own objects and puts them back afterwards. A
 * test changes bars in the manager's application set, saves, and then reads the file again or
 * looks at its text. Saving goes to the user's copy and depends on the set's modified flag;
 * reading prefers that copy once it exists.
 */
#include "shell/pvcmdbarmgr.h"

#include "base/tests/temp_folder.h"
#include "engine/settings/pvcustomizationfiles.h"
#include "engine/settings/pvstartupsettings.h"
#include "platform/ui/pvheadlessui.h"
#include "shell/pvtbrfile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

constexpr int kQuenta = 20;

// The program's command-bar file in the rules folder and the user's folder beside it.
class CmdBarMgrTest : public ::testing::Test {
protected:
  // "user" is named but not created here. The read path therefore starts at the program's file,
  // and the first save has to make the folder itself.
  void SetUp() override {
    std::filesystem::create_directory(folder.Native("rules"));
    pvSettings() = PVStartupSettings();
    pvSettings().tbr_path = folder.Wide("rules");
    pvSettings().rules_path = folder.Wide("rules");
    pvSetPerUserFolder(folder.Wide("user"));
    pvSetUserInterface(&ui);
  }
  // These three are process-wide and ui is a member of the fixture, so the pointer must be taken
  // back before the fixture is destroyed.
  void TearDown() override {
    pvSetUserInterface(nullptr);
    pvSetPerUserFolder({});
    pvSettings() = PVStartupSettings();
  }
  // A bar of the frame, shown, in the manager's set.
  PVCmdBar& FrameBar(const std::u16string& name) {
    PVCmdBar& bar = manager.GetApplicationSet().AddBar(name, true);
    bar.Controls().AddControl(PVCBControl::kButton, 57600);
    return bar;
  }

  TempFolder folder;
  PVHeadlessUserInterface ui{false};
  PVCmdBarMgr manager;
};

TEST(CmdBarModel, GivingAVisibilityOrChangingControlsModifiesTheSet) {
  PVCmdBars set;
  PVCmdBar& bar = set.AddBar(u"Standard", true);
  // SetShown leaves both the modified flag and the given visibility alone, while SetVisible sets
  // both, even when it hides the bar.
  bar.SetShown(true);
  EXPECT_FALSE(set.IsModified());
  EXPECT_FALSE(bar.IsVisibilityGiven());
  bar.SetVisible(false);
  EXPECT_TRUE(set.IsModified());
  EXPECT_TRUE(bar.IsVisibilityGiven());
  set.ClearModified();
  const PVCBControl* added = bar.AddControl(PVCBControl::kButton, 30017);
  EXPECT_TRUE(set.IsModified());
  set.ClearModified();
  EXPECT_TRUE(bar.DeleteControl(added));
  EXPECT_TRUE(set.IsModified());
}

TEST_F(CmdBarMgrTest, AChangedSetIsWrittenToTheUsersCopyWhichIsReadNextTime) {
  // The program's file holds an empty set, so a "Formatting" found later can have come from the
  // user's copy alone.
  ASSERT_TRUE(pvtbr::WriteFile(PVCmdBars(), u"", kQuenta, folder.Wide("rules/default.tbr")));
  EXPECT_EQ(manager.ApplicationReadPath(), folder.Wide("rules/default.tbr"));
  EXPECT_EQ(manager.ApplicationUserPath(), folder.Wide("user/default.tbr"));
  FrameBar(u"Formatting").SetShown(true);
  // After this call the set counts as unchanged, although a bar and a button were just added; the
  // save below relies on it.
  manager.FinishLoading();

  // Nothing changed: nothing is written.
  EXPECT_TRUE(manager.SaveCommandBars(kQuenta));
  EXPECT_FALSE(std::filesystem::exists(folder.Native("user/default.tbr")));

  manager.GetApplicationSet().FindBar(u"Formatting")->SetVisible(false);
  EXPECT_TRUE(manager.SaveCommandBars(kQuenta));
  EXPECT_FALSE(manager.GetApplicationSet().IsModified());
  EXPECT_EQ(manager.ApplicationReadPath(), folder.Wide("user/default.tbr"));
  // The program's own file is left as it was.
  EXPECT_EQ(folder.Read("rules/default.tbr").find("Formatting"), std::string::npos);

  PVCmdBars next;
  // A second manager does the reading, so the bar comes from the disk and not from the first
  // manager's memory.
  ASSERT_TRUE(PVCmdBarMgr().ReadApplicationFile(next, kQuenta));
  const PVCmdBar* formatting = next.FindBar(u"Formatting");
  ASSERT_NE(formatting, nullptr);
  EXPECT_TRUE(formatting->IsVisibilityGiven());
  EXPECT_FALSE(formatting->IsVisible());
  EXPECT_TRUE(ui.shown().empty());
}

TEST_F(CmdBarMgrTest, AFailedWriteSaysSoAndKeepsTheSetToBeWrittenAgain) {
  // A folder stands in the copy's place: it cannot be replaced.
  std::filesystem::create_directories(folder.Native("user/default.tbr/inside"));
  FrameBar(u"Standard").SetVisible(false);
  EXPECT_FALSE(manager.SaveCommandBars(kQuenta));
  ASSERT_EQ(ui.shown().size(), 1u);
  EXPECT_NE(ui.shown().front().text.find(folder.Wide("user/default.tbr")), std::u16string::npos);
  // The flag must survive the failure: the second save below makes no new change and would
  // otherwise write nothing.
  EXPECT_TRUE(manager.GetApplicationSet().IsModified());
  EXPECT_TRUE(std::filesystem::is_directory(folder.Native("user/default.tbr/inside")));

  std::filesystem::remove_all(folder.Native("user/default.tbr"));
  EXPECT_TRUE(manager.SaveCommandBars(kQuenta));
  EXPECT_NE(folder.Read("user/default.tbr").find("Standard"), std::string::npos);
}

TEST_F(CmdBarMgrTest, ADamagedUserCopyGivesWayToTheProgramsFile) {
  PVCmdBars program;
  program.AddBar(u"Assets", true).Controls().AddControl(PVCBControl::kButton, 10051);
  ASSERT_TRUE(pvtbr::WriteFile(program, u"", kQuenta, folder.Wide("rules/default.tbr")));
  std::filesystem::create_directory(folder.Native("user"));
  folder.Write("user/default.tbr", "<Version>none</Version><CommandBars><CommandBar>");
  // The path is chosen by the copy's existence, not its content. The fallback happens later,
  // inside ReadApplicationFile.
  EXPECT_EQ(manager.ApplicationReadPath(), folder.Wide("user/default.tbr"));
  PVCmdBars set;
  ASSERT_TRUE(manager.ReadApplicationFile(set, kQuenta));
  // Exactly one bar shows that nothing of the half-read "CommandBar" stayed in the set.
  EXPECT_EQ(set.Count(), 1);
  EXPECT_NE(set.FindBar(u"Assets"), nullptr);
}

TEST_F(CmdBarMgrTest, WithoutAFileThereIsNothingToReadAndTheChosenMacroIsKept) {
  PVCmdBars set;
  EXPECT_EQ(manager.ApplicationReadPath(), u"");
  EXPECT_FALSE(manager.ReadApplicationFile(set, kQuenta));
  EXPECT_EQ(set.Count(), 0);
  // With no user copy beside it, an unreadable version in the program's file ends like a missing
  // file: the read answers false.
  folder.Write("rules/default.tbr", "<Version>not a number</Version>");
  EXPECT_FALSE(manager.ReadApplicationFile(set, kQuenta));
  manager.SetChosenMacro(u"Tidy");
  EXPECT_EQ(manager.GetChosenMacro(), u"Tidy");
}

}  // namespace
