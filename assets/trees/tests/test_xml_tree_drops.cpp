// Paste and drops into an asset folder: files and texts become items.
#include "asset_tree_fixture.h"
#include "assets/pvfxfolders.h"
#include "assets/trees/fxtreecommands.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace {

class XmlTreeDrops : public AssetTreeFixture {
protected:
  void SetUp() override {
    AssetTreeFixture::SetUp();
    MakeAssetFolder("assets/pics");
    MakeAssetFolder("assets/notes", kAnyItems);
    MakeFolders({"outside/dir"});
    folder.Write("outside/a.png", "a");
    folder.Write("outside/b.png", "b");
    folder.Write("assets/pics/a.png", "taken");
  }
  int ItemCount(const std::string& name) {
    const std::string items = folder.Read(name + "/fxitems.xml");
    int count = 0;
    for (std::size_t at = 0; (at = items.find("<Filename SRC=", at)) != std::string::npos; ++at) ++count;
    return count - 1;  // the template's own
  }
  bool HasItem(const std::string& name, const std::string& file) {
    return folder.Read(name + "/fxitems.xml").find("SRC=\"" + file + "\"") != std::string::npos;
  }
};

TEST_F(XmlTreeDrops, PasteCopiesOrMovesByTheRecordedCommand) {
  struct Row {
    int command;           // 0: another program put the files there
    std::optional<bool> cutByOther;
    bool moved;
  };
  const Row rows[] = {
      {0, std::nullopt, false},  // another program's files are copied
      {0, false, false},
      {0, true, true},           // ... unless it cut them
      {kFXCopyCommand, std::nullopt, false},
      {kFXCutCommand, std::nullopt, true},
  };
  int n = 0;
  for (const Row& row : rows) {
    const std::string name = "outside/p" + std::to_string(n++) + ".png";
    folder.Write(name, "p");
    FXClearClipboard();
    clipboard.SetFiles({Path(name)});
    clipboard.cut = row.cutByOther;
    if (row.command) FXSetClipboardCommand(row.command);
    SelectFolder("assets/pics");
    partner.calls.clear();
    EXPECT_TRUE(tree.OnCommand(fxcmd::kPaste));
    EXPECT_EQ(Exists(name), !row.moved) << name;
    EXPECT_TRUE(HasItem("assets/pics", name.substr(8))) << name;
    EXPECT_EQ(partner.calls, std::vector<std::u16string>{u"refresh"});
    EXPECT_EQ(FXGetClipboardCommand(), row.command == kFXCutCommand ? 0 : row.command);  // a cut is used up
  }
}

TEST_F(XmlTreeDrops, FileInsertionOfAList) {
  FXClearClipboard();
  clipboard.SetFiles({Path("outside/dir"), Path("outside/missing.png"), Path("outside/a.png"), Path("outside/b.png")});
  FXSetClipboardCommand(kFXCopyCommand);
  SelectFolder("assets/pics");
  tree.OnCommand(fxcmd::kPaste);
  EXPECT_EQ(answers.Texts(), (std::vector<std::u16string>{u"Cannot insert folder: '" + Path("outside/dir") + u"'",
                                                          u"Cannot insert '" + Path("outside/missing.png") +
                                                              u"'\nFile does not exist"}));
  EXPECT_EQ(answers.shown()[0].caption, u"Quenta Assets");
  // The taken name gets a number, and the item registers that name.
  EXPECT_EQ(folder.Read("assets/pics/a.png"), "taken");
  EXPECT_EQ(folder.Read("assets/pics/a(2).png"), "a");
  EXPECT_TRUE(HasItem("assets/pics", "a(2).png"));
  EXPECT_TRUE(HasItem("assets/pics", "b.png"));
  EXPECT_EQ(ItemCount("assets/pics"), 2);
}

TEST_F(XmlTreeDrops, PasteRefusals) {
  // A folder without an items file takes nothing.
  MakeFolders({"assets/plain"});
  FXClearClipboard();
  clipboard.SetFiles({Path("outside/a.png")});
  FXSetClipboardCommand(kFXCopyCommand);
  SelectFolder("assets/plain");
  EXPECT_TRUE(tree.OnCommand(fxcmd::kPaste));
  EXPECT_FALSE(Exists("assets/plain/a.png"));
  // A folder of files takes no text; one of both does.
  FXClearClipboard();
  FXPutClipboardText(u"hello");
  SelectFolder("assets/pics");
  tree.OnCommand(fxcmd::kPaste);
  EXPECT_EQ(folder.Read("assets/pics/fxitems.xml").find("hello"), std::string::npos);
  SelectFolder("assets/notes");
  tree.OnCommand(fxcmd::kPaste);
  EXPECT_NE(folder.Read("assets/notes/fxitems.xml").find("<TextData>hello</TextData>"), std::string::npos);
  control.focus = false;
  EXPECT_FALSE(tree.OnCommand(fxcmd::kPaste));
}

