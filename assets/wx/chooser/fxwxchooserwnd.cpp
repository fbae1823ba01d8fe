/*
 * Builds the chooser's tabs, each a splitter with a tree above a view, and routes commands to
 * whichever tab is shown. In the asset tab AssetTreePartner carries choices from the tree to the
 * viewer and page events back; in the shell tab the view host and the browser frame do the
 * linking. A command is offered to the shown tab's tree first and to its view only if the tree
 * declines. The asset tab can be absent, and then its splitter, tree and viewer are all null. The
 * trees get their roots from ResetTrees after construction, and SaveState writes the layout values
 * the constructor reads.
 */
#include "assets/wx/chooser/fxwxchooserwnd.h"

#include "assets/pvfxfolders.h"
#include "assets/shellview/fxshellbrowserframe.h"
#include "assets/trees/fxtreecommands.h"
#include "assets/trees/fxtreepartner.h"
#include "assets/trees/fxxmltree.h"
#include "assets/wx/chooser/fxwxdataviewer.h"
#include "assets/wx/chooser/fxwxshellviewhost.h"
#include "assets/wx/chooser/tabs/fxcontroltabs.h"
#include "assets/wx/pvfxdesktopicon.h"
#include "assets/wx/trees/fxwxfolderstree.h"
#include "assets/wx/trees/fxwxshelltree.h"
#include "base/core/pvmessages.h"
#include "platform/registry/pvappprofile.h"
#include "platform/text/pvutf.h"
#include "platform/wx/pvwxtext.h"

#include <wx/artprov.h>
#include <wx/dnd.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/utils.h>

namespace {

constexpr char16_t kAssetTreeText[] = u"XML Tree";

wxSplitterWindow* makeSplitter(wxWindow* parent) {
  auto* splitter =
      new wxSplitterWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_3DSASH | wxSP_LIVE_UPDATE);
  // A minimum above zero also keeps a drag of the sash from closing a pane altogether.
  splitter->SetMinimumPaneSize(20);
  // With gravity 0 a change of the window's height goes to the lower pane, so the tree keeps the
  // height that is saved in the profile.
  splitter->SetSashGravity(0.0);
  return splitter;
}

// True for the window itself or anything inside it; false when the window is null or nothing has
// the focus. The cast is there because IsDescendant takes a non-const pointer.
bool hasFocusIn(const wxWindow* window) {
  const wxWindow* focus = wxWindow::FindFocus();
  return window && focus && (focus == window || window->IsDescendant(const_cast<wxWindow*>(focus)));
}

}  // namespace

// The asset tree's choices go to the data viewer; the viewer's page events to the tree.
class FXWxChooserWnd::AssetTreePartner : public FXTreePartner, public FXViewerPartner {
public:
  AssetTreePartner(FXXmlDataViewer& viewer, FXXmlTree& tree) : viewer_(viewer), tree_(tree) {}
  void AssetPageChosen(const std::u16string& url, bool readOnly) override {
    // An empty address means the choice has no page to show, so the old one is cleared away.
    if (url.empty()) viewer_.ClearView();
    else viewer_.ShowFolder(url, readOnly);
  }
  void Refresh() override { viewer_.Refresh(); }
  void PageCompleted() override { tree_.OnDocumentLoaded(viewer_.GetPage()); }
  void ConvertPressed() override { tree_.OnConvertToAssets(); }

private:
  FXXmlDataViewer& viewer_;
  FXXmlTree& tree_;
};

// Dragging over a tab's label brings its page forward; nothing drops there.
class FXWxChooserWnd::TabDragSwitcher : public wxDropTarget {
public:
  explicit TabDragSwitcher(wxNotebook& tabs) : wxDropTarget(new wxTextDataObject), tabs_(tabs) {}
  wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult) override {
    const int tab = tabs_.HitTest(wxPoint(x, y));
    // Drag-over calls come repeatedly while the pointer moves, so the page is switched only when
    // the label under it is not the current one.
    if (tab != wxNOT_FOUND && tab != tabs_.GetSelection()) tabs_.SetSelection(static_cast<size_t>(tab));
    // Refuses the drop on the label itself; the page brought forward has to take it.
    return wxDragNone;
  }
  wxDragResult OnData(wxCoord, wxCoord, wxDragResult) override { return wxDragNone; }

private:
  wxNotebook& tabs_;
};

