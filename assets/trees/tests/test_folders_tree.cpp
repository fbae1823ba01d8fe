/*
 * Exercises the file-system folder tree on temporary folders that exist on disk. The fixture
 * builds a small home folder and each test then sets its own root, calls the tree's handlers as a
 * window would, and reads the outcome from the tree control, the partner's recorded calls or the
 * profile. Time is simulated: it moves when Tick advances the host, which hands the timers back to
 * the tree. Tests that count partner calls clear the list first, since setting up the root or an
 * earlier step may have added some.
 */
#include "assets/trees/fxfolderstree.h"
#include "assets/trees/fxtreecommands.h"
#include "tree_fixture.h"

namespace fs = std::filesystem;

namespace {

class FoldersTreeTest : public TreeFixture {
protected:
  void SetUp() override {
    TreeFixture::SetUp();
    // "old" and "taken" are siblings so that renaming one to the other collides.
    MakeFolders({"home/Desktop/drafts", "home/docs/old", "home/docs/taken", "home/assets/web"});
    tree.SetPartner(&partner);
    tree.SetProfile(&profile);
    // The window text becomes part of the profile entry's name, "XML Tree Last Path", so it has to
    // be set before a selection is saved or restored.
    tree.SetWindowText(u"XML Tree");
  }
  void Tick(int ms) {
    host.Advance(ms, [&](int id) { tree.OnTimer(id); });
  }

