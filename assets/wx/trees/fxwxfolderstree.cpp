#include "assets/wx/trees/fxwxfolderstree.h"

#include "assets/trees/fxtreecommands.h"
#include "assets/trees/fxxmltree.h"
#include "platform/wx/pvwxtext.h"

#include <wx/artprov.h>
#include <wx/menu.h>

FXWxFoldersTree::FXWxFoldersTree(wxWindow* parent, const FXNamespace& space)
    : FXWxTreeCtrl(parent), tree_(std::make_unique<FXFoldersTree>(*this, space, *this)) {
  SetUpCommand(fxcmd::kFoldersUpOneLevel);
  SetModel(tree_.get());
}

FXWxFoldersTree::FXWxFoldersTree(wxWindow* parent, const FXNamespace& space, AssetTreeTag)
    : FXWxTreeCtrl(parent), tree_(std::make_unique<FXXmlTree>(*this, space, *this)) {
  SetOwnImages(AssetTreeImages());
  SetUpCommand(fxcmd::kFoldersUpOneLevel);
  SetModel(tree_.get());
}

FXWxFoldersTree* FXWxFoldersTree::MakeAssetTree(wxWindow* parent, const FXNamespace& space) {
  return new FXWxFoldersTree(parent, space, AssetTreeTag{});
}

FXWxFoldersTree::~FXWxFoldersTree() {
  tree_->SaveSelection();
  SetModel(nullptr);
}

std::vector<wxBitmap> FXWxFoldersTree::AssetTreeImages() {
  const wxSize size(16, 16);
  auto themed = [&](const char* name, const wxArtID& fallback) {
    wxBitmap bitmap = wxArtProvider::GetBitmap(name, wxART_OTHER, size);
    return bitmap.IsOk() ? bitmap : wxArtProvider::GetBitmap(fallback, wxART_OTHER, size);
  };
  return {themed("folder", wxART_FOLDER), themed("folder-open", wxART_FOLDER_OPEN),
          themed("starred", wxART_ADD_BOOKMARK), themed("folder-remote", wxART_GO_HOME)};
}

void FXWxFoldersTree::OnContextClick(FXTreeItem hit, const wxPoint& at) {
  tree_->OnRightButtonDown(hit);
  const std::vector<FXFoldersTree::MenuEntry> entries = tree_->AppendContextMenu();
  if (!entries.empty()) {
    wxMenu menu;
    for (const FXFoldersTree::MenuEntry& entry : entries) {
      if (!entry.command) {
        menu.AppendSeparator();
        continue;
      }
      menu.Append(entry.command, pvToWx(entry.text))->Enable(entry.enabled);
    }
    const int chosen = GetPopupMenuSelectionFromUser(menu, at);
    if (chosen != wxID_NONE) tree_->OnCommand(chosen);
  }
  tree_->OnMenuClosed();
}

void FXWxFoldersTree::OnDragItem(FXTreeItem item) {
  if (auto* assets = dynamic_cast<FXXmlTree*>(tree_.get())) assets->OnBeginDrag(item);
}