FXWxChooserWnd::FXWxChooserWnd(wxWindow* parent, PVAppProfile* profile)
    : wxPanel(parent, 28000), space_(FXNamespace::FromSystem()), profile_(profile) {
  SetName("FXChooserWnd");
  tabs_ = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxNB_BOTTOM);
  // The order of the images is fixed: AddPage uses 0 for the asset tab and 1 for the shell tab,
  // and control tabs use kControlTabImage, which is 2.
  auto* images = new wxImageList(16, 16, true);
  images->Add(wxArtProvider::GetBitmap(wxART_FOLDER, wxART_OTHER, wxSize(16, 16)));
  wxBitmap desktop;
  desktop.CopyFromIcon(FXGetDesktopIcon());
  // Something must be added even when the desktop icon fails, or the next image would slide from
  // index 2 to 1.
  images->Add(desktop.IsOk() ? desktop : wxArtProvider::GetBitmap(wxART_FOLDER, wxART_OTHER, wxSize(16, 16)));
  images->Add(wxArtProvider::GetBitmap(wxART_EXECUTABLE_FILE, wxART_OTHER, wxSize(16, 16)));
  // The notebook owns the list from here on, and likewise the drop target set below.
  tabs_->AssignImageList(images);
  tabs_->SetDropTarget(new TabDragSwitcher(*tabs_));
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(tabs_, 1, wxEXPAND);
  SetSizer(sizer);

  // Read once, so that all the layout values come from the defaults or none do. Without a profile
  // the fallbacks are used as well.
  const bool defaults = wxGetKeyState(WXK_CONTROL);
  auto saved = [&](const char16_t* value, int fallback) {
    return defaults || !profile_ ? fallback : static_cast<int>(profile_->GetInt(kSection, value, fallback));
  };
  if (FXHasWebBrowser()) MakeAssetTab(saved(kXmlSplitter, kDefaultSplitter));
  MakeShellTab(saved(kShellSplitter, kDefaultSplitter));
  // Without a viewer the shell tab is the only page, so the saved index is not even read.
  int active = viewer_ ? saved(kActiveTab, 0) : 0;
  // Control tabs do not exist yet at this point. If one was showing at the last save, say index 2,
  // the count here is 2 and the choice falls back to tab 0.
  if (active < 0 || static_cast<size_t>(active) >= tabs_->GetPageCount()) active = 0;
  tabs_->SetSelection(static_cast<size_t>(active));
  // Made after both splitters, which it is given; the asset splitter may be null here.
  controlTabs_ = std::make_unique<FXControlTabs>(*tabs_, assetSplitter_, shellSplitter_, kControlTabImage);
  FXSetChooserWnd(this);
}

FXWxChooserWnd::~FXWxChooserWnd() {
  // Another chooser may have registered itself in the meantime, and its registration must stay.
  if (FXGetChooserWnd() == this) FXSetChooserWnd(nullptr);
  // Runs while the notebook still exists. The children are then destroyed here in the body,
  // because the base class would get to them only after this class's members were gone.
  controlTabs_->RemoveAll();
  // The trees and the viewer use the namespace and the frame to the end.
  DestroyChildren();
}

// The height is the sash position, that is the height of the tree pane. All three asset pointers
// are either set or null when this returns, and the rest of the class relies on that.
void FXWxChooserWnd::MakeAssetTab(int height) {
  assetSplitter_ = makeSplitter(tabs_);
  assetTree_ = FXWxFoldersTree::MakeAssetTree(assetSplitter_, space_);
  viewer_ = new FXWxDataViewer(assetSplitter_);
  if (!viewer_->HasBrowser()) {
    // The engine's module is there but gives no engine: no asset tab.
    assetSplitter_->Destroy();
    // The tree and viewer were children of the splitter and went with it, so their pointers have
    // to be cleared too.
    assetSplitter_ = nullptr;
    assetTree_ = nullptr;
    viewer_ = nullptr;
    return;
  }
  assetSplitter_->SplitHorizontally(assetTree_, viewer_, height);
  tabs_->AddPage(assetSplitter_, pvToWx(pvLoadMessage(kFXAssetTabLabel)), false, 0);
  FXFoldersTree& tree = assetTree_->GetTree();
  tree.SetWindowText(kAssetTreeText);
  tree.SetProfile(profile_);
  // The cast is unchecked and holds only while MakeAssetTree builds an FXXmlTree. The one partner
  // object then serves both sides.
  assetPartner_ = std::make_unique<AssetTreePartner>(viewer_->GetViewer(), static_cast<FXXmlTree&>(tree));
  tree.SetPartner(assetPartner_.get());
  viewer_->GetViewer().SetPartner(assetPartner_.get());
  // The outer callback is looked up at the time of the call, so the owner may set it after
  // construction or leave it empty.
  viewer_->onContextMenu = [this](const wxPoint& at) {
    if (onContextMenu) onContextMenu(at);
  };
}

