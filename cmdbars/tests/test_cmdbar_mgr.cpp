/*
 * Runs the command bar manager against real files in a temporary folder and checks which file a
 * set is read from, what is written back and what is kept when a file is damaged. A typical test
 * fills the built-in set, lets LoadApplicationBars build the application set from a file and those
 * bars, then changes a set and calls Shutdown, which writes changed sets to the user's folder.
 * Document types' sets also need FinishStartup before SwitchToDocType. Settings, user's folder and
 * message interface are process-wide, so the fixture sets and resets them around its tests.
 */
#include "cmdbars/pvcmdbarmgr.h"

#include "base/tests/temp_folder.h"
#include "cmdbars/pvbarsetnames.h"
#include "cmdbars/pvcustomizepage.h"
#include "cmdbars/pvtbrfile.h"
#include "engine/settings/pvcustomizationfiles.h"
#include "engine/settings/pvstartupsettings.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvmessageboxes.h"
#include "platform/ui/pvmsgbox.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

constexpr int kQuenta = 20;

// The program's command-bar file in the rules folder and the user's folder beside it.
class CmdBarMgrTest : public ::testing::Test {
protected:
  // Creates the rules folder but not the user's one, so a test that plants a user's copy calls
  // create_directory itself.
  void SetUp() override {
    std::filesystem::create_directory(folder.Native("rules"));
    pvSettings() = PVStartupSettings();
    pvSettings().tbr_path = folder.Wide("rules");
    pvSettings().rules_path = folder.Wide("rules");
    pvSetPerUserFolder(folder.Wide("user"));
    pvSetUserInterface(&ui);
  }
  // The interface is a member of the fixture and the folder is a temporary one, so the
  // process-wide pointer and paths are cleared before both go away.
  void TearDown() override {
    pvSetUserInterface(nullptr);
    pvSetPerUserFolder({});
    pvSettings() = PVStartupSettings();
  }
  // A bar of the frame in the built-in set.
  PVCmdBar& FrameBar(const std::u16string& name) {
    // Bars added here reach the application set when LoadApplicationBars runs, so tests call this
    // helper before the load.
    PVCmdBar& bar = manager.GetBuiltInSet().AddBar(name, true);
    bar.Controls().AddControl(PVCBControl::kButton, 57600)->SetUid(57600);
    return bar;
  }
  // Dereferences the found bar without a test: the name has to be in the application set already,
  // which takes a load.
  PVCmdBar& ApplicationBar(const std::u16string& name) { return *manager.GetApplicationSet().FindBar(name); }

  TempFolder folder;
  PVHeadlessUserInterface ui{false};
  PVCmdBarMgr manager;
};

// SetShown leaves the set unmodified and the visibility not given, whereas SetVisible counts as a
// choice and marks the set. The flag is cleared between steps so that each expectation speaks for
// one change.
TEST(CmdBarModel, GivingAVisibilityOrChangingControlsModifiesTheSet) {
  PVCmdBars set;
  PVCmdBar& bar = set.AddBar(u"Standard", true);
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
  // The program's file holds an empty set, so the bar Formatting can come from the built-in set
  // alone.
  ASSERT_TRUE(pvtbr::WriteFile(PVCmdBars(), u"", kQuenta, folder.Wide("rules/default.tbr")));
  EXPECT_EQ(manager.TbrReadPath(std::nullopt), folder.Wide("rules/default.tbr"));
  EXPECT_EQ(manager.TbrUserPath(std::nullopt), folder.Wide("user/default.tbr"));
  FrameBar(u"Formatting").SetShown(true);
  ASSERT_TRUE(manager.LoadApplicationBars(kQuenta));
  EXPECT_FALSE(manager.IsSkippingWorkspace());

  // Nothing changed: nothing is written.
  EXPECT_TRUE(manager.Shutdown(kQuenta));
  EXPECT_FALSE(std::filesystem::exists(folder.Native("user/default.tbr")));

  ApplicationBar(u"Formatting").SetVisible(false);
  // The same manager shuts down a second time; now the set is modified, so this call writes.
  EXPECT_TRUE(manager.Shutdown(kQuenta));
  EXPECT_FALSE(manager.GetApplicationSet().IsModified());
  EXPECT_EQ(manager.TbrReadPath(std::nullopt), folder.Wide("user/default.tbr"));
  // The program's own file is left as it was.
  EXPECT_EQ(folder.Read("rules/default.tbr").find("Formatting"), std::string::npos);

  PVCmdBars next;
  ASSERT_TRUE(PVCmdBarMgr().ReadSetFile(std::nullopt, next, kQuenta));
  const PVCmdBar* formatting = next.FindBar(u"Formatting");
  ASSERT_NE(formatting, nullptr);
  EXPECT_TRUE(formatting->IsVisibilityGiven());
  EXPECT_FALSE(formatting->IsVisible());
  EXPECT_TRUE(ui.shown().empty());
}

