/*
 * Checks how the asset folder tree classifies folders and what follows from it: the image, the
 * page shown, the read-only state, the children and the commands allowed. Each test starts from
 * one set of folders on disk, some holding a page or an items file, some holding a stored address
 * that makes them links. Static functions of the tree are tested directly on paths, the rest
 * through the in-memory control and the recording partner. Children of the root are there from the
 * start, while deeper folders must be expanded or selected first.
 */
#include "assets/pvfxfolders.h"
#include "assets/trees/fxtreecommands.h"
#include "assets/trees/fxxmltree.h"
#include "tree_fixture.h"

namespace fs = std::filesystem;

namespace {

// An items file without any item; its presence beside a page is what makes a folder editable in
// these tests.
constexpr const char* kItems = "<?xml version=\"1.0\"?>\n<ITEMS TYPE=\"FILE\"></ITEMS>\n";

class XmlTreeTest : public TreeFixture {
protected:
  // The folders differ in one point each: plain has neither page nor items, pageonly lacks the
  // items, complete has both. The link shared leads to an existing folder outside the tree, moved
  // to one that does not exist. Having both ~Favorites and ~favorites needs a file system that
  // tells upper from lower case.
  void SetUp() override {
    TreeFixture::SetUp();
    MakeFolders({"assets/plain/sub", "assets/complete", "assets/pageonly", "assets/~Favorites/shared",
                 "assets/~Internet/site", "assets/ftplink", "assets/~favorites", "outside/lib/one", "outside/lib/two",
                 "assets/~Favorites/moved"});
    folder.Write("assets/complete/fxindex.htm", "<html/>");
    folder.Write("assets/complete/fxitems.xml", kItems);
    folder.Write("assets/pageonly/fxindex.htm", "<html/>");
    folder.Write("outside/lib/fxindex.htm", "<html/>");
    folder.Write("outside/lib/fxitems.xml", kItems);
    Link("assets/~Favorites/shared", FXPathToUrl(Path("outside/lib/fxindex.htm")));
    Link("assets/~Internet/site", u"http://assets.example.org/site/fxindex.htm");
    Link("assets/ftplink", u"ftp://files.example.org/assets/");
    Link("assets/~Favorites/moved", FXPathToUrl(Path("gone/lib/fxindex.htm")));
    tree.SetPartner(&partner);
    tree.SetProfile(&profile);
    // The window text becomes part of the profile entry for the last path, so it is set before the
    // root path.
    tree.SetWindowText(u"XML Tree");
    tree.SetRootPath(Path("assets"), false);
  }
  // The folder must have been made before. A failed ASSERT leaves only this helper, and SetUp goes
  // on.
  void Link(const std::string& name, const std::u16string& url) {
    ASSERT_TRUE(FXXmlTree::WriteFolderUrl(Path(name), url));
  }

