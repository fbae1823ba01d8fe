/*
 * Takes a started manager through loading, saving and closing a workspace and checks which set is
 * shown, which sets stay open and what reaches the user's folder. Each of the three states begins
 * with a call taking true and ends with one taking false; a load and a close hold back switches of
 * document type in between. A listening frame supplies the bar windows and notes the sets it is
 * told to drop. The last test uses a manager of its own and checks the item added to the Help
 * menu.
 */
#include "cmdbars/pvcmdbarmgr.h"

#include "base/tests/temp_folder.h"
#include "cmdbars/pvbarsetnames.h"
#include "engine/settings/pvcustomizationfiles.h"
#include "engine/settings/pvstartupsettings.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvmsgbox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

constexpr int kWorkspaceProduct = 20;

class WorkspaceBarWindow : public PVCmdBarWindow {
public:
  void ShowBar(bool show) override { shown = show; }
  bool IsBarShown() const override { return shown; }
  bool shown = false;
};

// The frame: a window for every bar without one; the sets it was told to drop.
class WorkspaceFrame : public PVCmdBarSetListener {
public:
  // Bars that have a window are passed over, so repeated calls are harmless; created counts the
  // calls and not the windows. The frame owns the windows, and since the vector holds pointers its
  // growth does not move the windows that bars refer to.
  void CreateBarWindows(PVCmdBars& set) override {
    ++created;
    for (const auto& [name, bar] : set.Bars()) {
      if (bar->GetWindow()) continue;
      windows.push_back(std::make_unique<WorkspaceBarWindow>());
      bar->AttachWindow(windows.back().get());
    }
  }
  void OnBarSetShown(PVCmdBars&) override {}
  // Keeps the address for comparison; the set may be gone soon after, so the pointer must not be
  // followed later.
  void DropBarWindows(PVCmdBars& set) override { dropped.push_back(&set); }
  std::vector<std::unique_ptr<WorkspaceBarWindow>> windows;
  std::vector<PVCmdBars*> dropped;
  int created = 0;
};

// A started manager with the program's toolbar and the user's folder; each
// document type's file brings a bar of its own.
class CmdBarWorkspaceTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::filesystem::create_directory(folder.Native("rules"));
    pvSettings() = PVStartupSettings();
    pvSettings().tbr_path = folder.Wide("rules");
    pvSettings().rules_path = folder.Wide("rules");
    pvSetPerUserFolder(folder.Wide("user"));
    pvSetUserInterface(&ui);
    manager.AddListener(&frame);
    manager.GetBuiltInSet().AddBar(u"Standard", true).Controls().AddControl(PVCBControl::kButton, 57600)->SetUid(57600);
    frame.CreateBarWindows(manager.GetBuiltInSet());
    manager.SetProductCode(kWorkspaceProduct);
    manager.LoadApplicationBars(kWorkspaceProduct);
    manager.FinishStartup();
  }
  void TearDown() override {
    pvSetUserInterface(nullptr);
    pvSetPerUserFolder({});
    pvSettings() = PVStartupSettings();
  }
  TempFolder folder;
  const std::u16string book = folder.Wide("dtds/book.dtd");
  const std::u16string article = folder.Wide("dtds/article.dtd");
  PVHeadlessUserInterface ui{false};
  WorkspaceFrame frame;
  // Declared last and so destroyed first, while the frame and the windows its bars point to still
  // exist.
  PVCmdBarMgr manager;
};

}  // namespace

