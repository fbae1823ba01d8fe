#include "assets/pvfxclipboard.h"
#include "assets/trees/fxshelltree.h"
#include "assets/trees/fxtreecommands.h"
#include "tree_fixture.h"

#include <gio/gio.h>

#include <chrono>

namespace fs = std::filesystem;

namespace {

class ShellTreeTest : public TreeFixture {
protected:
  // Partner and profile are set before the root path. The calls are cleared last, so whatever
  // setting the root reports does not count in a test.
  void SetUp() override {
    TreeFixture::SetUp();
    MakeFolders({"home/Desktop", "home/docs/old", "home/docs/new", "home/music", "home/.config/app"});
    tree.SetPartner(&partner);
    tree.SetProfile(&profile);
    tree.SetRootPath(u"", false);
    partner.calls.clear();
  }
  // Looks the item up by its texts at each call, so Home must have been read already, and after a
  // rename of docs it finds nothing.
  FXTreeItem Docs() { return At({u"Home", u"docs"}); }
  // Selecting in the control does not inform the tree by itself here; the second call does. Its
  // false means the change did not come from the keyboard, so the keyboard delay stays out of it.
  void Choose(FXTreeItem item) {
    control.Select(item);
    tree.OnSelectionChanged(item, false);
  }

  // Built after the inherited control, space and host it refers to, and destroyed before them.
  FXShellTree tree{control, space, host};
};

TEST_F(ShellTreeTest, RootHoldsTheEntriesAndFoldersReadAtFirstExpansion) {
  EXPECT_EQ(control.GetText(control.GetRoot()), u"Desktop");
  EXPECT_EQ(control.ChildTexts(control.GetRoot()), (std::vector<std::u16string>{u"Home", u"Desktop", u"File System"}));
  const FXTreeItem home = At({u"Home"});
  // The flag alone gives Home its expand button; its children are still unread.
  EXPECT_TRUE(control.HasChildrenFlag(home));
  EXPECT_TRUE(control.GetChildren(home).empty());
  tree.ExpandNode(home);
  EXPECT_EQ(control.ChildTexts(home), (std::vector<std::u16string>{u".config", u"Desktop", u"docs", u"music"}));
  EXPECT_FALSE(control.HasChildrenFlag(At({u"Home", u"music"})));
  // Home has been read but docs has not, so FindItem must read docs on the way down to old.
  const FXTreeItem old = tree.FindItem(Path("home/docs/old"));
  EXPECT_EQ(old, At({u"Home", u"docs", u"old"}));
  EXPECT_NE(old, kFXNoItem);
  EXPECT_EQ(tree.FindItem(Path("home/none")), kFXNoItem);
}

// One long sequence on one tree: later steps rely on earlier ones, such as the link made in docs,
// which shows up again in its list of children.
TEST_F(ShellTreeTest, EdgeCases) {
  // Renaming the root is refused.
  EXPECT_FALSE(tree.OnBeginLabelEdit(control.GetRoot()));
  EXPECT_FALSE(tree.OnBeginLabelEdit(At({u"Home"})));  // an entry of the root keeps its name

  // A right-click on no item keeps the selection and shows its menu.
  tree.FindItem(Path("home/docs"));
  Choose(Docs());
  partner.calls.clear();
  EXPECT_EQ(tree.OnRightButtonDown(kFXNoItem), Docs());
  EXPECT_FALSE(tree.GetContextMenu().empty());
  tree.OnContextMenuClosed();
  EXPECT_EQ(control.GetSelectedItem(), Docs());
  // A right-click on another item selects it for its menu only; the partner hears nothing.
  const FXTreeItem music = At({u"Home", u"music"});
  EXPECT_EQ(tree.OnRightButtonDown(music), music);
  // Passes on by hand the notice that the menu's temporary selection causes. The tree has to
  // swallow it, and closing the menu brings docs back.
  tree.OnSelectionChanged(music, false);
  tree.OnContextMenuClosed();
  EXPECT_EQ(control.GetSelectedItem(), Docs());
  EXPECT_TRUE(partner.calls.empty());

  // Shift with Cut moves to the trash after the question.
  Choose(music);
  // The tree asks the host for the Shift state during the command, so it is set just around the
  // call.
  host.shift = true;
  EXPECT_TRUE(tree.OnCommand(fxcmd::kCut));
  host.shift = false;
  EXPECT_FALSE(fs::exists(folder.Native("home/music")));
  ASSERT_FALSE(ui.shown().empty());
  EXPECT_EQ(ui.shown().back().caption, u"Delete");
  EXPECT_EQ(At({u"Home", u"music"}), kFXNoItem);

  // A drop with the right button asks what to do; a link is made when chosen.
  tree.OnDragEnter(true);
  EXPECT_TRUE(tree.OnDragOver(Docs(), 100, 400));
  EXPECT_TRUE(tree.DropNeedsMenu());
  // One path is dropped and 1 comes back. The link takes the source's name inside docs.
  EXPECT_EQ(tree.OnDrop(Docs(), {Path("home/.config")}, FXDropAction::kLink), 1);
  EXPECT_TRUE(fs::is_symlink(folder.Native("home/docs/.config")));

  // Collapsed and refreshed: the children go, the next expansion reads afresh.
  control.Collapse(Docs());
  tree.Refresh();
  EXPECT_TRUE(control.GetChildren(Docs()).empty());
  EXPECT_FALSE(control.WasExpandedOnce(Docs()));
  MakeFolders({"home/docs/later"});
  tree.ExpandNode(Docs());
  // The link to .config is listed like a folder, and later is found because the refresh had
  // discarded the old reading.
  EXPECT_EQ(control.ChildTexts(Docs()), (std::vector<std::u16string>{u".config", u"later", u"new", u"old"}));

  // A folder emptied outside loses its expand button at the next refresh.
  MakeFolders({"home/docs/old/inner"});
  tree.Refresh();
  EXPECT_TRUE(control.HasChildrenFlag(At({u"Home", u"docs", u"old"})));
  // Removed directly on disk, so the tree can learn of it only through the refresh that follows.
  fs::remove(folder.Native("home/docs/old/inner"));
  tree.Refresh();
  EXPECT_FALSE(control.HasChildrenFlag(At({u"Home", u"docs", u"old"})));
}

// Home has four children, so the loop makes four selections 100 ms apart. After those 400 ms only
// the first, .config, is reported, as browsing. The next 1000 ms bring one chosen call for the
// last, music; Desktop and docs are never reported.
TEST_F(ShellTreeTest, ArrowKeyBurstTellsThePartnerOnceEarlyAndOnceLate) {
  tree.ExpandNode(At({u"Home"}));
  const std::vector<FXTreeItem> items = control.GetChildren(At({u"Home"}));
  for (FXTreeItem item : items) {
    control.Select(item);
    tree.OnSelectionChanged(item, true);
    host.Advance(100, [&](int id) { tree.OnTimer(id); });
  }
  EXPECT_EQ(partner.calls, (std::vector<std::u16string>{u"browsing " + Path("home/.config")}));
  host.Advance(1000, [&](int id) { tree.OnTimer(id); });
  EXPECT_EQ(partner.calls, (std::vector<std::u16string>{u"browsing " + Path("home/.config"),
                                                        u"chosen " + Path("home/music")}));
  EXPECT_FALSE(host.Running(fxtimer::kKeyboardDelay));
}

TEST_F(ShellTreeTest, CommandsAndTheirStates) {
  tree.FindItem(Path("home/docs"));
  Choose(Docs());
  // The answer has three states: true is enabled, false is disabled, and no value means the tree
  // does not have the focus and gives no answer.
  EXPECT_EQ(tree.UpdateCommand(fxcmd::kRename), std::optional<bool>(true));
  EXPECT_EQ(tree.UpdateCommand(fxcmd::kUpOneLevel), std::optional<bool>(true));
  control.focus = false;
  EXPECT_EQ(tree.UpdateCommand(fxcmd::kCopy), std::nullopt);  // left to the other panes
  control.focus = true;
  Choose(control.GetRoot());
  EXPECT_EQ(tree.UpdateCommand(fxcmd::kDelete), std::optional<bool>(false));
  EXPECT_EQ(tree.UpdateCommand(fxcmd::kUpOneLevel), std::optional<bool>(false));
  Choose(Docs());
  EXPECT_TRUE(tree.OnCommand(fxcmd::kUpOneLevel));
  EXPECT_EQ(control.GetSelectedItem(), At({u"Home"}));
  EXPECT_FALSE(tree.OnCommand(fxcmd::kRefresh));  // never consumed
}

TEST_F(ShellTreeTest, RenameKeepsTheItemAndItsChildrenInStep) {
  // Reads docs down to old, so that the rename has a child item whose path must follow its
  // parent's.
  tree.FindItem(Path("home/docs/old"));
  partner.calls.clear();
  EXPECT_TRUE(tree.OnBeginLabelEdit(Docs()));
  // No text stands for a cancelled edit, which is refused without renaming.
  EXPECT_FALSE(tree.OnEndLabelEdit(Docs(), std::nullopt));
  EXPECT_FALSE(tree.OnEndLabelEdit(Docs(), u"music"));  // taken
  EXPECT_FALSE(tree.OnEndLabelEdit(Docs(), u".."));
  EXPECT_EQ(ui.shown().back().caption, u"Rename Error");
  EXPECT_TRUE(fs::is_directory(folder.Native("home/docs")));
  EXPECT_TRUE(tree.OnEndLabelEdit(Docs(), u"papers"));
  EXPECT_TRUE(fs::is_directory(folder.Native("home/papers/old")));
  const FXTreeItem papers = At({u"Home", u"papers"});
  EXPECT_EQ(control.GetPath(papers), Path("home/papers"));
  EXPECT_EQ(control.GetPath(control.Child(papers, u"old")), Path("home/papers/old"));
  // Exactly one call, so the cancelled and refused edits before it told the partner nothing.
  EXPECT_EQ(partner.calls, (std::vector<std::u16string>{u"chosen " + Path("home/papers")}));
}

TEST_F(ShellTreeTest, BrowseToAbsoluteRelativeAndParent) {
  EXPECT_TRUE(tree.BrowseTo(Path("home/docs"), 0));
  // Relative paths start at the selected folder: old below home/docs gives home/docs/old.
  EXPECT_TRUE(tree.BrowseTo(u"old", FXShellTree::kBrowseRelative));
  EXPECT_EQ(control.GetPath(control.GetSelectedItem()), Path("home/docs/old"));
  EXPECT_TRUE(tree.BrowseTo(u"", FXShellTree::kBrowseParent));
  EXPECT_EQ(control.GetSelectedItem(), Docs());
  // A folder made since the selection was read is found after its refresh.
  MakeFolders({"home/docs/since"});
  EXPECT_TRUE(tree.BrowseTo(u"since", FXShellTree::kBrowseRelative));
  EXPECT_FALSE(tree.BrowseTo(Path("home/none"), 0));
  // The failed browse just before leaves the last successful one as the latest call.
  EXPECT_EQ(partner.calls.back(), u"chosen " + Path("home/docs/since"));
}

TEST_F(ShellTreeTest, CutAndCopyPutTheFolderOnTheClipboard) {
  tree.FindItem(Path("home/docs"));
  Choose(Docs());
  tree.OnCommand(fxcmd::kCopy);
  EXPECT_EQ(FXGetClipboardCommand(), kFXCopyCommand);
  // The second command replaces the recorded Copy by Cut.
  tree.OnCommand(fxcmd::kCut);
  EXPECT_EQ(FXGetClipboardCommand(), kFXCutCommand);
}

TEST_F(ShellTreeTest, SelectionComesBackAtTheNextStart) {
  tree.FindItem(Path("home/docs/new"));
  Choose(At({u"Home", u"docs", u"new"}));
  tree.SaveSelection();
  // A second tree with an empty control of its own plays the next start. The profile must be set
  // before the root path, because the true passed there asks for the saved selection. The restore
  // also has to read the folders down to it, as nothing was expanded here.
  FXMemoryTreeControl again;
  FXShellTree next(again, space, host);
  next.SetProfile(&profile);
  next.SetRootPath(u"", true);
  EXPECT_EQ(again.GetPath(again.GetSelectedItem()), Path("home/docs/new"));
}

TEST_F(ShellTreeTest, AFolderMadeOutsideAppearsAfterTheMonitorAndTheTimer) {
  tree.FindItem(Path("home/docs/old"));
  EXPECT_GE(tree.GetMonitor().GetWatchedCount(), 2u);
  MakeFolders({"home/docs/outside"});
  // The change notice comes from the GLib main loop in real time, so the loop is turned without
  // blocking until the refresh timer runs, for 20 seconds at most. The timer itself follows the
  // host's clock and fires only through Advance.
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!host.Running(fxtimer::kChangeRefresh) && std::chrono::steady_clock::now() < limit)
    g_main_context_iteration(nullptr, FALSE);
  ASSERT_TRUE(host.Running(fxtimer::kChangeRefresh));
  host.Advance(fxtimer::kChangeRefreshMs, [&](int id) { tree.OnTimer(id); });
  EXPECT_NE(At({u"Home", u"docs", u"outside"}), kFXNoItem);
  EXPECT_FALSE(host.Running(fxtimer::kChangeRefresh));
}

}  // namespace