TEST_F(CmdBarMgrTest, AFailedWriteSaysSoAndKeepsTheSetToBeWrittenAgain) {
  // A folder stands in the copy's place: it cannot be replaced.
  std::filesystem::create_directories(folder.Native("user/default.tbr/inside"));
  FrameBar(u"Standard");
  manager.LoadApplicationBars(kQuenta);
  // The failure gives one message naming the path and leaves the modified flag set. Because of
  // that flag the later Shutdown, with the obstacle gone, writes the set after all.
  EXPECT_FALSE(manager.Shutdown(kQuenta));
  ASSERT_EQ(ui.shown().size(), 1u);
  EXPECT_NE(ui.shown().front().text.find(folder.Wide("user/default.tbr")), std::u16string::npos);
  EXPECT_TRUE(manager.GetApplicationSet().IsModified());
  EXPECT_TRUE(std::filesystem::is_directory(folder.Native("user/default.tbr/inside")));

  std::filesystem::remove_all(folder.Native("user/default.tbr"));
  EXPECT_TRUE(manager.Shutdown(kQuenta));
  EXPECT_NE(folder.Read("user/default.tbr").find("Standard"), std::string::npos);
}

TEST_F(CmdBarMgrTest, ADamagedUserCopyGivesWayToTheProgramsFile) {
  PVCmdBars program;
  program.AddBar(u"Assets", true).Controls().AddControl(PVCBControl::kButton, 10051);
  ASSERT_TRUE(pvtbr::WriteFile(program, u"", kQuenta, folder.Wide("rules/default.tbr")));
  std::filesystem::create_directory(folder.Native("user"));
  folder.Write("user/default.tbr", "<Version>none</Version><CommandBars><CommandBar>");
  // TbrReadPath picks the user's copy because it exists, without judging its content. ReadSetFile
  // then finds it unusable and reads the program's file instead; the count of 1 shows that nothing
  // of the half-open bar was left in the set.
  EXPECT_EQ(manager.TbrReadPath(std::nullopt), folder.Wide("user/default.tbr"));
  PVCmdBars set;
  ASSERT_TRUE(manager.ReadSetFile(std::nullopt, set, kQuenta));
  EXPECT_EQ(set.Count(), 1);
  EXPECT_NE(set.FindBar(u"Assets"), nullptr);
}

TEST_F(CmdBarMgrTest, AnUnreadableUserCopyIsSetAsideBeforeAFreshSetTakesItsPlace) {
  // Unlike in the test before, there is no program's file to fall back on. The load still
  // succeeds, with the built-in bars, and the damaged copy is renamed with its bytes unchanged
  // instead of being overwritten.
  const std::string damaged = "<Version>none</Version><CommandBars><CommandBar>";
  std::filesystem::create_directory(folder.Native("user"));
  folder.Write("user/default.tbr", damaged);
  FrameBar(u"Standard");
  // No message: a fresh set, and the last session's workspace is not opened.
  ASSERT_TRUE(manager.LoadApplicationBars(kQuenta));
  EXPECT_TRUE(manager.IsSkippingWorkspace());
  EXPECT_TRUE(manager.GetApplicationSet().IsNew());
  EXPECT_NE(manager.GetApplicationSet().FindBar(u"Standard"), nullptr);
  EXPECT_FALSE(std::filesystem::exists(folder.Native("user/default.tbr")));
  std::vector<std::filesystem::path> aside;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Native("user"))) aside.push_back(entry.path());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(aside[0].filename().string().rfind("default.tbr.damaged-", 0), 0u);
  EXPECT_EQ(folder.Read("user/" + aside[0].filename().string()), damaged);
  EXPECT_TRUE(ui.shown().empty());

  // The fresh set is written where the copy was.
  EXPECT_TRUE(manager.Shutdown(kQuenta));
  EXPECT_TRUE(std::filesystem::exists(folder.Native("user/default.tbr")));
}