  FXXmlTree tree{control, space, host};
};

TEST_F(XmlTreeTest, ImagesOfTheFolders) {
  struct Row {
    std::initializer_list<std::u16string_view> at;
    int image;
    int selected;
  };
  // Normal folders show 0, and 1 when selected; the two special folders and the links below them
  // show one image for both states. An ftp address is neither kind of link, so ftplink looks like
  // a normal folder.
  const Row rows[] = {
      {{u"plain"}, 0, 1},          {{u"complete"}, 0, 1},       {{u"~Favorites"}, 2, 2},
      {{u"~favorites"}, 2, 2},     {{u"~Internet"}, 3, 3},      {{u"ftplink"}, 0, 1},
      {{u"~Favorites", u"shared"}, 2, 2}, {{u"~Internet", u"site"}, 3, 3}, {{u"~Favorites", u"moved"}, 2, 2},
  };
  // Both must be read before the loop, or the links below them have no items to look up.
  tree.ExpandNode(At({u"~Favorites"}));
  tree.ExpandNode(At({u"~Internet"}));
  for (const Row& row : rows) {
    const FXTreeItem item = At(row.at);
    ASSERT_NE(item, kFXNoItem);
    EXPECT_EQ(control.Spec(item).image.index, row.image) << std::string(row.at.begin()->begin(), row.at.begin()->end());
    EXPECT_EQ(control.Spec(item).selectedImage.index, row.selected);
  }
  EXPECT_EQ(control.ChildTexts(control.GetRoot()),
            (std::vector<std::u16string>{u"complete", u"ftplink", u"pageonly", u"plain", u"~Favorites",
                                         u"~favorites", u"~Internet"}));
}

TEST_F(XmlTreeTest, PagesAndReadOnlyFlags) {
  struct Row {
    const char* folder;
    std::u16string url;
    bool readOnly;
  };
  // Only a local page with an items file beside it is editable. For shared both are looked up in
  // the link's target. A folder without a page, or with a lost target, gives the blank page, while
  // an address of another scheme gives an empty string.
  const Row rows[] = {
      {"assets/plain", u"about:blank", true},
      {"assets/complete", FXPathToUrl(Path("assets/complete/fxindex.htm")), false},
      {"assets/pageonly", FXPathToUrl(Path("assets/pageonly/fxindex.htm")), true},
      {"assets/~Favorites/shared", FXPathToUrl(Path("outside/lib/fxindex.htm")), false},
      {"assets/~Favorites/moved", u"about:blank", true},
      {"assets/~Internet/site", u"http://assets.example.org/site/fxindex.htm", true},
      {"assets/ftplink", u"", true},
  };
  for (const Row& row : rows) {
    // Starts with the opposite of the expected value, so a call that never sets the flag fails the
    // check.
    bool readOnly = !row.readOnly;
    EXPECT_EQ(FXXmlTree::GetItemUrl(Path(row.folder), &readOnly), row.url) << row.folder;
    EXPECT_EQ(readOnly, row.readOnly) << row.folder;
  }
  // The partner gets the page of the folder chosen.
  partner.calls.clear();
  tree.SelectPath(Path("assets/complete"));
  // The recorded text has no read-only mark, because complete has its items file.
  EXPECT_EQ(partner.calls, (std::vector<std::u16string>{u"page " + FXPathToUrl(Path("assets/complete/fxindex.htm"))}));
}

TEST_F(XmlTreeTest, LinkKindsAndSchemes) {
  EXPECT_EQ(FXXmlTree::GetUrlKind(Path("assets/plain")), FXLinkKind::kNone);
  EXPECT_TRUE(FXXmlTree::IsFavoritesLink(Path("assets/~Favorites/shared")));
  EXPECT_TRUE(FXXmlTree::IsRemoteFolder(Path("assets/~Internet/site")));
  // The stored address names a page; the target is the folder holding it, so
  // outside/lib/fxindex.htm gives outside/lib.
  EXPECT_EQ(FXXmlTree::GetLinkTarget(Path("assets/~Favorites/shared")), Path("outside/lib"));
  EXPECT_EQ(FXXmlTree::GetLinkTarget(Path("assets/~Internet/site")), u"");
  // The scheme is compared without regard to case, and https counts as remote just like http.
  for (std::u16string_view url : {u"https://secure.example.org/a/", u"HTTP://x.example.org/"})
    EXPECT_EQ(FXLinkKindOf(url), FXLinkKind::kRemote);
  for (std::u16string_view url : {u"ftp://x/", u"javascript:alert(1)", u"data:text/html,x"})
    EXPECT_EQ(FXLinkKindOf(url), FXLinkKind::kOther);
  EXPECT_EQ(FXLinkKindOf(u""), FXLinkKind::kNone);
}

TEST_F(XmlTreeTest, AssetsUrlKeepsLongValuesAndItsOtherKey) {
  // 26 characters, 600 and 12 more make 638, enough to show a value that is cut short on writing
  // or reading.
  const std::u16string longUrl = u"http://assets.example.org/" + std::u16string(600, u'a') + u"/fxindex.htm";
  FXAssetsUrl values;
  values.url = u"http://old.example.org/";
  values.modified = u"Tue, 01 Dec 2026 10:00:00 GMT";
  ASSERT_TRUE(FXWriteAssetsUrl(Path("assets/plain"), values));
  // Replaces the address alone; the modified value written just before must survive in the same
  // file.
  ASSERT_TRUE(FXXmlTree::WriteFolderUrl(Path("assets/plain"), longUrl));
  const FXAssetsUrl read = FXReadAssetsUrl(Path("assets/plain"));
  EXPECT_EQ(read.url, longUrl);
  EXPECT_EQ(read.modified, values.modified);
  bool readOnly = false;
  EXPECT_EQ(FXXmlTree::GetItemUrl(Path("assets/plain"), &readOnly), longUrl);
}

TEST_F(XmlTreeTest, FavoritesLinksShowTheirTargetsChildren) {
  const FXTreeItem favorites = At({u"~Favorites"});
  tree.ExpandNode(favorites);
  const FXTreeItem shared = control.Child(favorites, u"shared");
  EXPECT_TRUE(control.HasChildrenFlag(shared));
  tree.ExpandNode(shared);
  EXPECT_EQ(control.ChildTexts(shared), (std::vector<std::u16string>{u"one", u"two"}));
  // The child's path lies in the target, not below the link, so code that expects each item's path
  // to extend its parent's would go wrong here.
  EXPECT_EQ(control.GetPath(control.Child(shared, u"one")), Path("outside/lib/one"));
  const FXTreeItem moved = control.Child(favorites, u"moved");
  // The target does not exist, and expanding the link simply yields no children.
  tree.ExpandNode(moved);
  EXPECT_TRUE(control.GetChildren(moved).empty());
  // A refresh follows the target.
  MakeFolders({"outside/lib/three"});
  tree.Refresh();
  EXPECT_EQ(control.ChildTexts(shared), (std::vector<std::u16string>{u"one", u"three", u"two"}));
}

TEST_F(XmlTreeTest, EditsAndCommandStates) {
  // "~favorites" in lower case: no label edit, but Delete and Rename stay.
  const FXTreeItem lower = At({u"~favorites"});
  EXPECT_FALSE(tree.OnBeginLabelEdit(lower));
  // Selecting in the control is enough here, as the command states are read from its current
  // selection.
  control.Select(lower);
  EXPECT_EQ(tree.UpdateCommand(fxcmd::kDelete), std::optional<bool>(true));
  EXPECT_EQ(tree.UpdateCommand(fxcmd::kRename), std::optional<bool>(true));
  control.Select(At({u"~Favorites"}));
  EXPECT_EQ(tree.UpdateCommand(fxcmd::kRename), std::optional<bool>(false));
  // The root: no Paste, Delete or Rename, yet the tree's menu.
  control.Select(control.GetRoot());
  for (int id : {fxcmd::kPaste, fxcmd::kDelete, fxcmd::kRename}) EXPECT_EQ(tree.UpdateCommand(id), std::optional<bool>(false)) << id;
  // The right click comes before the menu is built, and closing the menu ends that state before
  // the next selections.
  tree.OnRightButtonDown(control.GetRoot());
  EXPECT_FALSE(tree.AppendContextMenu().empty());
  tree.OnMenuClosed();
  // Cut and Copy never; Properties for links only; a remote folder cannot be renamed.
  control.Select(At({u"complete"}));
  EXPECT_EQ(tree.UpdateCommand(fxcmd::kCopy), std::optional<bool>(false));
  EXPECT_EQ(tree.UpdateCommand(fxcmd::kProperties), std::optional<bool>(false));
  tree.ExpandNode(At({u"~Internet"}));
  control.Select(At({u"~Internet", u"site"}));
  EXPECT_EQ(tree.UpdateCommand(fxcmd::kProperties), std::optional<bool>(true));
  EXPECT_EQ(tree.UpdateCommand(fxcmd::kRename), std::optional<bool>(false));
  control.focus = false;
  EXPECT_EQ(tree.UpdateCommand(fxcmd::kPaste), std::nullopt);
}

TEST_F(XmlTreeTest, SelectionIsRestoredAtTheNextStart) {
  tree.SelectPath(Path("assets/~Favorites/shared"));
  tree.SaveSelection();
  // The entry's name is the window text followed by Last Path, so the second tree needs the same
  // window text before its root path is set.
  EXPECT_EQ(profile.GetString(u"FX Chooser", u"XML Tree Last Path", u""), Path("assets/~Favorites/shared"));
  FXMemoryTreeControl again;
  FXXmlTree next(again, space, host);
  next.SetProfile(&profile);
  next.SetWindowText(u"XML Tree");
  next.SetRootPath(Path("assets"), true);
  // The link's own path comes back, not that of its target in outside/lib.
  EXPECT_EQ(next.GetCurrentFolder(), Path("assets/~Favorites/shared"));
}

}  // namespace