TEST_F(XmlTreeDrops, DropEffects) {
  FakeTransferData files;
  files.SetFiles({Path("outside/a.png")});
  FakeTransferData text;
  text.values[FXClipboardFormat::kUnicodeText] = u"drop text";
  SelectFolder("assets/pics");
  const FXTreeItem pics = tree.FindItem(Path("assets/pics"));
  const FXTreeItem notes = tree.FindItem(Path("assets/notes"));
  EXPECT_EQ(tree.GetDropEffect(files, false, pics), FXDropEffect::kCopy);
  EXPECT_EQ(tree.GetDropEffect(files, true, control.GetRoot()), FXDropEffect::kNone);
  EXPECT_EQ(tree.GetDropEffect(text, false, pics), FXDropEffect::kNone);  // files only
  EXPECT_EQ(tree.GetDropEffect(text, false, notes), FXDropEffect::kCopy);

  // An asset dragged from the viewer of the selected folder: its item is on the clipboard.
  FXClearClipboard();
  FXPutXmlFile(Path("assets/pics/a.png"));
  FXPutClipboardText(u"drop script");
  EXPECT_EQ(tree.GetDropEffect(text, false, pics), FXDropEffect::kNone);  // not back onto its own folder
  EXPECT_EQ(tree.GetDropEffect(text, false, notes), FXDropEffect::kCopy);
  EXPECT_EQ(tree.GetDropEffect(text, true, notes), FXDropEffect::kMove);
  FXClearClipboard();
  FXPutXmlText(u"a text asset");
  EXPECT_EQ(tree.GetDropEffect(text, false, notes), FXDropEffect::kCopy);
  SelectFolder("assets/notes");
  EXPECT_EQ(tree.GetDropEffect(text, false, notes), FXDropEffect::kNone);
  // While a folder of the tree is dragged, nothing drops.
  tree.OnBeginDrag(pics);
  EXPECT_EQ(tree.GetDropEffect(files, false, notes), FXDropEffect::kNone);
  tree.OnEndDrag();
  EXPECT_EQ(tree.GetDropEffect(files, false, notes), FXDropEffect::kCopy);
}

TEST_F(XmlTreeDrops, DroppedFilesAndTexts) {
  FakeTransferData files;
  files.SetFiles({Path("outside/dir"), Path("outside/b.png")});
  SelectFolder("assets/pics");
  const FXTreeItem pics = tree.FindItem(Path("assets/pics"));
  partner.calls.clear();
  EXPECT_TRUE(tree.DropData(files, FXDropEffect::kMove, pics));
  EXPECT_EQ(answers.Texts(), std::vector<std::u16string>{u"Cannot insert folder: '" + Path("outside/dir") + u"'"});
  EXPECT_FALSE(Exists("outside/b.png"));
  EXPECT_EQ(folder.Read("assets/pics/b.png"), "b");
  EXPECT_EQ(partner.calls, std::vector<std::u16string>{u"refresh"});  // the folder shown

  // A text asset dragged from the viewer onto another folder: its text, and the drag marked as taken.
  FXClearClipboard();
  FXPutXmlText(u"asset text");
  FakeTransferData script;
  script.values[FXClipboardFormat::kUnicodeText] = u"drop script";
  const FXTreeItem notes = tree.FindItem(Path("assets/notes"));
  partner.calls.clear();
  EXPECT_TRUE(tree.DropData(script, FXDropEffect::kCopy, notes));
  EXPECT_TRUE(gFXClipboardDropped);
  const std::string items = folder.Read("assets/notes/fxitems.xml");
  EXPECT_NE(items.find("asset text"), std::string::npos);
  EXPECT_EQ(items.find("drop script"), std::string::npos);
  EXPECT_TRUE(partner.calls.empty());  // not the folder shown
}

}  // namespace
