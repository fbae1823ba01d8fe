/*
 * Joins a folder tree model to the toolkit's tree control. Clicks, drags and drops arrive as
 * toolkit events, are turned into tree items and drop effects, and go to the model, which decides
 * what happens. The file-system tree and the asset tree differ in their model and images and share
 * SetUp and the event code. A drag over the tree goes through TrackDragOver and finishes with
 * DropData or EndDragTracking.
 */
#include "assets/wx/trees/fxwxfolderstree.h"

#include "assets/trees/fxtreecommands.h"
#include "assets/trees/fxxmltree.h"
#include "assets/wx/pvfxdragsources.h"
#include "assets/wx/pvwxdropoffer.h"
#include "assets/wx/trees/fxwxitemproperties.h"
#include "platform/wx/pvwxtext.h"

#include <wx/artprov.h>
#include <wx/dnd.h>

namespace {

wxDragResult resultOf(FXDropEffect effect) {
  switch (effect) {
    case FXDropEffect::kCopy: return wxDragCopy;
    case FXDropEffect::kMove: return wxDragMove;
    case FXDropEffect::kNone: break;
  }
  return wxDragNone;
}

// A link, a cancelled drag and an error all become kNone, so the model hears of nothing but a copy
// or a move.
FXDropEffect effectOf(wxDragResult result) {
  return result == wxDragMove ? FXDropEffect::kMove : result == wxDragCopy ? FXDropEffect::kCopy : FXDropEffect::kNone;
}

}  // namespace

// Files and texts dropped onto the tree's folders; the model decides what a drop does.
class FXWxFoldersTree::DropTarget : public wxDropTarget {
public:
  explicit DropTarget(FXWxFoldersTree& owner) : owner_(owner) { PVWxDropOffer::MakeDataObject(*this, files_, text_); }

  wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult) override {
    PVWxDropOffer offer(*this, *files_, *text_);
    const FXTreeItem item = owner_.ItemAt(wxPoint(x, y));
    const FXDropEffect effect = owner_.tree_->TrackDragOver(offer, wxGetKeyState(WXK_CONTROL), item, y,
                                                            owner_.GetClientSize().GetHeight());
    // Read after TrackDragOver, since the model chooses the item to mark and may have just changed
    // it.
    ShowHighlight(owner_.tree_->GetDropHighlight());
    return resultOf(effect);
  }
  void OnLeave() override {
    owner_.tree_->EndDragTracking();
    ShowHighlight(kFXNoItem);
  }
  wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult result) override {
    ShowHighlight(kFXNoItem);
    // GetData fills files_ and text_; until then only their formats are known. If it fails,
    // DropData is not reached, so the tracking has to be ended here.
    if (!GetData()) {
      owner_.tree_->EndDragTracking();
      return wxDragNone;
    }
    PVWxDropOffer offer(*this, *files_, *text_);
    owner_.tree_->DropData(offer, effectOf(result), owner_.ItemAt(wxPoint(x, y)));
    return result;
  }

private:
  void ShowHighlight(FXTreeItem item) {
    // Drag events keep coming while the pointer moves, so an unchanged item is left alone.
    if (highlighted_ == item) return;
    if (highlighted_ != kFXNoItem) owner_.SetItemDropHighlight(FXWxTreeCtrl::ToId(highlighted_), false);
    if (item != kFXNoItem) owner_.SetItemDropHighlight(FXWxTreeCtrl::ToId(item), true);
    highlighted_ = item;
  }

  FXWxFoldersTree& owner_;
  wxCustomDataObject* files_ = nullptr;
  wxTextDataObject* text_ = nullptr;
  FXTreeItem highlighted_ = kFXNoItem;
};

FXWxFoldersTree::FXWxFoldersTree(wxWindow* parent, const FXNamespace& space)
    : FXWxTreeCtrl(parent), tree_(std::make_unique<FXFoldersTree>(*this, space, *this)) {
  SetUp();
}

// The tag only tells this private constructor from the public one, which takes the same other
// arguments.
FXWxFoldersTree::FXWxFoldersTree(wxWindow* parent, const FXNamespace& space, AssetTreeTag)
    : FXWxTreeCtrl(parent), tree_(std::make_unique<FXXmlTree>(*this, space, *this)) {
  SetOwnImages(AssetTreeImages());
  SetUp();
}

void FXWxFoldersTree::SetUp() {
  SetUpCommand(fxcmd::kFoldersUpOneLevel);
  SetModel(tree_.get());
  // The window takes ownership of the drop target, so the target's reference to the tree stays
  // valid.
  SetDropTarget(new DropTarget(*this));
  tree_->SetPropertiesDialog([this](const std::u16string& path) {
    // The title shows the part after the last slash: "/docs/a.xml" gives "a.xml". A path without a
    // slash is shown whole.
    const std::size_t slash = path.find_last_of(u'/');
    FXShowItemProperties(this, path, slash == std::u16string::npos ? path : path.substr(slash + 1));
  });
}

FXWxFoldersTree* FXWxFoldersTree::MakeAssetTree(wxWindow* parent, const FXNamespace& space) {
  return new FXWxFoldersTree(parent, space, AssetTreeTag{});
}

// The selection is saved while the control still has its items. The model is then detached,
// because tree_ is destroyed before the base class, which must not be left pointing to it.
FXWxFoldersTree::~FXWxFoldersTree() {
  tree_->SaveSelection();
  SetModel(nullptr);
}

std::vector<wxBitmap> FXWxFoldersTree::AssetTreeImages() {
  const wxSize size(16, 16);
  // Takes the desktop theme's icon if it has one of that name, otherwise the toolkit's stock
  // image.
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
    const int chosen =
        PopupCommandMenu(entries, at, [](const FXFoldersTree::MenuEntry& entry) { return pvToWx(entry.text); });
    if (chosen) tree_->OnCommand(chosen);
  }
  // Runs even when the menu was empty or nothing was chosen, so that each OnRightButtonDown is
  // matched.
  tree_->OnMenuClosed();
}

void FXWxFoldersTree::OnDragItem(FXTreeItem item) {
  // Null for the file-system tree; only the asset tree is told when a drag begins and ends, even
  // if there turns out to be nothing to drag.
  auto* assets = dynamic_cast<FXXmlTree*>(tree_.get());
  if (assets) assets->OnBeginDrag(item);
  bool canCopy = false, canMove = false;
  std::vector<std::u16string> paths = tree_->BeginFolderDrag(item, &canCopy, &canMove);
  if (!paths.empty()) {
    FXFileDragSource data(std::move(paths));
    wxDropSource source(data, this);
    const int flags = canMove ? wxDrag_AllowMove : wxDrag_CopyOnly;
    // DoDragDrop returns only when the drag is over, so the data may live on the stack and the
    // model learns the outcome at once.
    tree_->EndFolderDrag(effectOf(source.DoDragDrop(flags)));
  }
  if (assets) assets->OnEndDrag();
}
