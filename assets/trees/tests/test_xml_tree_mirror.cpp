// The remote mirror of the folders a remote page lists, the Convert page
// of a plain folder and the Convert command.
#include "asset_tree_fixture.h"
#include "assets/pvfxfolders.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace {

// Stands in for the loaded page: a test sets url and folders before the tree sees it and reads
// body afterwards. SetBodyHtml replaces the text, so body holds only the last page written.
class FakeLoadedPage : public FXLoadedPage {
public:
  std::u16string DocumentUrl() override { return url; }
  std::u16string FoldersXmlText() override { return folders; }
  void SetBodyHtml(const std::u16string& html) override { body = html; }
  std::u16string url = kFXBlankPage;
  std::u16string folders;
  std::u16string body;
};

// Both texts go in unescaped, so they must already be valid XML. Island(u"2", u"") gives a list
// that is present but empty, which is not the same as a page with no island at all.
std::u16string Island(const std::u16string& stamp, const std::u16string& folders) {
  return u"<FOLDERS MODIFIED=\"" + stamp + u"\">" + folders + u"</FOLDERS>";
}

class XmlTreeMirror : public AssetTreeFixture {
protected:
  void SetUp() override {
    AssetTreeFixture::SetUp();
    // "mine" is made by hand before any load, so it plays the author's own folder that a rebuild
    // must leave alone.
    MakeFolders({"assets/~Internet/site/mine", "assets/local", "outside/lib/kept"});
    // A failed ASSERT in SetUp keeps the test body from running, so no test starts with half of
    // its folder addresses written.
    ASSERT_TRUE(FXXmlTree::WriteFolderUrl(Path("assets/~Internet/site"), u"http://127.0.0.1:1/site/fxindex.htm"));
    folder.Write("assets/local/fxindex.htm", "<html/>");
    MakeFolders({"assets/~Favorites/lib"});
    ASSERT_TRUE(FXXmlTree::WriteFolderUrl(Path("assets/~Favorites/lib"), FXPathToUrl(Path("outside/lib/fxindex.htm"))));
    folder.Write("outside/lib/fxindex.htm", "<html/>");
  }
  // The page of the folder loaded with the island.
  void Load(const std::string& name, const std::u16string& island) {
    // OnDocumentLoaded is handed only the page, so the folder has to be selected first. A failed
    // ASSERT here leaves Load but not the test that called it.
    ASSERT_NE(SelectFolder(name), kFXNoItem) << name;
    page.folders = island;
    // The same web address is reported for each folder, even assets/local. A test that finds no
    // mirror there therefore shows that the page's address alone does not cause one.
    page.url = u"http://127.0.0.1:1/site/fxindex.htm";
    tree.OnDocumentLoaded(page);
  }
  // Lists folders only, so marker and items files don't show up. A link to a folder counts too, as
  // is_directory follows links. The names are sorted because directory_iterator promises no order.
  std::vector<std::string> Entries(const std::string& name) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.Native(name)))
      if (entry.is_directory()) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  FakeLoadedPage page;
};

