/*
 * Carries out cut, copy, paste, delete and properties for the selected folder, and drags and drops
 * on the tree. Commands are checked against label editing, focus and the folder's namespace
 * attributes before the clipboard or project functions do the work. During a drag, TrackDragOver
 * keeps the highlight and the timers in step with the pointer and asks for the effect; DropData
 * performs it and ends the tracking. Operations that report a change lead to a refresh of the
 * tree.
 */
#include "assets/trees/fxfolderstree.h"

#include "assets/hooks/fxprojecthooks.h"
#include "assets/namespace/fxnamespace.h"
#include "assets/pvfxclipboard.h"
#include "assets/trees/fxtreecommands.h"
#include "assets/trees/fxtreepartner.h"
#include "platform/ui/pvuserinterface.h"

namespace {

// How near the top or bottom edge a drag scrolls the tree.
constexpr int kScrollMargin = 14;

}  // namespace

unsigned FXFoldersTree::SelectionAttributes(unsigned mask) const {
  const FXTreeItem selection = control_.GetSelectedItem();
  return selection == kFXNoItem ? 0 : space_.Attributes(control_.GetPath(selection), mask);
}

void FXFoldersTree::RefreshAfterChange() {
  RefreshItem(kFXNoItem);
  if (partner_) partner_->Refresh();
}

namespace {

bool isFileCommand(int id) {
  return id == fxcmd::kCut || id == fxcmd::kCopy || id == fxcmd::kPaste || id == fxcmd::kDelete ||
         id == fxcmd::kProperties;
}

}  // namespace

// The label edit is tested before the focus: while it runs, these commands are reported as
// enabled, and FileCommand then declines them so that the edit field can act.
std::optional<bool> FXFoldersTree::UpdateFileCommand(int id) const {
  if (!isFileCommand(id)) return std::nullopt;
  if (control_.IsEditingLabel()) return true;
  if (!HasCommandFocus()) return std::nullopt;
  const FXTreeItem selection = control_.GetSelectedItem();
  if (selection == kFXNoItem) return false;
  switch (id) {
    case fxcmd::kCut: return !IsRootItem(selection) && SelectionAttributes(kFXCanMove);
    case fxcmd::kCopy: return SelectionAttributes(kFXCanCopy) != 0;
    case fxcmd::kPaste:
      // Both bits are required, so the mask is compared whole; a plain non-zero test would accept
      // a file-system object that is no folder.
      return FXGetClipboardCommand() != 0 &&
             SelectionAttributes(kFXFileSystem | kFXFolder) == (kFXFileSystem | kFXFolder);
    case fxcmd::kDelete: return !IsRootItem(selection) && SelectionAttributes(kFXCanDelete);
    case fxcmd::kProperties: return SelectionAttributes(kFXHasProperties) != 0;
    default: return std::nullopt;
  }
}

// True means the command was consumed, even if it only beeped or found nothing to do. An empty
// result passes it on.
std::optional<bool> FXFoldersTree::FileCommand(int id) {
  // A running label edit has the keys: its field cuts, copies and pastes.
  if (!isFileCommand(id) || control_.IsEditingLabel() || !HasCommandFocus()) return std::nullopt;
  const FXTreeItem selection = control_.GetSelectedItem();
  if (selection == kFXNoItem) return true;
  // Copied, because a refresh below may replace the item that owns the string.
  const std::u16string path = control_.GetPath(selection);
  switch (id) {
    case fxcmd::kCut:
    case fxcmd::kCopy: {
      const unsigned needed = id == fxcmd::kCut ? kFXCanMove : kFXCanCopy;
      if (!SelectionAttributes(needed)) {
        pvUserInterface().Beep();
        return true;
      }
      FXClearClipboard();
      FXPutClipboardFile(path);
      // Paste reads this command back to choose between moving and copying.
      FXSetClipboardCommand(id);
      return true;
    }
    case fxcmd::kPaste: {
      const bool cut = FXGetClipboardCommand() == kFXCutCommand;
      const std::vector<std::u16string> files = FXGetClipboardFiles();
      const int done = cut ? FXProjectMoveFiles(files, path) : FXProjectCopyFiles(files, path);
      // When nothing was done, the tree and the clipboard stay as they are, so the paste can be
      // tried again.
      if (!done) return true;
      RefreshAfterChange();
      // After a move the files have left the paths on the clipboard; after a copy the entries stay
      // and can be pasted again.
      if (cut) FXClearClipboard();
      return true;
    }
    case fxcmd::kDelete: {
      if (IsRootItem(selection) || !SelectionAttributes(kFXCanDelete)) {
        pvUserInterface().Beep();
        return true;
      }
      if (!FXProjectDeleteFiles({path})) return true;
      FXClearClipboard();
      RefreshItem(kFXNoItem);
      // If the refresh moved the selection, the partner learns the new folder through the
      // selection change; only an unchanged selection needs this call.
      if (control_.GetSelectedItem() == selection && partner_) partner_->Refresh();
      return true;
    }
    case fxcmd::kProperties:
      if (showProperties_) showProperties_(path);
      return true;
    default: return std::nullopt;
  }
}

