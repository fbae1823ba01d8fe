#pragma once

#include "assets/namespace/fxnamespace.h"

#include <wx/panel.h>

class FXWxFoldersTree;
class FXWxShellTree;
class PVAppProfile;
class PVWxDockingView;

// The asset chooser's pane contents for now: the asset folder tree and the
// shell tree on two tabs, filled at the program's first idle and keeping
// their selections at close.
class PVWxAssetPane : public wxPanel {
public:
  PVWxAssetPane(wxWindow* parent, PVAppProfile* profile);
  ~PVWxAssetPane() override;

  // Puts the pane into the chooser's docking view.
  static PVWxAssetPane* Install(PVWxDockingView& view, PVAppProfile* profile);

  // Fills both trees from their roots, the saved selections restored.
  void FillTrees();
  void SaveSelections();

  FXWxFoldersTree* GetAssetTree() const { return assetTree_; }
  FXWxShellTree* GetShellTree() const { return shellTree_; }

private:
  FXNamespace space_;
  PVAppProfile* profile_;
  FXWxFoldersTree* assetTree_ = nullptr;
  FXWxShellTree* shellTree_ = nullptr;
};
