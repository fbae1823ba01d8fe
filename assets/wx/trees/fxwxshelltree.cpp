/*
 * Joins the shell tree model to the toolkit's tree control and handles its context menu, drags out
 * of it and files dropped onto it. A drag over the tree begins with OnDragEnter, is followed by
 * OnDragOver and finishes with OnDrop or OnDragLeave. The action of a drop comes from the Ctrl and
 * Shift keys, or from a menu when the model asks for one. The window holds the model and detaches
 * it before it goes.
 */
#include "assets/wx/trees/fxwxshelltree.h"

#include "assets/namespace/fxtreemessages.h"
#include "assets/trees/fxitemverbs.h"
#include "assets/trees/fxtreecommands.h"
#include "assets/wx/pvfxdragsources.h"
#include "assets/wx/trees/fxwxitemproperties.h"
#include "base/core/pvmessages.h"
#include "platform/wx/pvwxtext.h"

#include <wx/dnd.h>
#include <wx/menu.h>

namespace {

wxString menuText(std::uint16_t number) { return pvToWx(pvLoadMessage(number)); }

// What a drop with the right button does, as the user picks it; none: cancelled.
std::optional<FXDropAction> askDropAction(wxWindow& window) {
  wxMenu menu;
  menu.Append(1, menuText(fxtreemsg::kMoveHere));
  menu.Append(2, menuText(fxtreemsg::kCopyHere));
  menu.Append(3, menuText(fxtreemsg::kLinkHere));
  menu.AppendSeparator();
  menu.Append(4, menuText(fxtreemsg::kCancelDrop));
  // The Cancel entry, 4, and a menu closed without a choice both end in the default case, so both
  // cancel the drop.
  switch (window.GetPopupMenuSelectionFromUser(menu)) {
    case 1: return FXDropAction::kMove;
    case 2: return FXDropAction::kCopy;
    case 3: return FXDropAction::kLink;
    default: return std::nullopt;
  }
}

wxDragResult resultOf(FXDropAction action) {
  switch (action) {
    case FXDropAction::kCopy: return wxDragCopy;
    case FXDropAction::kLink: return wxDragLink;
    case FXDropAction::kMove: return wxDragMove;
  }
  return wxDragNone;
}

}  // namespace

// Files dropped onto the tree's folders.
class FXWxShellTree::DropTarget : public wxFileDropTarget {
public:
  explicit DropTarget(FXWxShellTree& owner) : owner_(owner) {}

  wxDragResult OnEnter(wxCoord x, wxCoord y, wxDragResult suggested) override {
    // The right button is noted on entering, because by the time of the drop it has been released.
    owner_.tree_.OnDragEnter(wxGetMouseState().RightIsDown());
    return OnDragOver(x, y, suggested);
  }
  wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult) override {
    const FXTreeItem item = owner_.ItemAt(wxPoint(x, y));
    const bool takes = owner_.tree_.OnDragOver(item, y, owner_.GetClientSize().GetHeight());
    owner_.SetItemDropHighlight(FXWxTreeCtrl::ToId(highlighted_), false);
    if (item != kFXNoItem) owner_.SetItemDropHighlight(FXWxTreeCtrl::ToId(item), true);
    highlighted_ = item;
    // Tested only after the highlight has moved, so the mark follows the pointer even over items
    // that refuse the files.
    if (!takes) return wxDragNone;
    return resultOf(FXDefaultDropAction(wxGetKeyState(WXK_CONTROL), wxGetKeyState(WXK_SHIFT)));
  }
  void OnLeave() override {
    ClearHighlight();
    owner_.tree_.OnDragLeave();
  }
  bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& names) override {
    ClearHighlight();
    const FXTreeItem item = owner_.ItemAt(wxPoint(x, y));
    std::vector<std::u16string> files;
    for (const wxString& name : names) files.push_back(pvFromWx(name));
    // The keys are read before any menu opens; an answer from the menu then replaces their action,
    // and a cancelled menu leaves it empty.
    std::optional<FXDropAction> action =
        FXDefaultDropAction(wxGetKeyState(WXK_CONTROL), wxGetKeyState(WXK_SHIFT));
    if (owner_.tree_.DropNeedsMenu()) action = askDropAction(owner_);
    if (!action) {
      // OnDrop is not called for a cancelled drop, so the model is told here that the drag is
      // over.
      owner_.tree_.OnDragLeave();
      return false;
    }
    return owner_.tree_.OnDrop(item, files, *action) > 0;
  }

private:
  void ClearHighlight() {
    if (highlighted_ != kFXNoItem) owner_.SetItemDropHighlight(FXWxTreeCtrl::ToId(highlighted_), false);
    highlighted_ = kFXNoItem;
  }

  FXWxShellTree& owner_;
  FXTreeItem highlighted_ = kFXNoItem;
};

FXWxShellTree::FXWxShellTree(wxWindow* parent, const FXNamespace& space)
    : FXWxTreeCtrl(parent), tree_(*this, space, *this) {
  SetUpCommand(fxcmd::kUpOneLevel);
  SetModel(&tree_);
  SetDropTarget(new DropTarget(*this));
}

// The selection is saved while the control still has its items. The base class outlives tree_, so
// it has to let go of the model here.
FXWxShellTree::~FXWxShellTree() {
  tree_.SaveSelection();
  SetModel(nullptr);
}

void FXWxShellTree::OnContextClick(FXTreeItem hit, const wxPoint& at) {
  // The model answers with the item the menu is for. With none there is no menu, but
  // OnContextMenuClosed still follows.
  const FXTreeItem shown = tree_.OnRightButtonDown(hit);
  if (shown != kFXNoItem) {
    const int chosen = PopupCommandMenu(tree_.GetContextMenu(), at,
                                        [](const FXShellTree::MenuEntry& entry) { return menuText(entry.text); });
    // The properties dialog needs a parent window, so it is opened here; other commands go to the
    // model, and 0 means nothing was chosen.
    if (chosen == fxcmd::kProperties) FXShowItemProperties(this, GetPath(shown), GetText(shown));
    else if (chosen) tree_.RunContextCommand(chosen);
  }
  tree_.OnContextMenuClosed();
}

void FXWxShellTree::OnDragItem(FXTreeItem item) {
  std::vector<std::u16string> paths = tree_.OnBeginDrag(item);
  if (paths.empty()) return;
  FXFileDragSource data(std::move(paths));
  wxDropSource source(data, this);
  // Blocks until the drag ends, so data and source can live on the stack. wxDrag_AllowMove lets
  // the target choose between copying and moving.
  source.DoDragDrop(wxDrag_AllowMove);
}
