#pragma once

#include "assets/trees/fxshelltree.h"
#include "assets/wx/trees/fxwxtreectrl.h"

// The shell tab's folder tree on the toolkit: the namespace's tree with its
// context menu, the properties dialog, drags out and drops in.
class FXWxShellTree : public FXWxTreeCtrl {
public:
  FXWxShellTree(wxWindow* parent, const FXNamespace& space);
  ~FXWxShellTree() override;

  FXShellTree& GetTree() { return tree_; }

protected:
  void OnContextClick(FXTreeItem hit, const wxPoint& at) override;
  void OnDragItem(FXTreeItem item) override;

private:
  class DropTarget;

  FXShellTree tree_;
};
