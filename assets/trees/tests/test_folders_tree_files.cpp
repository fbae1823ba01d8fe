// The file operations of the file-system folder tree: the clipboard
// commands, delete into the trash, drops and the drag-over tracking.
#include "asset_tree_fixture.h"
#include "assets/trees/fxfolderstree.h"
#include "assets/trees/fxtreecommands.h"

namespace fs = std::filesystem;

namespace {

// The trash of the tests' user, on the file system of their temporary folders.
void UseTestTrash() {
  // Static, so the folder outlives the test that asked for it and the variable keeps naming an
  // existing place until the program ends.
  static TempFolder data;
  // The home trash lies below XDG_DATA_HOME, so deleted folders stay out of the real user's trash.
  // The 1 replaces a value already set.
  setenv("XDG_DATA_HOME", data.Path().c_str(), 1);
}

// Runs the tree over a small home folder in which "old" holds one file, so that a test can tell a
// moved or copied folder with its contents from an empty one. "target" and "other" serve as
// destinations.
class FoldersTreeFiles : public TreeFixture {
protected:
  void SetUp() override {
    TreeFixture::SetUp();
    // Message boxes are answered with yes unless a test changes the answer, so confirmations let
    // the operation go on.
    pvSetUserInterface(&answers);
    MakeFolders({"home/docs/old", "home/docs/target", "home/other"});
    folder.Write("home/docs/old/file.txt", "x");
    FXSetClipboardPort(&clipboard);
    FXClearClipboard();
    tree.SetPartner(&partner);
    tree.SetRootPath(Path("home"), false);
  }
  void TearDown() override {
    // Cleared while the port is still attached, then detached, because the fake clipboard is a
    // member and goes away with the fixture.
    FXClearClipboard();
    FXSetClipboardPort(nullptr);
    TreeFixture::TearDown();
  }
  // Selects in the control and then tells the tree, the two steps a click would cause. The folder
  // has to be one the tree can find.
  FXTreeItem Select(const std::string& name) {
    const FXTreeItem item = tree.FindItem(Path(name));
    control.Select(item);
    tree.OnSelectionChanged(item, false);
    return item;
  }
  void Tick(int ms) {
    host.Advance(ms, [&](int id) { tree.OnTimer(id); });
  }