// An empty result means no drag. The root and a project being rebuilt are refused, and either
// attribute alone is enough to start. The flags may be null and are written only when a drag
// starts.
std::vector<std::u16string> FXFoldersTree::BeginFolderDrag(FXTreeItem item, bool* canCopy, bool* canMove) {
  dropHighlight_ = kFXNoItem;
  if (item == kFXNoItem || FXProjectIsRebuilding() || control_.GetParentItem(item) == kFXNoItem) return {};
  const std::u16string& path = control_.GetPath(item);
  const unsigned attributes = space_.Attributes(path, kFXCanCopy | kFXCanMove);
  if (!attributes) return {};
  if (canCopy) *canCopy = attributes & kFXCanCopy;
  if (canMove) *canMove = attributes & kFXCanMove;
  return {path};
}

void FXFoldersTree::EndFolderDrag(FXDropEffect result) {
  if (result == FXDropEffect::kMove) FXClearClipboard();
  // Runs for each result, as the target of the drag may have changed folders that the tree shows.
  RefreshAfterChange();
}

FXDropEffect FXFoldersTree::TrackDragOver(FXTransferData& data, bool ctrl, FXTreeItem over, int y, int clientHeight) {
  // The nearer edge wins. With a height of 100, y = 10 scrolls up, y = 90 scrolls down and y = 50
  // does neither. With a height of 20 both margins overlap: y = 8 scrolls up, and y = 10 is
  // equally far from both edges and gives 0.
  const int wanted = (y <= kScrollMargin && y < clientHeight - y) ? -1
                     : (clientHeight - y <= kScrollMargin && clientHeight - y < y) ? 1
                                                                                    : 0;
  // Timers are touched only on a change, so repeated calls within one margin do not restart the
  // scrolling.
  if (wanted != scrolling_) {
    if (scrolling_) host_.StopTimer(scrolling_ < 0 ? fxtimer::kScrollUp : fxtimer::kScrollDown);
    if (wanted) host_.StartTimer(wanted < 0 ? fxtimer::kScrollUp : fxtimer::kScrollDown, fxtimer::kScrollMs);
    scrolling_ = wanted;
  }
  // The hover delay starts afresh only when the item changes; small movements over the same folder
  // let it run out.
  if (over != dropHighlight_) {
    host_.StopTimer(fxtimer::kExpandOnHover);
    if (over != kFXNoItem && control_.HasChildrenFlag(over) && !control_.IsExpanded(over))
      host_.StartTimer(fxtimer::kExpandOnHover, fxtimer::kExpandOnHoverMs);
    dropHighlight_ = over;
  }
  if (over == kFXNoItem) return FXDropEffect::kNone;
  const unsigned folder = kFXFileSystem | kFXFolder;
  if (space_.Attributes(control_.GetPath(over), folder) != folder) return FXDropEffect::kNone;
  return GetDropEffect(data, ctrl, over);
}

FXDropEffect FXFoldersTree::GetDropEffect(FXTransferData& data, bool ctrl, FXTreeItem over) {
  if (over == kFXNoItem) return FXDropEffect::kNone;
  if (FXDataHasFiles(data)) {
    if (!FXProjectCanDrop(FXGetDroppedFiles(data), control_.GetPath(over))) return FXDropEffect::kNone;
    // Files move by default, and Ctrl turns the drop into a copy.
    return ctrl ? FXDropEffect::kCopy : FXDropEffect::kMove;
  }
  // Remote files are fetched by the FTP transfer, which this tree does not run yet.
  return FXDropEffect::kNone;
}

bool FXFoldersTree::DropData(FXTransferData& data, FXDropEffect effect, FXTreeItem over) {
  dropHighlight_ = kFXNoItem;
  if (over != kFXNoItem && FXDataHasFiles(data)) {
    const std::vector<std::u16string> files = FXGetDroppedFiles(data);
    // This refers to the control's own string, so it is used up before the refresh can rebuild the
    // items.
    const std::u16string& target = control_.GetPath(over);
    const int done = effect == FXDropEffect::kMove ? FXProjectMoveFiles(files, target)
                                                   : FXProjectCopyFiles(files, target);
    if (done) RefreshAfterChange();
  }
  EndDragTracking();
  return true;
}

void FXFoldersTree::EndDragTracking() {
  dropHighlight_ = kFXNoItem;
  // Has to return to 0 along with the stopped timers; otherwise the next drag into the same margin
  // would see no change and start no scrolling.
  scrolling_ = 0;
  for (int id : {fxtimer::kScrollUp, fxtimer::kScrollDown, fxtimer::kExpandOnHover}) host_.StopTimer(id);
}