TEST_F(CmdBarWorkspaceTest, ALoadOpensEachRestoredTypesSetAndEndsShowingTheActiveDocuments) {
  manager.SwitchToDocType(article);
  // Starting a load hides article's set but keeps it open, which is why opening article during the
  // load returns that same set.
  manager.SetWorkspaceLoading(true);
  EXPECT_EQ(manager.GetActiveSet(), nullptr);
  EXPECT_TRUE(manager.IsWorkspaceLoading());
  // Document-type changes wait for the end of the load.
  manager.SwitchToDocType(book);
  EXPECT_EQ(manager.FindDocTypeSet(book), nullptr);

  PVCmdBars* opened = manager.OpenSetForDocument(book);
  ASSERT_NE(opened, nullptr);
  EXPECT_TRUE(opened->IsNew());  // its file was never written
  EXPECT_EQ(manager.OpenSetForDocument(book), opened);
  EXPECT_EQ(manager.OpenSetForDocument(std::nullopt), nullptr);
  EXPECT_EQ(manager.OpenSetForDocument(article), manager.FindDocTypeSet(article));
  manager.ChoosePendingSet(article);
  manager.ChoosePendingSet(book);  // the last one decides
  // The sets of article and book are open, so book replaced article. This third path has no open
  // set and leaves book chosen, which the end of the load then shows.
  manager.ChoosePendingSet(folder.Wide("dtds/never.dtd"));
  manager.PrepareDocTypeSets();
  EXPECT_NE(opened->FindBar(u"Standard"), nullptr);  // joined with the application set
  const int created = frame.created;
  manager.CreateWorkspaceBars();
  EXPECT_EQ(frame.created, created + 2);  // the application set's and the new one's
  EXPECT_TRUE(opened->HasWindows());
  manager.SetWorkspaceLoading(false);
  EXPECT_EQ(manager.GetActiveSet(), opened);
  EXPECT_FALSE(manager.IsWorkspaceLoading());
  EXPECT_EQ(manager.OpenSetForDocument(book), nullptr);  // outside a load

  // Without a restored document the application set is shown.
  manager.SetWorkspaceLoading(true);
  manager.ChoosePendingSet(std::nullopt);
  manager.SetWorkspaceLoading(false);
  EXPECT_EQ(manager.GetActiveSet(), &manager.GetApplicationSet());
}

TEST_F(CmdBarWorkspaceTest, AnUnreadableSetFileEndsTheLoadSayingWhichFile) {
  std::filesystem::create_directory(folder.Native("user"));
  folder.Write("user/book.tbr", "<Version>");
  manager.SetWorkspaceLoading(true);
  try {
    // During a load a damaged file is not replaced by a fresh set as at start-up: the call shows
    // one message and throws, with the path in the exception, and no half-read set stays open.
    manager.OpenSetForDocument(book);
    FAIL() << "the load went on";
  } catch (const PVWorkspaceBarsFailure& failure) {
    EXPECT_EQ(failure.path, folder.Wide("user/book.tbr"));
  }
  ASSERT_EQ(ui.shown().size(), 1u);
  EXPECT_EQ(ui.shown().front().text, u"The toolbar file \"" + folder.Wide("user/book.tbr") +
                                         u"\" is either corrupt or missing!  Unable to open workspace");
  EXPECT_EQ(manager.FindDocTypeSet(book), nullptr);
  // The exception does not end the load; the caller still has to do so before the application set
  // is shown again.
  manager.SetWorkspaceLoading(false);
  manager.CloseDocTypeSets(false);
  EXPECT_EQ(manager.GetActiveSet(), &manager.GetApplicationSet());
}

TEST_F(CmdBarWorkspaceTest, ASaveHidesTheSetsWritesTheDocumentTypesAndShowsTheSetAgain) {
  manager.SwitchToDocType(book);
  PVCmdBars* shown = manager.GetActiveSet();
  // The new bar marks the set modified; without a change the save would have nothing to write.
  shown->AddBar(u"Book bar", false).SetVisible(true);
  EXPECT_TRUE(manager.SetWorkspaceSaving(true));
  EXPECT_EQ(manager.GetActiveSet(), nullptr);
  EXPECT_TRUE(manager.SetWorkspaceSaving(true));  // the same flag again does nothing
  EXPECT_TRUE(manager.SetWorkspaceSaving(false));
  // The pointer taken before the save is still good: a save hides the sets but does not drop them,
  // unlike a close.
  EXPECT_EQ(manager.GetActiveSet(), shown);
  EXPECT_FALSE(shown->IsModified());
  EXPECT_NE(folder.Read("user/book.tbr").find("Book bar"), std::string::npos);

  // A set that cannot be written says so once.
  pvSetPerUserFolder({});
  // With no per-user folder there is nowhere to write, so the save fails; the set is shown again
  // all the same.
  shown->MarkModified();
  manager.SetWorkspaceSaving(true);
  EXPECT_FALSE(manager.SetWorkspaceSaving(false));
  EXPECT_EQ(manager.GetActiveSet(), shown);
  ASSERT_FALSE(ui.shown().empty());
  EXPECT_EQ(ui.shown().back().text, u"Save Workspace operation encountered error(s) writing TBR data!");
}

