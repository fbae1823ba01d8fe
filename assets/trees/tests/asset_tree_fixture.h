#pragma once

#include "assets/folders/fxfolderdialogs.h"
#include "assets/folders/tests/templates_fixture.h"
#include "assets/pvassetdialogs.h"
#include "assets/pvfxclipboard.h"
#include "assets/tests/fake_transfer_data.h"
#include "assets/trees/fxxmltree.h"
#include "engine/settings/pvstartupsettings.h"
#include "platform/ui/pvmsgbox.h"
#include "tree_fixture.h"

#include <functional>
#include <map>


// The folder dialogs filled by the test: each runs its function, which
// fills the fields and answers OK or not; no function cancels.
class ScriptedFolderDialogs : public FXFolderDialogs {
public:
  bool ShowNewFolder(PVNewAssetFolderDlg& dialog) override {
    dialog.Open();
    const bool ok = newFolder && newFolder(dialog);
    if (ok) dialog.Ok();
    return ok;
  }
  bool ShowFavorites(PVFavoritesFolderDlg& dialog) override {
    titles.push_back(dialog.title);
    return favorites && favorites(dialog) && dialog.Ok();
  }
  bool ShowInternet(PVInternetFolderDlg& dialog) override {
    titles.push_back(dialog.title);
    return internet && internet(dialog);
  }
  bool ShowApplyTemplate(PVApplyTemplateDlg& dialog) override {
    const bool ok = apply && apply(dialog);
    if (ok) dialog.Ok();
    return ok;
  }

  std::function<bool(PVNewAssetFolderDlg&)> newFolder;
  std::function<bool(PVFavoritesFolderDlg&)> favorites;
  std::function<bool(PVInternetFolderDlg&)> internet;
  std::function<bool(PVApplyTemplateDlg&)> apply;
  std::vector<std::u16string> titles;
};

// Answers message boxes with the button given and confirmations with yes.
class AnsweringTreeUi : public PVHeadlessUserInterface {
public:
  AnsweringTreeUi() : PVHeadlessUserInterface(false) {}
  int ShowMessageBox(std::u16string_view text, std::u16string_view caption, unsigned style) override {
    PVHeadlessUserInterface::ShowMessageBox(text, caption, style);
    return answer;
  }
  std::vector<std::u16string> Texts() const {
    std::vector<std::u16string> texts;
    for (const Shown& shown : shown()) texts.push_back(shown.text);
    return texts;
  }
  int answer = pvid::kYes;
};

// An asset root "assets" in the tree fixture's folder with the tree over
// it, a templates folder, the clipboard, the dialogs and the boxes.
class AssetTreeFixture : public TreeFixture {
protected:
  static constexpr const char* kFileItems =
      "<?xml version=\"1.0\"?>\n<ITEMS TYPE=\"FILE\">\n"
      "<TEMPLATE><ITEM ID=\"%ID%\" TYPE=\"FILE\"><Filename SRC=\"%Filename%\"/></ITEM></TEMPLATE>\n</ITEMS>\n";
  static constexpr const char* kAnyItems =
      "<?xml version=\"1.0\"?>\n<ITEMS>\n"
      "<TEMPLATE><ITEM ID=\"%ID%\"><Filename SRC=\"%Filename%\"/><TextData>%Text%</TextData></ITEM></TEMPLATE>\n"
      "</ITEMS>\n";

  void SetUp() override {
    TreeFixture::SetUp();
    pvSetUserInterface(&answers);
    pvSettings().assets_path = Path("assets");
    MakeFolders({"assets/~Favorites", "assets/~Internet", "templates"});
    folder.Write("assets/fxmaster.xml", "<MASTER/>");
    previousAssetDialogs = pvSetAssetDialogs(nullptr);
    previousDialogs = FXSetFolderDialogs(&dialogs);
    FXSetClipboardPort(&clipboard);
    FXClearClipboard();
    tree.SetPartner(&partner);
    tree.SetRootPath(Path("assets"), false);
  }
  void TearDown() override {
    FXClearClipboard();
    FXSetClipboardPort(nullptr);
    FXSetFolderDialogs(previousDialogs);
    pvSetAssetDialogs(previousAssetDialogs);
    pvSettings().assets_path.reset();
    TreeFixture::TearDown();
  }
  // A complete asset folder: its page and items file.
  void MakeAssetFolder(const std::string& name, const char* items = kFileItems) {
    MakeFolders({name.c_str()});
    folder.Write(name + "/fxindex.htm", "<html/>");
    folder.Write(name + "/fxitems.xml", items);
  }
  // The item of a folder below the root, its parents expanded, selected.
  FXTreeItem SelectFolder(const std::string& name) {
    FXTreeItem item = tree.FindItem(Path(name));
    if (item == kFXNoItem) {
      tree.Refresh();  // made after the tree read its folders
      item = tree.FindItem(Path(name));
    }
    if (item != kFXNoItem) {
      control.Select(item);
      tree.OnSelectionChanged(item, false);
    }
    return item;
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(folder.Native(name)); }

  TemplatesConfig config{folder};
  AnsweringTreeUi answers;
  ScriptedFolderDialogs dialogs;
  FakeTransferData clipboard;
  FXXmlTree tree{control, space, host};
  FXFolderDialogs* previousDialogs = nullptr;
  PVAssetDialogs* previousAssetDialogs = nullptr;
};