TEST_F(CmdBarMgrTest, CtrlAtStartUpOffersToSkipTheWorkspaceWhichWritesAFreshSet) {
  PVCmdBars program;
  program.AddBar(u"Mine", false).SetVisible(true);
  ASSERT_TRUE(pvtbr::WriteFile(program, u"", kQuenta, folder.Wide("rules/default.tbr")));
  FrameBar(u"Standard");
  struct Case {
    bool ctrl;
    int answer;
    bool skipped;
  };
  // Without Ctrl the prepared Yes has no effect; with Ctrl the answer decides.
  for (const Case c : {Case{false, pvid::kYes, false}, Case{true, pvid::kNo, false}, Case{true, pvid::kYes, true}}) {
    // Each row gets its own manager, since a load leaves its outcome there. The lambda may hold c
    // by reference because fresh ends with the iteration.
    PVCmdBarMgr fresh;
    fresh.GetBuiltInSet().AddBar(u"Standard", true);
    fresh.SetControlKeyTest([&c] { return c.ctrl; });
    pvMessageBoxMode().quiet = true;
    pvMessageBoxMode().quietAnswer = c.answer;
    ASSERT_TRUE(fresh.LoadApplicationBars(kQuenta));
    // The quiet mode is process-wide too; left on, it would go on answering message boxes after
    // this load.
    pvMessageBoxMode() = PVMessageBoxMode();
    EXPECT_EQ(fresh.IsSkippingWorkspace(), c.skipped) << c.ctrl << c.answer;
    // Skipping leaves the set fresh from the built-in bars, to be written at once.
    EXPECT_EQ(fresh.GetApplicationSet().FindBar(u"Mine") == nullptr, c.skipped);
    EXPECT_EQ(fresh.GetApplicationSet().IsNew(), c.skipped);
    EXPECT_EQ(fresh.GetApplicationSet().IsModified(), c.skipped);
    EXPECT_NE(fresh.GetApplicationSet().FindBar(u"Standard"), nullptr);
  }
}

TEST_F(CmdBarMgrTest, DocumentTypeSetsAreWrittenToTheUsersFolderAtCloseAndReadBack) {
  FrameBar(u"Standard");
  // The key is the path with .dtd added; the dot in v1.2 belongs to a folder and is not taken for
  // an extension. The file name comes from the last part alone, so dtds/v1.2/book leads to
  // user/book.tbr.
  const std::u16string key = pvDocTypeSetKey(folder.Wide("dtds/v1.2/book"));
  EXPECT_EQ(key, folder.Wide("dtds/v1.2/book.dtd"));
  EXPECT_EQ(manager.TbrUserPath(key), folder.Wide("user/book.tbr"));
  manager.SetProductCode(kQuenta);
  manager.LoadApplicationBars(kQuenta);
  // Until FinishStartup has run a switch of document type is ignored, so it has to come before
  // SwitchToDocType.
  manager.FinishStartup();
  manager.SwitchToDocType(key);
  PVCmdBars* set = manager.FindDocTypeSet(key);
  ASSERT_NE(set, nullptr);
  EXPECT_TRUE(set->IsNew());  // no file yet
  // The new set has no file, yet it holds Standard, which came in from the application set; so the
  // bar can be hidden for this document type alone.
  set->FindBar(u"Standard")->SetVisible(false);
  set->AddBar(u"Book", false).SetVisible(true);
  EXPECT_TRUE(manager.Shutdown(kQuenta));
  const std::string written = folder.Read("user/book.tbr");
  EXPECT_NE(written.find("<Dtd_Id><![CDATA[" + folder.Native("dtds/v1.2/book.dtd") + "]]></Dtd_Id>"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(folder.Native("user/default.tbr")));  // the fresh application set

  PVCmdBarMgr next;
  EXPECT_EQ(next.TbrReadPath(key), folder.Wide("user/book.tbr"));
  PVCmdBars read;
  ASSERT_TRUE(next.ReadSetFile(key, read, kQuenta));
  ASSERT_NE(read.FindBar(u"Book"), nullptr);
  EXPECT_FALSE(read.FindBar(u"Standard")->IsVisible());

  // A damaged copy is set aside before a fresh set takes its place.
  folder.Write("user/book.tbr", "<Version>");
  // There is no program's file for this key to fall back on, so the read reports failure. A lone
  // opening tag is enough to count as damaged.
  EXPECT_FALSE(next.ReadSetFile(key, read, kQuenta));
  EXPECT_FALSE(std::filesystem::exists(folder.Native("user/book.tbr")));
  int aside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Native("user")))
    aside += entry.path().filename().string().rfind("book.tbr.damaged-", 0) == 0;
  EXPECT_EQ(aside, 1);
}