TEST_F(CmdBarWorkspaceTest, ClosingTheWorkspaceSavesAndDropsTheDocumentTypesSets) {
  manager.SwitchToDocType(book);
  PVCmdBars* bookSet = manager.GetActiveSet();
  bookSet->AddBar(u"Book bar", false).SetVisible(true);
  // The document types' buttons are numbered from 4000. The close drops their sets and restarts
  // that range, so the first id asked for afterwards is 4000 again and not 4001.
  EXPECT_EQ(manager.AllocateButtonId(false), 4000);
  EXPECT_EQ(manager.SetKeyOf(*bookSet), book);
  EXPECT_EQ(manager.SetKeyOf(manager.GetApplicationSet()), u"default");

  manager.SetWorkspaceClosing(true);
  EXPECT_EQ(manager.GetActiveSet(), &manager.GetApplicationSet());
  EXPECT_EQ(manager.FindDocTypeSet(book), nullptr);
  EXPECT_EQ(frame.dropped, std::vector<PVCmdBars*>{bookSet});
  EXPECT_NE(folder.Read("user/book.tbr").find("Book bar"), std::string::npos);
  // Switches wait until the close ends.
  manager.SwitchToDocType(book);
  EXPECT_EQ(manager.FindDocTypeSet(book), nullptr);
  manager.SetWorkspaceClosing(false);

  // The set comes back from its file, and the document types' ids start again.
  manager.SwitchToDocType(book);
  ASSERT_NE(manager.FindDocTypeSet(book), nullptr);
  EXPECT_NE(manager.FindDocTypeSet(book)->FindBar(u"Book bar"), nullptr);
  EXPECT_EQ(manager.AllocateButtonId(false), 4000);

  // Dropping the shown set shows the application set first.
  manager.CloseDocTypeSets(false);
  EXPECT_EQ(manager.GetActiveSet(), &manager.GetApplicationSet());
}

TEST(CmdBarAgentItem, TheAgentOfVersionOneZeroHasItsAboutItemAtTheEndOfHelp) {
  PVCmdBarMgr manager;
  // False means there is no place for the item, whereas a version that calls for no item still
  // gives true.
  EXPECT_FALSE(manager.AddAgentItem(u"1.0"));  // no menu bar yet
  PVCBControls& menus = manager.GetBuiltInSet().AddBar(PVCmdBar::kMenuBarName, true).Controls();
  EXPECT_FALSE(manager.AddAgentItem(u"1.0"));  // nor menus
  for (const char16_t* caption : {u"&File", u"&Help"}) {
    PVCBControl& menu = *menus.AddPopup(PVCBControl::kPopupMenu, 0);
    menu.SetCaption(PVCBText::Of(caption));
    menu.GetChildren().AddPopup(PVCBControl::kMenuItem, 57664);
  }
  PVCBControls& help = menus.Item(2)->GetChildren();
  for (const char16_t* other : {u"2.0", u"1.1", u"one"}) {
    EXPECT_TRUE(manager.AddAgentItem(other));
    EXPECT_EQ(help.Count(), 1);
  }
  // The leading 1.0 decides and the text after it does not matter; 2.0, 1.1 and a word added
  // nothing above. Help goes from one item to two, and items are counted from 1, so the new one is
  // Item(2).
  ASSERT_TRUE(manager.AddAgentItem(u"1.0 (build 7)"));
  ASSERT_EQ(help.Count(), 2);
  const PVCBControl& item = *help.Item(2);
  EXPECT_EQ(item.GetId(), 30049);
  EXPECT_EQ(item.GetCaption().Text(), u"About QNCorvane A&gent...");
  EXPECT_TRUE(item.GetBeginGroup());
  EXPECT_TRUE(item.IsBuiltIn());
  // The item gets a uid although this manager has no active set.
  EXPECT_NE(item.GetUid(), 0u);
  EXPECT_EQ(menus.Item(1)->GetChildren().Count(), 1);
  EXPECT_EQ(manager.GetActiveSet(), nullptr);
}
