// The asset folder tree's folder commands: new folders of the three kinds,
// template copies and the properties of links.
#include "asset_tree_fixture.h"
#include "assets/pvfxfolders.h"
#include "assets/trees/fxtreecommands.h"

namespace fs = std::filesystem;

namespace {

// Adds a template with a page, an items file and a subfolder, so the tests can tell what a
// template copy takes along and what it leaves.
class XmlTreeFolders : public AssetTreeFixture {
protected:
  void SetUp() override {
    AssetTreeFixture::SetUp();
    MakeFolders({"assets/plain", "templates/Images/sub", "outside/lib"});
    folder.Write("templates/Images/fxindex.htm", "<html>template</html>");
    folder.Write("templates/Images/fxitems.xml", kFileItems);
    folder.Write("templates/Images/sub/deep.txt", "not copied");
  }
  // New Folder on the folder with the dialog's fields.
  void NewFolder(const std::string& under, const std::u16string& name, const std::u16string& templateName = u"") {
    // The function holds references to this call's arguments, so it may run only until NewFolder
    // returns; each call installs its own before giving the command.
    dialogs.newFolder = [&](PVNewAssetFolderDlg& dialog) {
      const auto& names = dialog.GetTemplates();
      const auto found = std::find(names.begin(), names.end(), templateName);
      // An empty template name picks entry 0. A name missing from the list would give the list's
      // size, one past its last entry.
      dialog.Select(templateName.empty() ? 0 : static_cast<int>(found - names.begin()));
      dialog.folderName = name;
      return true;
    };
    ASSERT_NE(SelectFolder(under), kFXNoItem) << under;
    // True means the command was taken, also when the folder is then refused, so success shows
    // only on disk and in the boxes.
    EXPECT_TRUE(tree.OnCommand(fxcmd::kNewFolder));
  }
};

TEST_F(XmlTreeFolders, NewAssetFolders) {
  struct Row {
    const char* under;
    std::u16string name;
    std::u16string templateName;
    const char* made;                   // null: nothing made
    std::vector<std::u16string> boxes;  // the texts shown
  };
  // The order matters: the third row is refused because the first has already made pics. The name
  // ../escape would end up in assets/escape, beside plain instead of below it, and gets the same
  // message as the empty name.
  const Row rows[] = {
      {"assets/plain", u"pics", u"Images", "assets/plain/pics/fxindex.htm", {}},
      {"assets/plain", u"bare", u"", "assets/plain/bare", {}},
      {"assets/plain", u"pics", u"", nullptr, {u"A folder named pics already exists."}},
      {"assets/plain", u"../escape", u"", nullptr, {u"Unable to create folder"}},
      {"assets/plain", u"", u"", nullptr, {u"Unable to create folder"}},
  };
  for (const Row& row : rows) {
    // Boxes would otherwise pile up from row to row, and each row compares the whole list.
    answers.clear();
    NewFolder(row.under, row.name, row.templateName);
    EXPECT_EQ(answers.Texts(), row.boxes) << pvToUtf8(row.name);
    if (row.made) {
      EXPECT_TRUE(Exists(row.made)) << row.made;
    }
  }
  EXPECT_FALSE(Exists("assets/escape"));
  EXPECT_FALSE(Exists("assets/plain/pics/sub"));  // a template's subfolders stay behind
  // The folder not read yet shows it has children; once read, an item comes with each new folder.
  const FXTreeItem plain = tree.FindItem(Path("assets/plain"));
  // Nothing has expanded plain up to here, so its new subfolders show only as the flag until
  // ExpandNode reads them.
  EXPECT_TRUE(control.HasChildrenFlag(plain));
  tree.ExpandNode(plain);
  EXPECT_EQ(control.ChildTexts(plain), (std::vector<std::u16string>{u"bare", u"pics"}));
  NewFolder("assets/plain", u"again");
  EXPECT_EQ(control.ChildTexts(plain), (std::vector<std::u16string>{u"again", u"bare", u"pics"}));
}

TEST_F(XmlTreeFolders, CancelledOrWithoutFocus) {
  SelectFolder("assets/plain");
  // A cancelled dialog still counts as handled, while a missing focus leaves the command to
  // others.
  EXPECT_TRUE(tree.OnCommand(fxcmd::kNewFolder));  // no dialog function: cancelled
  control.focus = false;
  EXPECT_FALSE(tree.OnCommand(fxcmd::kNewFolder));
  EXPECT_TRUE(fs::is_empty(folder.Native("assets/plain")));
}

TEST_F(XmlTreeFolders, FavoritesLinks) {
  struct Row {
    std::u16string name;
    std::u16string path;
    int answer;
    bool made;
    std::u16string caption;
  };
  // The first two rows point into the asset tree itself and are refused; the second does so only
  // once its .. is resolved, to assets/plain/new. An existing folder outside is linked without a
  // question. A missing one is asked about, and only Yes creates it and the link.
  const Row rows[] = {
      {u"inside", Path("assets/plain"), pvid::kYes, false, u"Invalid Favorites Folder"},
      {u"inside2", Path("assets/plain/../plain/new"), pvid::kYes, false, u"Invalid Favorites Folder"},
      {u"declined", Path("outside/new"), pvid::kNo, false, u"Confirm New Folder"},
      {u"lib", Path("outside/lib"), pvid::kYes, true, u""},
      {u"fresh", Path("outside/fresh"), pvid::kYes, true, u"Confirm New Folder"},
  };
  for (const Row& row : rows) {
    // Cleared for each row, so an empty caption proves that no box was shown for that row.
    answers.clear();
    answers.answer = row.answer;
    dialogs.favorites = [&](PVFavoritesFolderDlg& dialog) {
      dialog.folderName = row.name;
      dialog.folderPath = row.path;
      return true;
    };
    SelectFolder("assets/~Favorites");
    EXPECT_TRUE(tree.OnCommand(fxcmd::kNewFolder));
    const std::string link = "assets/~Favorites/" + pvToUtf8(row.name);
    EXPECT_EQ(Exists(link), row.made) << link;
    // For fresh the caption is that of the question, not of an error, as the link is made all the
    // same.
    EXPECT_EQ(answers.shown().empty() ? u"" : answers.shown().back().caption, row.caption) << link;
    // A refused row has no link to examine; the checks below are for links that were made.
    if (!row.made) continue;
    EXPECT_TRUE(FXIsDirectory(row.path));
    EXPECT_EQ(FXXmlTree::GetLinkTarget(Path(link)), row.path);
    const FXTreeItem item = tree.FindItem(Path(link));
    ASSERT_NE(item, kFXNoItem);
    EXPECT_EQ(control.Spec(item).image.index, FXXmlTree::kFavoritesImage);
  }
  EXPECT_FALSE(Exists("outside/new"));  // declined: nothing made
}

TEST_F(XmlTreeFolders, RemoteFoldersAndTheirProperties) {
  // The selected parent decides which dialog opens: below ~Internet it is the one for remote
  // folders, and no template is involved.
  dialogs.internet = [](PVInternetFolderDlg& dialog) {
    dialog.folderName = u"site";
    dialog.url = u"http://127.0.0.1:1/site/fxindex.htm";
    return true;
  };
  SelectFolder("assets/~Internet");
  tree.OnCommand(fxcmd::kNewFolder);
  ASSERT_TRUE(FXXmlTree::IsRemoteFolder(Path("assets/~Internet/site")));
  // Below a remote folder the new folder is remote too.
  dialogs.internet = [](PVInternetFolderDlg& dialog) {
    dialog.folderName = u"part";
    dialog.url = u"https://example.org/part/fxindex.htm";
    return true;
  };
  SelectFolder("assets/~Internet/site");
  tree.OnCommand(fxcmd::kNewFolder);
  EXPECT_TRUE(FXXmlTree::IsRemoteFolder(Path("assets/~Internet/site/part")));

  // Properties: a new address and a new name.
  dialogs.internet = [](PVInternetFolderDlg& dialog) {
    EXPECT_EQ(dialog.folderName, u"site");
    EXPECT_EQ(dialog.url, u"http://127.0.0.1:1/site/fxindex.htm");
    dialog.folderName = u"renamed";
    dialog.url = u"http://127.0.0.1:2/fxindex.htm";
    return true;
  };
  // The item is kept across the rename: the same handle must later show the new text and path, so
  // the tree may not remove it and insert another.
  const FXTreeItem site = SelectFolder("assets/~Internet/site");
  // Cleared after the selection, so the list compared below holds only what Properties sends.
  partner.calls.clear();
  EXPECT_TRUE(tree.OnCommand(fxcmd::kProperties));
  EXPECT_EQ(dialogs.titles.back(), u"Remote Assets Folder Properties");
  EXPECT_EQ(FXReadAssetsUrl(Path("assets/~Internet/renamed")).url, u"http://127.0.0.1:2/fxindex.htm");
  EXPECT_EQ(control.GetText(site), u"renamed");
  EXPECT_EQ(control.GetPath(site), Path("assets/~Internet/renamed"));
  // With a new address the folder counts as unread and has no child items, so its next expansion
  // reads it again.
  EXPECT_FALSE(control.WasExpandedOnce(site));
  EXPECT_TRUE(control.GetChildren(site).empty());
  EXPECT_EQ(partner.calls, std::vector<std::u16string>{u"page http://127.0.0.1:2/fxindex.htm read-only"});
}

TEST_F(XmlTreeFolders, FavoritesPropertiesKeepThePageName) {
  folder.Write("outside/lib/start.htm", "<html/>");
  MakeFolders({"assets/~Favorites/shared", "outside/other"});
  folder.Write("outside/other/start.htm", "<html/>");
  // The link is stored with start.htm rather than the usual index page, which is the name the
  // changes below must carry over.
  ASSERT_TRUE(FXXmlTree::WriteFolderUrl(Path("assets/~Favorites/shared"), FXPathToUrl(Path("outside/lib/start.htm"))));
  struct Row {
    std::u16string path;
    std::u16string page;
  };
  // The rows run on one link, each starting from the address the row before has stored. The second
  // goes back to lib and also shows that a slash at the end of the path leaves no trace in the
  // address.
  const Row rows[] = {
      {Path("outside/other"), Path("outside/other/start.htm")},
      {Path("outside/lib/"), Path("outside/lib/start.htm")},
      {Path("outside"), Path("outside/fxindex.htm")},  // no such page there: the folder's index
  };
  for (const Row& row : rows) {
    // Only the path is changed; the name stays as the dialog offers it, so the link can be
    // selected by the same path in each round.
    dialogs.favorites = [&](PVFavoritesFolderDlg& dialog) {
      dialog.folderPath = row.path;
      return true;
    };
    SelectFolder("assets/~Favorites/shared");
    tree.OnCommand(fxcmd::kProperties);
    EXPECT_EQ(dialogs.titles.back(), u"Favorites Folder Properties");
    EXPECT_EQ(FXReadAssetsUrl(Path("assets/~Favorites/shared")).url, FXPathToUrl(row.page)) << pvToUtf8(row.path);
  }
  // Plain folders have no properties here.
  dialogs.titles.clear();
  SelectFolder("assets/plain");
  // The command is still taken, though no dialog opens.
  EXPECT_TRUE(tree.OnCommand(fxcmd::kProperties));
  EXPECT_TRUE(dialogs.titles.empty());
}

TEST_F(XmlTreeFolders, TemplateCopyKeepsTheAuthorsFiles) {
  // Written before the copy, so the page exists already while the items file does not: the copy
  // has to skip the one and add the other.
  folder.Write("assets/plain/fxindex.htm", "<html>mine</html>");
  EXPECT_TRUE(tree.CopyTemplate(Path("assets/plain"), u"Images"));
  EXPECT_EQ(folder.Read("assets/plain/fxindex.htm"), "<html>mine</html>");
  EXPECT_TRUE(Exists("assets/plain/fxitems.xml"));
  // Without a folder to copy into, the call reports failure.
  EXPECT_FALSE(tree.CopyTemplate(u"", u"Images"));
  EXPECT_TRUE(tree.CopyTemplate(Path("assets/plain"), u"../Images"));  // names no template
}

}  // namespace
