#pragma once

#include "assets/trees/fxfolderstree.h"
#include "assets/wx/trees/fxwxtreectrl.h"

#include <memory>

// A folder tree on the toolkit: the file-system tree or, made with
// MakeAssetTree, the asset folder tree with its own images. Its context
// menu holds the tree's items.
class FXWxFoldersTree : public FXWxTreeCtrl {
public:
  // The file-system folder tree.
  FXWxFoldersTree(wxWindow* parent, const FXNamespace& space);
  // The asset folder tree.
  static FXWxFoldersTree* MakeAssetTree(wxWindow* parent, const FXNamespace& space);
  ~FXWxFoldersTree() override;

  FXFoldersTree& GetTree() { return *tree_; }
  // The asset tree's four images (folder, open folder, favorites, remote).
  static std::vector<wxBitmap> AssetTreeImages();

protected:
  void OnContextClick(FXTreeItem hit, const wxPoint& at) override;
  void OnDragItem(FXTreeItem item) override;
  void OnArrowKey(bool down) override { tree_->OnArrowKey(down); }

private:
  class DropTarget;
  struct AssetTreeTag {};
  FXWxFoldersTree(wxWindow* parent, const FXNamespace& space, AssetTreeTag);
  // The drop target, the properties dialog and the up command.
  void SetUp();

  std::unique_ptr<FXFoldersTree> tree_;
};