// A window that counts the times it was given its bar.
class BindCountingWindow : public PVCmdBarWindow {
public:
  void ShowBar(bool show) override { shown = show; }
  bool IsBarShown() const override { return shown; }
  // Called when a set is shown, so a growing count proves that a set was shown anew even where the
  // active set is the same object as before.
  void BindBar(PVCmdBar&) override { ++bound; }
  bool shown = true;
  int bound = 0;
};

TEST_F(CmdBarMgrTest, ClosingTheCustomizeSheetSavesAChangedApplicationSetAndShowsItAnew) {
  BindCountingWindow window;
  FrameBar(u"Standard").AttachWindow(&window);
  manager.SetProductCode(kQuenta);
  manager.LoadApplicationBars(kQuenta);
  manager.FinishStartup();
  const std::u16string key = pvDocTypeSetKey(folder.Wide("dtds/book"));
  manager.SwitchToDocType(key);
  // A document type's set shown: nothing is saved.
  EXPECT_TRUE(pvCloseCustomizeSheet(manager, kQuenta));
  ASSERT_NE(manager.FindDocTypeSet(key), nullptr);

  manager.ActivateSet(&manager.GetApplicationSet());
  // With the old file removed, finding it again below proves that this close wrote it.
  std::filesystem::remove(folder.Native("user/default.tbr"));
  ApplicationBar(u"Standard").AddControl(PVCBControl::kButton, 57603);
  const int before = window.bound;
  EXPECT_TRUE(pvCloseCustomizeSheet(manager, kQuenta));
  EXPECT_EQ(manager.FindDocTypeSet(key), nullptr);  // closed, none shown in its place
  EXPECT_EQ(manager.GetActiveSet(), &manager.GetApplicationSet());
  EXPECT_FALSE(manager.GetApplicationSet().IsModified());
  // 57603 is E103 in hexadecimal, so this is the button added above.
  EXPECT_NE(folder.Read("user/default.tbr").find("0X0000E103"), std::string::npos);
  EXPECT_GT(window.bound, before);
}

TEST_F(CmdBarMgrTest, WithoutAFileThereIsNothingToReadAndTheChosenMacroIsKept) {
  PVCmdBars set;
  EXPECT_EQ(manager.TbrReadPath(std::nullopt), u"");
  EXPECT_FALSE(manager.ReadSetFile(std::nullopt, set, kQuenta));
  EXPECT_EQ(set.Count(), 0);
  folder.Write("rules/default.tbr", "<Version>not a number</Version>");
  EXPECT_FALSE(manager.ReadSetFile(std::nullopt, set, kQuenta));
  manager.SetChosenMacro(u"Tidy");
  EXPECT_EQ(manager.GetChosenMacro(), u"Tidy");
}

}  // namespace

namespace {

// The frame's bars: a menu bar with a File menu and a toolbar.
void fillBuiltInSet(PVCmdBars& builtIn) {
  PVCBControl& file = *builtIn.AddBar(PVCmdBar::kMenuBarName, true).Controls().AddPopup(PVCBControl::kPopupMenu,
                                                                                          0x80000001);
  file.SetCaption(PVCBText::Of(u"&File"));
  // The uids are set to the ids, here for the menu items and in the last loop for the controls
  // directly on a bar. Two managers thus start from equal uids, and their files can be compared
  // byte for byte.
  for (int id : {57600, 57601}) file.GetChildren().AddPopup(PVCBControl::kMenuItem, id)->SetUid(id);
  builtIn.AddBar(u"Standard", true).Controls().AddControl(PVCBControl::kButton, 57600)->SetUid(57600);
  for (const auto& [name, bar] : builtIn.Bars())
    for (int i = 1; i <= bar->Controls().Count(); ++i) bar->Controls().Item(i)->SetUid(bar->Controls().Item(i)->GetId());
}

}  // namespace