void FXWxChooserWnd::MakeShellTab(int height) {
  shellSplitter_ = makeSplitter(tabs_);
  shellTree_ = new FXWxShellTree(shellSplitter_, space_);
  shellHost_ = new FXWxShellViewHost(shellSplitter_, space_);
  shellSplitter_->SplitHorizontally(shellTree_, shellHost_, height);
  tabs_->AddPage(shellSplitter_, pvToWx(pvLoadMessage(kFXShellTabLabel)), false, 1);
  FXShellTree& tree = shellTree_->GetTree();
  tree.SetProfile(profile_);
  // The frame holds on to the tree and the namespace, so it is made after the tree and must
  // outlive the windows, which the destructor sees to.
  shellFrame_ = std::make_unique<FXShellBrowserFrame>(space_, tree, profile_);
  shellFrame_->statusSink = [this](const std::u16string& text) {
    if (onStatusText) onStatusText(text);
  };
  shellHost_->SetFrame(shellFrame_.get());
  // Commands going back from the view to the tree. Refresh becomes a RefreshItem call with no
  // particular item; other commands go through the tree's usual OnCommand.
  shellHost_->treeCommand = [this](int command) {
    FXShellTree& shell = shellTree_->GetTree();
    if (command == FXWxShellViewHost::kRefreshCommand) shell.RefreshItem(kFXNoItem);
    else shell.OnCommand(command);
  };
  // Closes the circle: the tree's choices go to the host, which has its frame by now.
  tree.SetPartner(shellHost_);
}

void FXWxChooserWnd::ResetTrees(bool restore) {
  if (assetTree_) assetTree_->GetTree().SetRootPath(FXGetAssetsRoot(), restore);
  if (shellTree_) shellTree_->GetTree().SetRootPath(u"", restore);
}

void FXWxChooserWnd::SaveState() {
  if (assetTree_) assetTree_->GetTree().SaveSelection();
  if (shellTree_) shellTree_->GetTree().SaveSelection();
  if (!profile_) return;
  // An unsplit window has no meaningful sash position, so the value saved earlier is left alone.
  if (assetSplitter_ && assetSplitter_->IsSplit())
    profile_->WriteInt(kSection, kXmlSplitter, assetSplitter_->GetSashPosition());
  if (shellSplitter_ && shellSplitter_->IsSplit())
    profile_->WriteInt(kSection, kShellSplitter, shellSplitter_->GetSashPosition());
  if (tabs_->GetSelection() != wxNOT_FOUND) profile_->WriteInt(kSection, kActiveTab, tabs_->GetSelection());
}

void FXWxChooserWnd::CloseViewer() {
  if (viewer_) viewer_->GetViewer().CloseViewer();
}

bool FXWxChooserWnd::AddControlTab(const std::u16string& name, const std::u16string& controlClass) {
  return controlTabs_->Add(name, controlClass);
}

bool FXWxChooserWnd::SelectControlTab(const std::u16string& name) { return controlTabs_->Select(name); }
bool FXWxChooserWnd::RemoveControlTab(const std::u16string& name) { return controlTabs_->Remove(name); }
bool FXWxChooserWnd::RemoveAllControlTabs() { return controlTabs_->RemoveAll(); }
IDispatch* FXWxChooserWnd::GetTabControl(const std::u16string& name) { return controlTabs_->GetControl(name); }

// Compares windows, not indexes: when the asset tab is absent the shell tab has index 0.
bool FXWxChooserWnd::IsAssetTabShown() const {
  return assetSplitter_ && tabs_->GetCurrentPage() == assetSplitter_;
}

bool FXWxChooserWnd::IsShellTabShown() const {
  return shellSplitter_ && tabs_->GetCurrentPage() == shellSplitter_;
}

std::vector<FXFoldersTree::MenuEntry> FXWxChooserWnd::AppendContextMenu() {
  std::vector<FXFoldersTree::MenuEntry> entries;
  if (assetTree_ && IsAssetTabShown()) entries = assetTree_->GetTree().AppendContextMenu();
  // The viewer's part is added only while its menu is open, which holds just during its
  // onContextMenu callback. Called at another time, this returns the tree's entries alone.
  if (!viewer_ || !IsAssetTabShown() || !viewer_->GetViewer().IsMenuOpen()) return entries;
  FXXmlDataViewer& viewer = viewer_->GetViewer();
  // This point is in the page's own coordinates, unlike the screen point given to onContextMenu.
  const wxPoint& at = viewer_->GetMenuPoint();
  const std::vector<FXXmlDataViewer::MenuEntry> own = viewer.ContextMenuAt(at.x, at.y);
  // An empty entry separates the two groups, and only when both have something.
  if (!entries.empty() && !own.empty()) entries.push_back({});
  for (const FXXmlDataViewer::MenuEntry& entry : own) {
    // Entries with command 0 are never enabled. When the viewer has no opinion on a command, it
    // counts as enabled.
    const bool enabled =
        entry.command != 0 && viewer.UpdateCommand(entry.command, true, FXUpdateSource::kContextMenu).value_or(true);
    entries.push_back({entry.command, entry.text, enabled});
  }
  return entries;
}

