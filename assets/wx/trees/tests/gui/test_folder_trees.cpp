// Both folder trees in a frame: what they show and how their events reach the models.
#include "assets/namespace/fxnamespace.h"
#include "assets/pvfxfolders.h"
#include "assets/trees/fxxmltree.h"
#include "assets/wx/trees/fxwxfolderstree.h"
#include "assets/wx/trees/fxwxshelltree.h"
#include "base/tests/temp_folder.h"
#include "platform/guitest/pvguitest.h"
#include "platform/wx/pvwxtext.h"
#include "resources/pvresources.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/sizer.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

class FolderTreesX : public ::testing::Test {
protected:
  void SetUp() override {
    pvLoadDefaultResourceCatalog();
    for (const char* name : {"home/docs/letters", "home/music", "home/.cache", "assets/complete", "assets/~Favorites/lib",
                             "assets/~Internet/site", "outside/lib/one"})
      fs::create_directories(folder.Native(name));
    folder.Write("assets/complete/fxindex.htm", "<html/>");
    folder.Write("assets/complete/fxitems.xml", "<ITEMS/>");
    FXXmlTree::WriteFolderUrl(folder.Wide("assets/~Favorites/lib"), FXPathToUrl(folder.Wide("outside/lib/fxindex.htm")));
    FXXmlTree::WriteFolderUrl(folder.Wide("assets/~Internet/site"), u"http://assets.example.org/site/");
    frame = new wxFrame(nullptr, wxID_ANY, "Folder trees", wxDefaultPosition, wxSize(520, 360));
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    assets = FXWxFoldersTree::MakeAssetTree(frame, space);
    shell = new FXWxShellTree(frame, space);
    sizer->Add(assets, 1, wxEXPAND | wxALL, 4);
    sizer->Add(shell, 1, wxEXPAND | wxALL, 4);
    frame->SetSizer(sizer);
    assets->GetTree().SetWindowText(u"XML Tree");
    assets->GetTree().SetRootPath(folder.Wide("assets"), false);
    shell->GetTree().SetRootPath(u"", false);
    frame->Show();
  }
  void TearDown() override { frame->Destroy(); pvguitest::PumpEvents(); }

  TempFolder folder;
  FXNamespace space{{{u"Home", folder.Wide("home")}, {u"File System", u"/"}}};
  wxFrame* frame = nullptr;
  FXWxFoldersTree* assets = nullptr;
  FXWxShellTree* shell = nullptr;
};

TEST_F(FolderTreesX, BothTreesShowTheirFoldersWithTheirImages) {
  shell->GetTree().BrowseTo(folder.Wide("home/docs/letters"), 0);
  FXFoldersTree& tree = assets->GetTree();
  tree.SelectPath(folder.Wide("assets/~Favorites/lib"));

  const FXTreeItem root = assets->GetRoot();
  std::vector<std::u16string> texts;
  for (FXTreeItem child : assets->GetChildren(root)) texts.push_back(assets->GetText(child));
  EXPECT_EQ(texts, (std::vector<std::u16string>{u"complete", u"~Favorites", u"~Internet"}));
  const FXTreeItem internet = assets->GetChildren(root)[2];
  EXPECT_EQ(assets->GetItemImage(FXWxTreeCtrl::ToId(internet)), FXXmlTree::kRemoteImage);
  EXPECT_EQ(assets->GetPath(assets->GetSelectedItem()), folder.Wide("assets/~Favorites/lib"));
  // The favorites link shows its target's folders.
  assets->wxTreeCtrl::Expand(FXWxTreeCtrl::ToId(assets->GetSelectedItem()));
  ASSERT_EQ(assets->GetChildren(assets->GetSelectedItem()).size(), 1u);
  EXPECT_EQ(shell->GetText(shell->GetSelectedItem()), u"letters");
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame));
  pvguitest::SaveScreenshot(*frame, "folder_trees");
  EXPECT_TRUE(shell->wxTreeCtrl::IsVisible(FXWxTreeCtrl::ToId(shell->GetSelectedItem())));
}

TEST_F(FolderTreesX, ExpandingInTheWindowReadsTheFolderOnce) {
  const FXTreeItem home = shell->GetChildren(shell->GetRoot()).front();
  EXPECT_TRUE(shell->GetChildren(home).empty());
  shell->wxTreeCtrl::Expand(FXWxTreeCtrl::ToId(home));  // as a click on the button does
  std::vector<std::u16string> texts;
  for (FXTreeItem child : shell->GetChildren(home)) texts.push_back(shell->GetText(child));
  EXPECT_EQ(texts, (std::vector<std::u16string>{u".cache", u"docs", u"music"}));
  EXPECT_TRUE(shell->WasExpandedOnce(home));
}

}  // namespace