TEST_F(CmdBarMgrTest, SetsWrittenReadAndWrittenAgainGiveTheSameWellFormedBytes) {
  fillBuiltInSet(manager.GetBuiltInSet());
  manager.LoadApplicationBars(kQuenta);
  manager.FinishStartup();
  PVCmdBars& application = manager.GetApplicationSet();
  PVCmdBar& mine = application.AddBar(u"Mine", false);
  mine.SetVisible(true);
  PVCBControl& button = *mine.Controls().AddControl(PVCBControl::kButton, manager.AllocateButtonId(true));
  button.SetBuiltIn(false);
  // The text holds the end mark of a CDATA section, which would end the section early if written
  // as it is. The writer splits the mark over two sections, and the last expectation of this test
  // looks for that split.
  button.SetOnAction(PVCBText::Of(u"Tidy ]]> up"));
  button.SetUid(manager.AllocateUid(static_cast<PVCmdId>(button.GetId()), false));
  application.FindBar(PVCmdBar::kMenuBarName)->Controls().Item(1)->GetChildren().Item(2)->SetCaption(
      PVCBText::Of(u"&\u00D6ffnen"));
  const std::u16string key = folder.Wide("book.dtd");
  manager.SwitchToDocType(key);
  manager.FindDocTypeSet(key)->FindBar(u"Standard")->SetVisible(false);
  ASSERT_TRUE(manager.Shutdown(kQuenta));

  for (const std::string name : {"user/default.tbr", "user/book.tbr"}) {
    const std::string first = folder.Read(name);
    // Again: the sets read from these files write the same bytes.
    PVCmdBarMgr again;
    fillBuiltInSet(again.GetBuiltInSet());
    again.LoadApplicationBars(kQuenta);
    again.FinishStartup();
    if (name == "user/book.tbr") {
      again.SwitchToDocType(key);
      // An unmodified set is not written, and the comparison of bytes would then hold without
      // proving anything.
      again.FindDocTypeSet(key)->MarkModified();
    } else {
      again.GetApplicationSet().MarkModified();
    }
    ASSERT_TRUE(again.Shutdown(kQuenta));
    EXPECT_EQ(folder.Read(name), first) << name;
    // The file's two top-level elements, wrapped in one root, are well-formed.
    std::string body = first.substr(first.find("<Version>"));
    folder.Write("wrapped.xml", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><root>" + body + "</root>");
    // The xmllint tool has to be on the path: a nonzero result, be it from malformed XML or from a
    // missing tool, fails the test.
    EXPECT_EQ(std::system(("xmllint --noout " + folder.Native("wrapped.xml")).c_str()), 0) << name;
  }
  EXPECT_NE(folder.Read("user/default.tbr").find("Tidy ]]]]><![CDATA[> up"), std::string::npos);
}

TEST_F(CmdBarMgrTest, AUserCopyWhoseUpgradeFailsIsSetAsideBeforeAFreshSetIsWritten) {
  const std::string old =
      "<Version>0X00000003</Version><CommandBars><Dtd_Id><![CDATA[default]]></Dtd_Id>"
      "<CommandBar><Name><![CDATA[Mine]]></Name><Controls/></CommandBar></CommandBars>";
  std::filesystem::create_directory(folder.Native("user"));
  folder.Write("user/default.tbr", old);
  FrameBar(u"Standard");
  // The old file is complete, but its version 3 calls for an upgrade, which needs a macro bar that
  // is absent here. Unlike a copy that cannot be parsed, this one brings up a message; after that
  // the course is the same, with the copy set aside and a fresh set in its place.
  ASSERT_TRUE(manager.LoadApplicationBars(kQuenta));
  ASSERT_EQ(ui.shown().size(), 1u);  // the upgrade needs the macro bar
  EXPECT_TRUE(manager.IsSkippingWorkspace());
  EXPECT_EQ(manager.GetApplicationSet().FindBar(u"Mine"), nullptr);
  EXPECT_TRUE(manager.Shutdown(kQuenta));
  int aside = 0;
  // A copy counts when its bytes equal the old ones, so a partly upgraded file would leave the
  // count at 0.
  for (const auto& entry : std::filesystem::directory_iterator(folder.Native("user")))
    if (entry.path().filename().string().rfind("default.tbr.damaged-", 0) == 0)
      aside += folder.Read("user/" + entry.path().filename().string()) == old;
  EXPECT_EQ(aside, 1);
  EXPECT_NE(folder.Read("user/default.tbr").find("Standard"), std::string::npos);
}