// The pane and tab commands are taken first, whatever tab is shown. With a control tab in front,
// neither block below applies and only Refresh is still reported as taken.
bool FXWxChooserWnd::HandleCommand(int id) {
  switch (id) {
    case kSwitchPane:
    case kSwitchPaneToo: SwitchPane(); return true;
    case kNextTab: NextTab(); return true;
    case kPreviousTab: PreviousTab(); return true;
    default: break;
  }
  if (IsAssetTabShown()) {
    if (assetTree_->GetTree().OnCommand(id)) return true;
    // A command of the viewer's menu acts on the asset under the pointer then.
    const bool pageFocused = viewer_->PageHasFocus() || viewer_->GetViewer().IsMenuOpen();
    if (viewer_->GetViewer().OnCommand(id, pageFocused)) return true;
  }
  if (IsShellTabShown()) {
    if (shellTree_->GetTree().OnCommand(id)) return true;
    if (id == fxcmd::kRefresh) shellHost_->RefreshView();
  }
  // Refresh is the chooser's whether or not a pane took it.
  return id == fxcmd::kRefresh;
}

// The first part with an answer decides, even if that answer is false; nullopt passes the question
// on, and at the end means that the chooser has no say.
std::optional<bool> FXWxChooserWnd::UpdateCommand(int id) const {
  if (IsAssetTabShown()) {
    if (const std::optional<bool> tree = assetTree_->GetTree().UpdateCommand(id)) return tree;
    const std::optional<bool> page =
        viewer_->GetViewer().UpdateCommand(id, viewer_->PageHasFocus(), FXUpdateSource::kMenu);
    if (page) return page;
  }
  // The program's edit commands stay away from the folder view while it has the focus.
  if (IsShellTabShown() && shellHost_->HasFocusInside() &&
      (id == fxcmd::kCut || id == fxcmd::kCopy || id == fxcmd::kPaste || id == fxcmd::kDelete))
    return false;
  if (IsShellTabShown())
    if (const std::optional<bool> tree = shellTree_->GetTree().UpdateCommand(id)) return tree;
  return std::nullopt;
}

// Goes to the view when the focus is in the tree, and to the tree in any other case, also when the
// focus is outside the chooser. Nothing happens on a control tab.
void FXWxChooserWnd::SwitchPane() {
  if (IsAssetTabShown()) {
    if (hasFocusIn(assetTree_)) viewer_->FocusPage();
    else assetTree_->SetFocus();
    return;
  }
  if (IsShellTabShown()) {
    if (hasFocusIn(shellTree_)) shellHost_->GetList()->SetFocus();
    else shellTree_->SetFocus();
  }
}

void FXWxChooserWnd::NextTab() {
  const int count = static_cast<int>(tabs_->GetPageCount());
  if (count == 0 || tabs_->GetSelection() == wxNOT_FOUND) return;
  // Wraps round at the end: with three tabs and the last one shown, (2 + 1) % 3 gives 0.
  tabs_->SetSelection(static_cast<size_t>((tabs_->GetSelection() + 1) % count));
}

void FXWxChooserWnd::PreviousTab() {
  const int count = static_cast<int>(tabs_->GetPageCount());
  if (count == 0 || tabs_->GetSelection() == wxNOT_FOUND) return;
  // The count is added before subtracting so that the first tab does not give -1: with three tabs,
  // (0 + 3 - 1) % 3 is 2.
  tabs_->SetSelection(static_cast<size_t>((tabs_->GetSelection() + count - 1) % count));
}

bool FXWxChooserWnd::SelectFolder(const std::u16string& path) {
  if (!assetTree_) return false;
  // The tab comes forward only after the tree has accepted the path, so a failed call leaves the
  // shown tab as it was.
  if (!assetTree_->GetTree().SelectPath(path)) return false;
  if (assetSplitter_) tabs_->SetSelection(static_cast<size_t>(tabs_->FindPage(assetSplitter_)));
  return true;
}

void FXWxChooserWnd::Refresh() { HandleCommand(fxcmd::kRefresh); }

std::u16string FXWxChooserWnd::GetViewerUrl() const { return viewer_ ? viewer_->DocumentUrl() : std::u16string(); }

bool FXWxChooserWnd::NavigateViewer(const std::u16string& url) {
  if (!viewer_) return false;
  // Blank and file pages go through the viewer's Navigate, which returns nothing, so they count as
  // success; for other addresses the browser's own result is returned.
  return url == u"about:blank" || url.starts_with(u"file:") ? (viewer_->Navigate(url), true)
                                                            : viewer_->GetBrowser().Navigate2(url);
}

void FXWxChooserWnd::StopViewer() {
  if (viewer_) viewer_->Stop();
}

void FXWxChooserWnd::RefreshViewer() {
  if (viewer_) viewer_->GetViewer().Refresh();
}