  FXFoldersTree tree{control, space, host};
};

TEST_F(FoldersTreeTest, DesktopPrefixIsUnderstoodOnlyWithTheDesktopRoot) {
  struct Row {
    std::u16string root;
    std::u16string path;
    bool found;
  };
  // An empty root stands for the desktop, where paths match with or without the prefix. Under
  // home/assets the prefixed path of "web" is refused although the same folder is found without
  // it.
  const Row rows[] = {
      {u"", u"Desktop/" + Path("home/Desktop"), true},
      {u"", u"Desktop/" + Path("home/Desktop/drafts"), true},
      {u"", Path("home/docs/old"), true},
      {u"", Path("home/none"), false},
      {Path("home/assets"), u"Desktop/" + Path("home/assets/web"), false},
      {Path("home/assets"), Path("home/assets/web"), true},
      {Path("home/assets"), Path("home/assets"), true},
      {Path("home/assets"), Path("home/docs"), false},
      {Path("home/assets"), u"", false},
  };
  for (const Row& row : rows) {
    tree.SetRootPath(row.root, false);
    // The path is narrowed character by character just for the failure message.
    EXPECT_EQ(tree.SelectPath(row.path), row.found) << std::string(row.path.begin(), row.path.end());
  }
  tree.SetRootPath(u"", false);
  tree.SelectPath(u"Desktop/" + Path("home/Desktop/drafts"));
  // The prefix is accepted as input but is not part of the folder reported back.
  EXPECT_EQ(tree.GetCurrentFolder(), Path("home/Desktop/drafts"));
}

TEST_F(FoldersTreeTest, CurrentFolderIsKeptWithTheDesktopPrefixAndRestored) {
  tree.SetRootPath(u"", false);
  tree.SelectPath(Path("home/Desktop/drafts"));
  tree.SaveSelection();
  EXPECT_EQ(profile.GetString(u"FX Chooser", u"XML Tree Last Path", u""), u"Desktop/" + Path("home/Desktop/drafts"));
  // The second tree has its own control and shares the profile, so the folder it shows can only
  // come from the saved entry.
  FXMemoryTreeControl again;
  FXFoldersTree next(again, space, host);
  next.SetProfile(&profile);
  next.SetWindowText(u"XML Tree");
  // With true the saved selection is restored during this call, which is why the profile and
  // window text are set before it.
  next.SetRootPath(u"", true);
  EXPECT_EQ(next.GetCurrentFolder(), Path("home/Desktop/drafts"));
}

TEST_F(FoldersTreeTest, HeldArrowKeyDelaysThePartnerUntilReleaseAndRest) {
  tree.SetRootPath(Path("home"), false);
  partner.calls.clear();
  const std::vector<FXTreeItem> items = control.GetChildren(control.GetRoot());
  tree.OnArrowKey(true);
  // The key repeats: the selection moves every 40 ms for two seconds.
  for (int step = 0; step < 50; ++step) {
    const FXTreeItem item = items[step % items.size()];
    control.Select(item);
    tree.OnSelectionChanged(item, true);
    Tick(40);
  }
  EXPECT_EQ(partner.calls.size(), 1u);  // browsing started, nothing chosen
  tree.OnArrowKey(false);
  const std::int64_t released = host.now;
  // 250 ms after the release is still within the 300 ms of rest, so no choice is announced yet.
  Tick(250);
  EXPECT_EQ(partner.calls.size(), 1u);
  Tick(1000);
  ASSERT_EQ(partner.calls.size(), 2u);
  // One announcement covers the whole run, and it names the folder selected last.
  EXPECT_EQ(partner.calls[1], u"chosen " + control.GetPath(control.GetSelectedItem()));
  EXPECT_GE(host.now - released, 300);
}

TEST_F(FoldersTreeTest, RenameRefusalsAndSuccess) {
  tree.SetRootPath(Path("home"), false);
  const FXTreeItem docs = At({u"docs"});
  tree.ExpandNode(docs);
  const FXTreeItem old = control.Child(docs, u"old");

  // A taken name: "Cannot Rename", the label reverts, both folders stay.
  partner.calls.clear();
  ASSERT_TRUE(tree.OnBeginLabelEdit(old));
  EXPECT_FALSE(tree.OnEndLabelEdit(old, u"taken"));
  EXPECT_EQ(ui.shown().back().caption, u"Cannot Rename");
  EXPECT_TRUE(fs::is_directory(folder.Native("home/docs/old")) && fs::is_directory(folder.Native("home/docs/taken")));
  // Beginning the edit suspends the partner and ending it resumes it, also when the name is
  // refused.
  EXPECT_EQ(partner.calls, (std::vector<std::u16string>{u"suspend", u"resume"}));
  EXPECT_FALSE(tree.IsRefreshSuspended());

  // The file system refuses (a name too long): the tree is read again and the partner refreshes.
  partner.calls.clear();
  ASSERT_TRUE(tree.OnBeginLabelEdit(old));
  // 300 characters exceed the 255 bytes that common file systems allow for one name, so the
  // failure comes from the rename itself and not from a check for a taken name.
  EXPECT_FALSE(tree.OnEndLabelEdit(old, std::u16string(300, u'n')));
  EXPECT_EQ(partner.calls, (std::vector<std::u16string>{u"suspend", u"refresh", u"resume"}));
  EXPECT_EQ(control.GetText(control.Child(docs, u"old")), u"old");

  // A free name: the item follows and the partner hears of it.
  partner.calls.clear();
  // Looked up anew, since reading the tree again may have replaced the item.
  const FXTreeItem again = control.Child(docs, u"old");
  ASSERT_TRUE(tree.OnBeginLabelEdit(again));
  EXPECT_TRUE(tree.OnEndLabelEdit(again, u"older"));
  EXPECT_EQ(control.GetPath(again), Path("home/docs/older"));
  EXPECT_EQ(partner.calls, (std::vector<std::u16string>{
                               u"suspend", u"renamed " + Path("home/docs/old") + u" " + Path("home/docs/older"),
                               u"resume"}));
  // The root cannot be renamed.
  EXPECT_FALSE(tree.OnBeginLabelEdit(control.GetRoot()));
}

TEST_F(FoldersTreeTest, RefreshWaitsWhileSuspended) {
  tree.SetRootPath(Path("home"), false);
  tree.SuspendRefresh();
  MakeFolders({"home/later"});
  tree.Refresh();
  // The folder exists on disk but the tree must not show it yet; the refresh is only noted as
  // pending.
  EXPECT_EQ(At({u"later"}), kFXNoItem);
  EXPECT_TRUE(tree.IsRefreshPending());
  tree.ResumeRefresh();
  tree.Refresh();
  EXPECT_NE(At({u"later"}), kFXNoItem);
}

TEST_F(FoldersTreeTest, PartnerRequests) {
  tree.SetRootPath(Path("home"), false);
  tree.SelectPath(Path("home/docs"));
  // The partner passes bare names, which are taken relative to the selected folder.
  tree.SelectChild(u"old");
  EXPECT_EQ(tree.GetCurrentFolder(), Path("home/docs/old"));
  tree.SelectPath(Path("home/docs"));
  // The disk is changed first, as ChildRenamed is told of a rename already done and brings the
  // item in line.
  fs::rename(folder.Native("home/docs/old"), folder.Native("home/docs/aged"));
  tree.ChildRenamed(u"old", u"aged");
  EXPECT_EQ(control.ChildTexts(At({u"docs"})), (std::vector<std::u16string>{u"aged", u"taken"}));
  MakeFolders({"home/docs/fresh"});
  tree.ChildCreated(u"fresh");
  // "fresh" lands between the other two, so a new child is put in sorted place, not at the end.
  EXPECT_EQ(control.ChildTexts(At({u"docs"})), (std::vector<std::u16string>{u"aged", u"fresh", u"taken"}));
}

TEST_F(FoldersTreeTest, ContextMenuItemsOnlyWhileTheMenuIsOpenAndNotForTheRoot) {
  tree.SetRootPath(Path("home"), false);
  EXPECT_TRUE(tree.AppendContextMenu().empty());
  tree.OnRightButtonDown(control.GetRoot());
  EXPECT_TRUE(tree.AppendContextMenu().empty());
  tree.OnRightButtonDown(At({u"docs"}));
  // Pressing the right button on an item also selects its folder, so the menu's commands act on
  // it.
  EXPECT_EQ(tree.GetCurrentFolder(), Path("home/docs"));
  const auto items = tree.AppendContextMenu();
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items.front().command, fxcmd::kCut);
  tree.OnMenuClosed();
  EXPECT_TRUE(tree.AppendContextMenu().empty());
}

}  // namespace