TEST_F(XmlTreeMirror, TheStampDecidesARebuild) {
  // "a" brings a web address and a nested folder, "b" an address that must not be stored although
  // its folder is still made.
  const std::u16string folders = u"<FOLDER NAME=\"a\" URL=\"http://127.0.0.1:1/a/\"><FOLDER NAME=\"deep\"/></FOLDER>"
                                 u"<FOLDER NAME=\"b\" URL=\"javascript:alert(1)\"/>";
  Load("assets/~Internet/site", Island(u"1", folders));
  EXPECT_EQ(Entries("assets/~Internet/site"), (std::vector<std::string>{"a", "b", "mine"}));
  EXPECT_TRUE(Exists("assets/~Internet/site/a/deep"));
  // The stamp is kept with the folder itself; the next load is measured against it.
  EXPECT_EQ(FXReadAssetsUrl(Path("assets/~Internet/site")).modified, u"1");
  EXPECT_EQ(FXReadAssetsUrl(Path("assets/~Internet/site/a")).url, u"http://127.0.0.1:1/a/");
  EXPECT_FALSE(FXReadAssetsUrl(Path("assets/~Internet/site/b")).url);  // only web addresses are written
  const FXTreeItem site = tree.FindItem(Path("assets/~Internet/site"));
  // The tree control must show the new folders after the same load, without being opened or
  // refreshed by the test.
  EXPECT_EQ(control.ChildTexts(site), (std::vector<std::u16string>{u"a", u"b", u"mine"}));
  EXPECT_EQ(control.Spec(control.Child(site, u"a")).image.index, FXXmlTree::kRemoteImage);

  // The same stamp on a folder read already: nothing is rebuilt.
  folder.Write("assets/~Internet/site/a/note.txt", "x");
  // The list differs while the stamp stays "1", so a wrong rebuild would show twice: "c" would
  // appear and note.txt would be gone.
  Load("assets/~Internet/site", Island(u"1", u"<FOLDER NAME=\"c\"/>"));
  EXPECT_EQ(Entries("assets/~Internet/site"), (std::vector<std::string>{"a", "b", "mine"}));
  EXPECT_TRUE(Exists("assets/~Internet/site/a/note.txt"));

  // A new stamp: the mirror's folders made again from the list; the author's folder stays.
  Load("assets/~Internet/site", Island(u"2", u"<FOLDER NAME=\"c\"/>"));
  // "a" and "b" go with all they hold, deep and note.txt included.
  EXPECT_EQ(Entries("assets/~Internet/site"), (std::vector<std::string>{"c", "mine"}));
  EXPECT_EQ(control.ChildTexts(site), (std::vector<std::u16string>{u"c", u"mine"}));
  EXPECT_EQ(FXReadAssetsUrl(Path("assets/~Internet/site")).modified, u"2");
}

TEST_F(XmlTreeMirror, NamesThatAreNoPlainEntryAreRefused) {
  fs::create_directories(folder.Native("assets/~Internet/site/linked"));
  std::u16string folders;
  // "mine" is a plain name but already belongs to the author. Only "ok" may be made, which also
  // proves that one bad name does not stop the rest of the list.
  for (const char16_t* name : {u"../x", u"a/b", u"..", u".", u"", u".hidden", u"~backup", u"back\\slash", u"mine",
                               u"ok"})
    folders += u"<FOLDER NAME=\"" + std::u16string(name) + u"\"/>";
  // Here the NAME attribute is missing altogether, a different case from the empty name above.
  folders += u"<FOLDER URL=\"http://127.0.0.1:1/nameless/\"/>";
  Load("assets/~Internet/site", Island(u"1", folders));
  EXPECT_EQ(Entries("assets/~Internet/site"), (std::vector<std::string>{"linked", "mine", "ok"}));
  // "../x" taken as a path would have landed here, beside site.
  EXPECT_EQ(Entries("assets/~Internet"), std::vector<std::string>{"site"});
  EXPECT_FALSE(Exists("assets/x") || Exists("assets/~Internet/x") || Exists("assets/~Internet/site/a"));
  // The marker tells the mirror's folders from the author's, so one written here would expose
  // "mine" to the next rebuild.
  EXPECT_FALSE(Exists("assets/~Internet/site/mine/.fxmirror"));  // the author's folder is not taken over
}

TEST_F(XmlTreeMirror, AFolderLinkedInIsNeverFollowed) {
  // A link the author put there, to a folder outside that carries a marker of its own.
  folder.Write("outside/lib/kept/.fxmirror", "");
  // Seen through the link, this looks just like a folder of the mirror: a directory with a marker
  // inside.
  fs::create_directory_symlink(folder.Native("outside/lib/kept"), folder.Native("assets/~Internet/site/link"));
  Load("assets/~Internet/site", Island(u"1", u"<FOLDER NAME=\"a\"/>"));
  // The new stamp with an empty list forces the removal of old folders, the step that could reach
  // through the link. That "a" is gone below proves the removal ran.
  Load("assets/~Internet/site", Island(u"2", u""));
  EXPECT_TRUE(Exists("outside/lib/kept/.fxmirror"));
  EXPECT_TRUE(fs::is_symlink(folder.Native("assets/~Internet/site/link")));
  EXPECT_FALSE(Exists("assets/~Internet/site/a"));
}