  AnsweringTreeUi answers;
  FakeTransferData clipboard;
  // Declared after the clipboard and the answers, so it is destroyed before them.
  FXFoldersTree tree{control, space, host};
};

TEST_F(FoldersTreeFiles, CommandStates) {
  struct Row {
    const char* selection;  // null: the root
    bool recorded;
    // No value means the command is not the tree's, false that it is the tree's but disabled, true
    // that it is enabled.
    std::optional<bool> cut, copy, paste, del;
  };
  const Row rows[] = {
      {nullptr, false, false, true, false, false},        // the root: Copy only
      {"home/docs", false, true, true, false, true},       // Paste needs a recorded command
      {"home/docs", true, true, true, true, true},
  };
  for (const Row& row : rows) {
    FXClearClipboard();
    // The files are set on the fake directly, which records no command. The second row thus shows
    // that files alone do not enable Paste, and the third that a recorded command does.
    clipboard.SetFiles({Path("home/other")});  // files on the clipboard by another program
    if (row.recorded) FXSetClipboardCommand(kFXCopyCommand);
    if (row.selection) Select(row.selection);
    else Select("home");
    EXPECT_EQ(tree.UpdateCommand(fxcmd::kCut), row.cut) << (row.selection ? row.selection : "root");
    EXPECT_EQ(tree.UpdateCommand(fxcmd::kCopy), row.copy);
    EXPECT_EQ(tree.UpdateCommand(fxcmd::kPaste), row.paste);
    EXPECT_EQ(tree.UpdateCommand(fxcmd::kDelete), row.del);
  }
  // Other commands are not the tree's, also during a label edit.
  EXPECT_EQ(tree.UpdateCommand(20833), std::nullopt);
  EXPECT_FALSE(tree.OnCommand(20833));
  // Without the focus the commands go on to the other panes; during a label edit they are the edit's.
  control.focus = false;
  EXPECT_EQ(tree.UpdateCommand(fxcmd::kCut), std::nullopt);
  EXPECT_FALSE(tree.OnCommand(fxcmd::kCopy));
  // The focus is still off here, so it is the label edit alone that makes the tree claim Paste.
  control.editing = control.GetSelectedItem();
  EXPECT_EQ(tree.UpdateCommand(fxcmd::kPaste), std::optional<bool>(true));
  EXPECT_EQ(tree.UpdateCommand(20833), std::nullopt);
  control.editing = kFXNoItem;
}

TEST_F(FoldersTreeFiles, CutAndPasteMoveTheFolder) {
  Select("home/docs/old");
  EXPECT_TRUE(tree.OnCommand(fxcmd::kCut));
  EXPECT_EQ(FXGetClipboardCommand(), kFXCutCommand);
  // After the cut the clipboard holds the path and the kind of command; the paste below needs
  // both, the second to choose between moving and copying.
  EXPECT_EQ(FXGetClipboardFiles(), std::vector<std::u16string>{Path("home/docs/old")});
  Select("home/other");
  // Cleared so that the single refresh expected below is the paste's own.
  partner.calls.clear();
  EXPECT_TRUE(tree.OnCommand(fxcmd::kPaste));
  EXPECT_TRUE(fs::exists(folder.Native("home/other/old/file.txt")));
  EXPECT_FALSE(fs::exists(folder.Native("home/docs/old")));
  EXPECT_EQ(FXGetClipboardCommand(), 0);  // a cut is used up
  EXPECT_EQ(partner.calls, std::vector<std::u16string>{u"refresh"});
  // Copy, then paste twice: the second finds the name taken and is told.
  Select("home/other/old");
  tree.OnCommand(fxcmd::kCopy);
  Select("home/docs");
  tree.OnCommand(fxcmd::kPaste);
  EXPECT_TRUE(fs::exists(folder.Native("home/docs/old/file.txt")));
  EXPECT_TRUE(fs::exists(folder.Native("home/other/old/file.txt")));
  // Earlier boxes are dropped so that the one counted belongs to the second paste. That paste can
  // run at all because a copy, unlike a cut, stays recorded.
  answers.clear();
  tree.OnCommand(fxcmd::kPaste);
  EXPECT_EQ(answers.shown().size(), 1u);
}

TEST_F(FoldersTreeFiles, DeleteMovesToTheTrashAfterTheQuestion) {
  // Has to come before the delete, which would otherwise use the trash of whoever runs the tests.
  UseTestTrash();
  const FXTreeItem old = Select("home/docs/old");
  // Recorded to show that deleting clears it: the check below expects 0.
  FXSetClipboardCommand(kFXCopyCommand);
  partner.calls.clear();
  EXPECT_TRUE(tree.OnCommand(fxcmd::kDelete));
  ASSERT_FALSE(answers.shown().empty());
  EXPECT_EQ(answers.shown().front().text, u"Move \"old\" to the trash?");
  EXPECT_FALSE(fs::exists(folder.Native("home/docs/old")));
  EXPECT_EQ(FXGetClipboardCommand(), 0);
  EXPECT_EQ(tree.FindItem(Path("home/docs/old")), kFXNoItem);
  // The deleted item must not stay selected, as later commands act on the selection.
  EXPECT_NE(control.GetSelectedItem(), old);
  // The root is never deleted.
  Select("home");
  // With the list empty, a question asked for the root would show up in the check below.
  answers.clear();
  tree.OnCommand(fxcmd::kDelete);
  EXPECT_TRUE(answers.shown().empty());
  EXPECT_TRUE(fs::exists(folder.Native("home")));
}

TEST_F(FoldersTreeFiles, DropsCopyWithCtrlAndMoveWithout) {
  FakeTransferData files;
  files.SetFiles({Path("home/docs/old")});
  const FXTreeItem target = tree.FindItem(Path("home/docs/target"));
  // The flag is the Ctrl key. The numbers are the pointer's height and the height of the view: 50
  // of 100 is the middle, away from the scrolling edges.
  EXPECT_EQ(tree.TrackDragOver(files, true, target, 50, 100), FXDropEffect::kCopy);
  EXPECT_EQ(tree.TrackDragOver(files, false, target, 50, 100), FXDropEffect::kMove);
  EXPECT_EQ(tree.GetDropHighlight(), target);
  // Without an item under the pointer there is no folder to drop into.
  EXPECT_EQ(tree.TrackDragOver(files, false, kFXNoItem, 50, 100), FXDropEffect::kNone);
  FakeTransferData remote;
  remote.values[FXClipboardFormat::kFtpFiles] = u"ftp://127.0.0.1/a.txt\r\n";
  // The target is the one accepted above, so it is the kind of data, remote files, that is
  // refused.
  EXPECT_EQ(tree.TrackDragOver(remote, false, target, 50, 100), FXDropEffect::kNone);

  EXPECT_TRUE(tree.DropData(files, FXDropEffect::kCopy, target));
  EXPECT_TRUE(fs::exists(folder.Native("home/docs/target/old/file.txt")));
  // The source must survive the copy, and the move below then uses it again.
  EXPECT_TRUE(fs::exists(folder.Native("home/docs/old")));
  files.SetFiles({Path("home/docs/old")});
  EXPECT_TRUE(tree.DropData(files, FXDropEffect::kMove, tree.FindItem(Path("home/other"))));
  EXPECT_TRUE(fs::exists(folder.Native("home/other/old/file.txt")));
  EXPECT_FALSE(fs::exists(folder.Native("home/docs/old")));
  EXPECT_EQ(tree.GetDropHighlight(), kFXNoItem);
}

TEST_F(FoldersTreeFiles, DragOverScrollsAndExpands) {
  FakeTransferData files;
  files.SetFiles({Path("home/other")});
  const FXTreeItem docs = tree.FindItem(Path("home/docs"));
  // Collapsed first, since the hover timer is there to open a closed folder.
  control.Collapse(docs);
  // 5 of 200 lies at the top edge and starts scrolling up, 195 at the bottom edge reverses it, and
  // 100 stops both. The hover timer runs beside them while the pointer stays on the same item.
  tree.TrackDragOver(files, false, docs, 5, 200);
  EXPECT_TRUE(host.Running(fxtimer::kScrollUp));
  EXPECT_TRUE(host.Running(fxtimer::kExpandOnHover));
  tree.TrackDragOver(files, false, docs, 195, 200);
  EXPECT_FALSE(host.Running(fxtimer::kScrollUp));
  EXPECT_TRUE(host.Running(fxtimer::kScrollDown));
  tree.TrackDragOver(files, false, docs, 100, 200);
  EXPECT_FALSE(host.Running(fxtimer::kScrollDown));
  // Advancing by exactly the hover delay has to be enough to open the folder, and the timer then
  // stops by itself.
  Tick(fxtimer::kExpandOnHoverMs);
  EXPECT_TRUE(control.IsExpanded(docs));
  EXPECT_FALSE(host.Running(fxtimer::kExpandOnHover));
  tree.TrackDragOver(files, false, docs, 5, 200);
  // Scrolling is started again just before, so this shows that ending the drag stops a running
  // timer and removes the highlight.
  tree.EndDragTracking();
  EXPECT_FALSE(host.Running(fxtimer::kScrollUp));
  EXPECT_EQ(tree.GetDropHighlight(), kFXNoItem);
}

TEST_F(FoldersTreeFiles, ADragOutThatEndsAsAMoveClearsTheClipboard) {
  bool canCopy = false, canMove = false;
  // The root gives an empty list, meaning that no drag starts from it.
  EXPECT_TRUE(tree.BeginFolderDrag(control.GetRoot(), &canCopy, &canMove).empty());
  const FXTreeItem old = tree.FindItem(Path("home/docs/old"));
  const std::vector<std::u16string> dragged = tree.BeginFolderDrag(old, &canCopy, &canMove);
  EXPECT_EQ(dragged, std::vector<std::u16string>{Path("home/docs/old")});
  EXPECT_TRUE(canCopy && canMove);
  FXSetClipboardCommand(kFXCopyCommand);
  // After a copy the source is still in place, so a recorded command stays valid.
  tree.EndFolderDrag(FXDropEffect::kCopy);
  EXPECT_EQ(FXGetClipboardCommand(), kFXCopyCommand);
  partner.calls.clear();
  // After a move the dragged folder has left its place, so the recorded command is dropped and the
  // partner reads its contents again.
  tree.EndFolderDrag(FXDropEffect::kMove);
  EXPECT_EQ(FXGetClipboardCommand(), 0);
  EXPECT_EQ(partner.calls, std::vector<std::u16string>{u"refresh"});
}

}  // namespace
