#include "shell/wx/panes/pvwxassetpane.h"

#include "assets/namespace/fxtreemessages.h"
#include "assets/pvfxfolders.h"
#include "base/core/pvmessages.h"
#include "platform/wx/pvwxtext.h"
#include "assets/wx/trees/fxwxfolderstree.h"
#include "assets/wx/trees/fxwxshelltree.h"
#include "platform/registry/pvappprofile.h"
#include "shell/wx/frame/pvwxdockingview.h"

#include <wx/notebook.h>
#include <wx/sizer.h>

namespace {

constexpr char16_t kAssetTreeText[] = u"XML Tree";

}  // namespace

PVWxAssetPane::PVWxAssetPane(wxWindow* parent, PVAppProfile* profile)
    : wxPanel(parent, wxID_ANY), space_(FXNamespace::FromSystem()), profile_(profile) {
  auto* tabs = new wxNotebook(this, wxID_ANY);
  assetTree_ = FXWxFoldersTree::MakeAssetTree(tabs, space_);
  shellTree_ = new FXWxShellTree(tabs, space_);
  tabs->AddPage(assetTree_, pvToWx(pvLoadMessage(fxtreemsg::kAssetsTab)));
  tabs->AddPage(shellTree_, pvToWx(pvLoadMessage(fxtreemsg::kShellTab)));
  assetTree_->GetTree().SetWindowText(kAssetTreeText);
  assetTree_->GetTree().SetProfile(profile);
  shellTree_->GetTree().SetProfile(profile);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(tabs, 1, wxEXPAND);
  SetSizer(sizer);
}

PVWxAssetPane::~PVWxAssetPane() {
  // The trees use the namespace to the end.
  DestroyChildren();
}

PVWxAssetPane* PVWxAssetPane::Install(PVWxDockingView& view, PVAppProfile* profile) {
  wxWindow* inner = view.GetInnerWindow();
  if (!inner) return nullptr;
  if (wxSizer* sizer = inner->GetSizer()) sizer->Clear(true);
  auto* pane = new PVWxAssetPane(inner, profile);
  if (wxSizer* sizer = inner->GetSizer()) sizer->Add(pane, 1, wxEXPAND);
  inner->Layout();
  view.saveState = [pane] { pane->SaveSelections(); };
  view.initialise = [pane](bool) { pane->FillTrees(); };
  return pane;
}

void PVWxAssetPane::FillTrees() {
  assetTree_->GetTree().SetRootPath(FXGetAssetsRoot(), true);
  shellTree_->GetTree().SetRootPath(u"", true);
}

void PVWxAssetPane::SaveSelections() {
  assetTree_->GetTree().SaveSelection();
  shellTree_->GetTree().SaveSelection();
}