TEST_F(XmlTreeMirror, LocalPagesAndLinksAreNeverMirrored) {
  const std::u16string island = Island(u"1", u"<FOLDER NAME=\"made\"/>");
  Load("assets/local", island);
  Load("assets/~Favorites/lib", island);
  EXPECT_EQ(Entries("assets/local"), std::vector<std::string>{});
  // The linked folder is checked at its real place as well as under ~Favorites, since a mirror
  // could have been written to either.
  EXPECT_EQ(Entries("outside/lib"), std::vector<std::string>{"kept"});
  EXPECT_EQ(Entries("assets/~Favorites/lib"), std::vector<std::string>{});
  // A page without an island, or one that is no XML, changes nothing.
  Load("assets/~Internet/site", u"");
  Load("assets/~Internet/site", u"<FOLDERS");
  EXPECT_EQ(Entries("assets/~Internet/site"), std::vector<std::string>{"mine"});
  // No stamp may be left by a load that built nothing, or a later good page with that stamp would
  // be taken as read already.
  EXPECT_FALSE(FXReadAssetsUrl(Path("assets/~Internet/site")).modified);
}

TEST_F(XmlTreeMirror, ConvertPageAndConvert) {
  MakeFolders({"assets/plain", "templates/Images", "templates/Bare"});
  folder.Write("templates/Images/fxindex.htm", "<html>images</html>");
  folder.Write("templates/Images/fxitems.xml", kFileItems);
  folder.Write("templates/Bare/fxitems.xml", "<ITEMS><ITEM TYPE=\"FILE\" FILEFILTER=\"*.png\"/></ITEMS>");
  folder.Write("assets/plain/a.png", "a");
  folder.Write("assets/plain/b.txt", "b");
  struct Row {
    const char* name;
    std::u16string url;
    bool convert;
  };
  const Row rows[] = {
      {"assets/plain", kFXBlankPage, true},
      {"assets/plain", u"file:///elsewhere.htm", false},
      {"assets/~Favorites", kFXBlankPage, false},
      {"assets/~Internet/site", kFXBlankPage, false},
      {"assets/local", kFXBlankPage, true},  // the page loaded is what counts
  };
  for (const Row& row : rows) {
    // Cleared for each row, so that a Convert page left by the row before can't pass for this one.
    page.body.clear();
    ASSERT_NE(SelectFolder(row.name), kFXNoItem);
    page.url = row.url;
    page.folders.clear();
    tree.OnDocumentLoaded(page);
    EXPECT_EQ(page.body.find(u"ID=\"XMLConvertToAssets\"") != std::u16string::npos, row.convert) << row.name;
  }
  // Reads what the last row left in body, so the last row has to be one that gets the Convert
  // page.
  EXPECT_TRUE(page.body.starts_with(u"<HTML>\n<BODY>\n<H1><U>Convert to Assets</U></H1>\n"));

  // Convert with a template that holds a page: the page is shown with the chosen files as items.
  dialogs.apply = [](PVApplyTemplateDlg& dialog) {
    const auto& names = dialog.GetTemplates();
    // The dialog takes a position, not a name, so the template is looked up in the list it offers.
    dialog.SelectTemplate(static_cast<int>(std::find(names.begin(), names.end(), u"Images") - names.begin()));
    dialog.SelectAll();
    return true;
  };
  // Replaces the items file written above. The placeholders are filled for each file taken, so
  // a.png gives SRC="a.png", while b.txt fails the *.png filter even though all files are
  // selected.
  folder.Write("templates/Images/fxitems.xml",
               "<ITEMS><TEMPLATE><ITEM ID=\"%ID%\" TYPE=\"FILE\" FILEFILTER=\"*.png\"><Filename SRC=\"%Filename%\"/>"
               "</ITEM></TEMPLATE></ITEMS>");
  SelectFolder("assets/plain");
  // Drops what the selections so far have reported; the check at the end then demands exactly one
  // call, and one without the read-only mark.
  partner.calls.clear();
  tree.OnConvertToAssets();
  EXPECT_EQ(folder.Read("assets/plain/fxindex.htm"), "<html>images</html>");
  EXPECT_NE(folder.Read("assets/plain/fxitems.xml").find("SRC=\"a.png\""), std::string::npos);
  EXPECT_EQ(folder.Read("assets/plain/fxitems.xml").find("b.txt"), std::string::npos);
  EXPECT_EQ(partner.calls, std::vector<std::u16string>{u"page " + FXPathToUrl(Path("assets/plain/fxindex.htm"))});
}

}  // namespace
