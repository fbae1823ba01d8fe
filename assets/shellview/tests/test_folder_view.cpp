// The shell tab's folder view and its frame over a temporary folder tree:
// rows and their details, the default command and the kept view modes.
#include "assets/namespace/fxfileoperations.h"
#include "assets/shellview/fxfolderview.h"
#include "assets/shellview/fxshellbrowserframe.h"
#include "assets/trees/fxshelltree.h"
#include "platform/text/pvutf.h"

#include "assets/trees/tests/tree_fixture.h"

namespace {

// Lays out a home folder with three folders, a link to a folder and three files, and joins the
// tree, the view and the frame over one namespace and one profile.
class FolderViewTest : public TreeFixture {
protected:
  void SetUp() override {
    TreeFixture::SetUp();
    MakeFolders({"home/Desktop", "home/docs/old", "home/Music"});
    // 1500 bytes is more than one kilobyte and less than two, which shows that the size column
    // rounds up to "2KB".
    folder.Write("home/b.txt", std::string(1500, 'x'));
    folder.Write("home/a.tar.gz", "");
    folder.Write("home/README", "r");
    std::filesystem::create_directory_symlink(folder.Native("home/docs"), folder.Native("home/docs link"));
    tree.SetPartner(&partner);
    tree.SetProfile(&profile);
    tree.SetRootPath(u"", false);
    // The launcher set here captures this fixture, so TearDown must put the previous one back
    // before the fixture is destroyed. Each address is recorded and nothing is really opened.
    previousLauncher = FXSetItemLauncher([this](const std::string& uri) {
      opened.push_back(uri);
      return true;
    });
  }
  void TearDown() override {
    FXSetItemLauncher(previousLauncher);
    TreeFixture::TearDown();
  }
  std::vector<std::u16string> Names() const {
    std::vector<std::u16string> names;
    for (const FXFolderView::Row& row : view.GetRows()) names.push_back(row.name);
    return names;
  }

  // Declared before the frame, which is built with a reference to this tree.
  FXShellTree tree{control, space, host};
  FXFolderView view{space};
  FXShellBrowserFrame frame{space, tree, &profile};
  FXItemLauncher previousLauncher;
  std::vector<std::string> opened;
};

TEST_F(FolderViewTest, RowsListFoldersFirstWithTheirDetails) {
  ASSERT_TRUE(view.ShowFolder(Path("home")));
  EXPECT_EQ(Names(), (std::vector<std::u16string>{u"Desktop", u"docs", u"docs link", u"Music", u"a.tar.gz", u"b.txt",
                                                  u"README"}));
  // Rows 0 to 3 are the folders and the link, so the files start at 4 and b.txt is row 5.
  const FXFolderView::Row& text = view.GetRows()[5];
  EXPECT_FALSE(text.folder);
  EXPECT_EQ(text.size, u"2KB");
  EXPECT_EQ(text.type, u"TXT File");
  EXPECT_FALSE(text.modified.empty());
  // Only the part after the last dot counts: "a.tar.gz" is a GZ file, not a TAR.GZ one.
  EXPECT_EQ(view.GetRows()[4].type, u"GZ File");
  EXPECT_EQ(view.GetRows()[6].type, u"File");
  EXPECT_TRUE(view.GetRows()[0].size.empty());
  // -1 stands for no chosen row and gives the count of all seven rows.
  EXPECT_EQ(view.StatusText(-1), u"7 objects");
  EXPECT_EQ(view.StatusText(5), u"b.txt  2KB");

  // The root lists its entries; a folder that is gone lists nothing and says so.
  view.ShowFolder(u"");
  EXPECT_EQ(Names(), (std::vector<std::u16string>{u"Home", u"Desktop", u"File System"}));
  EXPECT_FALSE(view.ShowFolder(Path("home/gone")));
  EXPECT_TRUE(view.GetRows().empty());
  EXPECT_EQ(view.StatusText(-1), u"The folder " + Path("home/gone") + u" cannot be read.");
}

TEST_F(FolderViewTest, TheDefaultCommandBrowsesFoldersAndLinksAndOpensFiles) {
  EXPECT_TRUE(frame.DefaultCommand(Path("home/docs")));
  EXPECT_EQ(control.GetPath(control.GetSelectedItem()), Path("home/docs"));
  // The selection ends on the link's own path, not on the docs folder that it points to.
  EXPECT_TRUE(frame.DefaultCommand(Path("home/docs link")));
  EXPECT_EQ(control.GetPath(control.GetSelectedItem()), Path("home/docs link"));
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(frame.DefaultCommand(Path("home/b.txt")));
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_NE(opened[0].find("b.txt"), std::string::npos);
}

TEST_F(FolderViewTest, ViewModesAreKeptPerFolderKind) {
  EXPECT_EQ(frame.GetViewMode(Path("home")), FXFolderView::Mode::kDetails);
  frame.SaveViewMode(Path("home/docs"), FXFolderView::Mode::kList);
  // The mode was saved for docs but is read for Music: both are of the kind "Folder". The root is
  // of the kind "Desktop", for which nothing was saved, so it still gives the default.
  EXPECT_EQ(frame.GetViewMode(Path("home/Music")), FXFolderView::Mode::kList);
  EXPECT_EQ(frame.GetViewMode(u""), FXFolderView::Mode::kDetails);
  // 9 is no view mode, so the stored value is passed over and details comes back.
  profile.WriteInt(FXShellBrowserFrame::kViewStateSection, u"Folder", 9);
  EXPECT_EQ(frame.GetViewMode(Path("home")), FXFolderView::Mode::kDetails);
  std::u16string text;
  frame.statusSink = [&text](const std::u16string& shown) { text = shown; };
  frame.SetStatusText(u"3 objects");
  EXPECT_EQ(text, u"3 objects");
}

}  // namespace
