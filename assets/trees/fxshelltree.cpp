/*
 * Shows the namespace's folders as a browsable tree and tells the partner which folder was chosen:
 * at once for a click, after the keys rest for the keyboard. Folders that were read are watched,
 * and a change in one leads through a timer to a refresh that keeps the surviving items. Commands,
 * the context menu, label edits and drops check the item's attributes, call the shared verbs or
 * the rename, and then bring the tree up to date. A right-click moves the selection only for its
 * menu, and while savedSelection_ is set the partner hears of no selection change.
 */
#include "assets/trees/fxshelltree.h"

#include "assets/hooks/fxprojecthooks.h"
#include "assets/namespace/fxnamespace.h"
#include "assets/namespace/fxtreemessages.h"
#include "assets/pvfxclipboard.h"
#include "assets/trees/fxitemverbs.h"
#include "assets/trees/fxtreecommands.h"
#include "assets/trees/fxtreepartner.h"
#include "platform/registry/pvappprofile.h"

#include <set>

namespace {

// The band at the top and the bottom of the client area that scrolls a drag.
constexpr int kScrollBand = 15;

}  // namespace

FXShellTree::FXShellTree(FXTreeControl& control, const FXNamespace& space, FXTreeHost& host)
    : FXNamespaceTree(control, space, host), monitor_([this](const std::u16string&) { OnFolderChanged(); }) {}

// The timers belong to the host, which must outlive the tree; one left running would still fire
// for a tree that is gone.
FXShellTree::~FXShellTree() {
  for (int id : {fxtimer::kKeyboardDelay, fxtimer::kScrollUp, fxtimer::kScrollDown, fxtimer::kExpandOnHover,
                 fxtimer::kChangeRefresh})
    host_.StopTimer(id);
}

void FXShellTree::FillRoot(bool restore) {
  if (!InsertRootItem()) return;
  if (restore && profile_) {
    const std::u16string saved =
        profile_->GetString(kFXChooserSection, SavedSelectionName(kFXShellTreeSelectionSuffix), u"");
    // Finding the saved path expands the folders on the way to it. A folder that no longer exists
    // gives no item, and the root is selected below instead.
    const FXTreeItem found = saved.empty() ? kFXNoItem : FindItem(saved);
    if (found != kFXNoItem) control_.Select(found);
  }
  // Either branch reports the selection once: SelectItem does so itself, while the restored item
  // was selected silently.
  if (control_.GetSelectedItem() == kFXNoItem) SelectItem(control_.GetRoot());
  else OnSelectionChanged(control_.GetSelectedItem(), false);
  WatchReadFolders();
}

void FXShellTree::SaveSelection() {
  const FXTreeItem selection = control_.GetSelectedItem();
  // The namespace's root is saved as an empty path, which FillRoot reads as nothing saved, so it
  // selects the root item.
  if (!profile_ || selection == kFXNoItem) return;
  profile_->WriteString(kFXChooserSection, SavedSelectionName(kFXShellTreeSelectionSuffix),
                        control_.GetPath(selection));
}

bool FXShellTree::BrowseTo(std::u16string_view path, unsigned flags) {
  const FXTreeItem selection = control_.GetSelectedItem();
  std::u16string wanted(path);
  // The parent flag wins over the relative one, and the given path is then ignored. Both need a
  // selection, and the parent flag also fails on the root.
  if (flags & kBrowseParent) {
    if (selection == kFXNoItem || control_.GetParentItem(selection) == kFXNoItem) return false;
    wanted = control_.GetPath(control_.GetParentItem(selection));
  } else if (flags & kBrowseRelative) {
    if (selection == kFXNoItem) return false;
    wanted = FXNamespace::ChildPath(control_.GetPath(selection), path);
  }
  FXTreeItem found = FindItem(wanted);
  // The folder may be newer than the last reading, so the selected item is re-read and the search
  // tried once more. A new folder elsewhere in the tree is not found this way.
  if (found == kFXNoItem && selection != kFXNoItem) {
    RefreshItem(selection);
    found = FindItem(wanted);
  }
  if (found == kFXNoItem) return false;
  SelectItem(found);
  control_.EnsureVisible(found);
  return true;
}

bool FXShellTree::ExpandItem(FXTreeItem item) {
  FXNamespaceTree::ExpandItem(item);
  WatchReadFolders();
  return true;
}

void FXShellTree::RefreshItem(FXTreeItem item) {
  // Kept children come back through this method, so the watched set is built again at each level;
  // the outermost call runs last and sees the finished tree.
  RefreshByPaths(item);
  WatchReadFolders();
}

void FXShellTree::WatchReadFolders() {
  std::set<std::u16string> folders;
  std::vector<FXTreeItem> pending{control_.GetRoot()};
  while (!pending.empty()) {
    const FXTreeItem item = pending.back();
    pending.pop_back();
    // Folders not yet read have no items to keep current, so the walk stops at them. A collapsed
    // folder that was read is still watched until a refresh makes it forget its children.
    if (item == kFXNoItem || !control_.WasExpandedOnce(item)) continue;
    folders.insert(control_.GetPath(item));
    for (FXTreeItem child : control_.GetChildren(item)) pending.push_back(child);
  }
  monitor_.WatchOnly(folders);
}

// The refresh waits for the timer, so changes that come in before it fires share one refresh.
void FXShellTree::OnFolderChanged() { host_.StartTimer(fxtimer::kChangeRefresh, fxtimer::kChangeRefreshMs); }

void FXShellTree::NotifyPartner(FXTreeItem item) {
  // The partner gets its own copy of the path, which stays good even if its answer changes the
  // tree.
  if (partner_ && item != kFXNoItem) partner_->FolderChosen(std::u16string(control_.GetPath(item)));
}

void FXShellTree::OnSelectionChanged(FXTreeItem item, bool byKeyboard) {
  if (savedSelection_ != kFXNoItem) return;  // a right-click moved it for its menu
  if (byKeyboard) StartKeyboardDelay(item);
  else NotifyPartner(item);
}

void FXShellTree::OnTimer(int id) {
  switch (id) {
    case fxtimer::kKeyboardDelay:
      // Until the keys have rested, a tick does nothing and leaves the timer running for the next
      // one.
      if (!KeyboardRested() || control_.GetSelectedItem() == kFXNoItem) return;
      StopKeyboardDelay();
      NotifyPartner(control_.GetSelectedItem());
      return;
    case fxtimer::kScrollUp: control_.ScrollByLines(-1); return;
    case fxtimer::kScrollDown: control_.ScrollByLines(1); return;
    case fxtimer::kExpandOnHover:
      host_.StopTimer(id);
      // The drag may have left the item since the timer was started.
      if (dropItem_ != kFXNoItem) ExpandNode(dropItem_);
      return;
    case fxtimer::kChangeRefresh:
      host_.StopTimer(id);
      Refresh();
      return;
    default: return;
  }
}

unsigned FXShellTree::SelectionAttributes(unsigned mask) const {
  const FXTreeItem selection = control_.GetSelectedItem();
  // The root item gives no rights at all, which keeps it from being cut, copied or deleted.
  if (selection == kFXNoItem || control_.GetParentItem(selection) == kFXNoItem) return 0;
  return space_.Attributes(control_.GetPath(selection), mask);
}

bool FXShellTree::OnCommand(int id) {
  if (id == fxcmd::kRefresh) {
    if (control_.IsTreeShown()) Refresh();
    return false;  // the chooser's other panes refresh too
  }
  if (!control_.HasTreeFocus() || control_.IsEditingLabel()) return false;  // a label edit keeps its own keys
  const FXTreeItem selection = control_.GetSelectedItem();
  if (selection == kFXNoItem) return false;
  const std::u16string path = control_.GetPath(selection);
  switch (id) {
    case fxcmd::kUpOneLevel:
      if (control_.GetParentItem(selection) == kFXNoItem) return true;
      SelectItem(control_.GetParentItem(selection));
      return true;
    case fxcmd::kCut:
      // Shift turns Cut into Delete; the nested call repeats the focus and selection checks and
      // asks for the delete right instead of the move right.
      if (host_.IsShiftDown()) return OnCommand(fxcmd::kDelete);
      if (SelectionAttributes(kFXCanMove)) FXCutItem(path);
      return true;
    case fxcmd::kCopy:
      if (SelectionAttributes(kFXCanCopy)) FXCopyItem(path);
      return true;
    case fxcmd::kDelete:
      // The parent is re-read rather than the item, since the trashed folder drops out of the
      // parent's listing and its item goes with it.
      if (SelectionAttributes(kFXCanDelete) && FXTrashItem(path, control_.GetText(selection)))
        RefreshItem(control_.GetParentItem(selection));
      return true;
    case fxcmd::kRename: control_.EditLabel(selection); return true;
    default: return false;
  }
}

std::optional<bool> FXShellTree::UpdateCommand(int id) {
  const FXTreeItem selection = control_.GetSelectedItem();
  if (id == fxcmd::kUpOneLevel) return selection != kFXNoItem && control_.GetParentItem(selection) != kFXNoItem;
  unsigned needed = 0;
  switch (id) {
    case fxcmd::kCut: needed = kFXCanMove; break;
    case fxcmd::kCopy: needed = kFXCanCopy; break;
    case fxcmd::kDelete: needed = kFXCanDelete; break;
    case fxcmd::kRename: needed = kFXCanRename; break;
    default: return std::nullopt;
  }
  // During a label edit these commands stay enabled for the edit's own text, while OnCommand
  // returns false and leaves the work to others.
  if (id != fxcmd::kRename && control_.IsEditingLabel()) return true;
  // Without focus the state is left to whoever else handles the command.
  if (!control_.HasTreeFocus()) return std::nullopt;
  return SelectionAttributes(needed) != 0;
}

FXTreeItem FXShellTree::OnRightButtonDown(FXTreeItem hit) {
  if (control_.IsEditingLabel()) control_.EndLabelEdit();
  // A menu still open is closed first, so the real selection is remembered, not the borrowed one.
  // With A selected, a right-click on B and then on C saves A both times.
  if (savedSelection_ != kFXNoItem) OnContextMenuClosed();
  savedSelection_ = control_.GetSelectedItem();
  if (hit != kFXNoItem) control_.Select(hit);
  return control_.GetSelectedItem();
}

void FXShellTree::OnContextMenuClosed() {
  if (savedSelection_ == kFXNoItem) return;
  control_.Select(savedSelection_);  // still marked: the partner is not told
  savedSelection_ = kFXNoItem;
}

std::vector<FXShellTree::MenuEntry> FXShellTree::GetContextMenu() const {
  const FXTreeItem selection = control_.GetSelectedItem();
  if (selection == kFXNoItem) return {};
  // The root is treated as a plain folder, because SelectionAttributes would answer 0 for it.
  const unsigned attributes = control_.GetParentItem(selection) == kFXNoItem ? kFXFolder : SelectionAttributes(~0u);
  // The namespace's root has an empty path, so there is no file to open.
  const bool fileSystem = !control_.GetPath(selection).empty();
  const bool canPaste = (attributes & kFXDropTarget) && FXHasClipboardFiles();
  return {
      {kOpenCommand, fxtreemsg::kOpenItem, fileSystem},
      {},
      {fxcmd::kCut, fxtreemsg::kCutItem, (attributes & kFXCanMove) != 0},
      {fxcmd::kCopy, fxtreemsg::kCopyItem, (attributes & kFXCanCopy) != 0},
      {fxcmd::kPaste, fxtreemsg::kPasteItem, canPaste},
      {},
      {fxcmd::kDelete, fxtreemsg::kDeleteItem, (attributes & kFXCanDelete) != 0},
      {fxcmd::kRename, fxtreemsg::kRenameItem, (attributes & kFXCanRename) != 0},
      {},
      {fxcmd::kProperties, fxtreemsg::kPropertiesItem, fileSystem},
  };
}

void FXShellTree::RunContextCommand(int command) {
  const FXTreeItem selection = control_.GetSelectedItem();
  if (selection == kFXNoItem) return;
  const std::u16string path = control_.GetPath(selection);
  switch (command) {
    case kOpenCommand: FXOpenItem(path); return;
    case fxcmd::kCut: if (SelectionAttributes(kFXCanMove)) FXCutItem(path); return;
    case fxcmd::kCopy: if (SelectionAttributes(kFXCanCopy)) FXCopyItem(path); return;
    case fxcmd::kPaste:
      // Re-read only when something arrived; a paste that brought nothing leaves the tree alone.
      if (FXPasteInto(path) > 0) RefreshItem(selection);
      return;
    case fxcmd::kDelete:
      if (SelectionAttributes(kFXCanDelete) && FXTrashItem(path, control_.GetText(selection)))
        RefreshItem(control_.GetParentItem(selection));
      return;
    case fxcmd::kRename: control_.EditLabel(selection); return;
    default: return;
  }
}

bool FXShellTree::OnBeginLabelEdit(FXTreeItem item) {
  // The root is never editable, whatever its attributes say.
  return item != kFXNoItem && control_.GetParentItem(item) != kFXNoItem &&
         (space_.Attributes(control_.GetPath(item), kFXCanRename) & kFXCanRename);
}

bool FXShellTree::OnEndLabelEdit(FXTreeItem item, const std::optional<std::u16string>& text) {
  if (!text || item == kFXNoItem || control_.GetParentItem(item) == kFXNoItem) return false;
  // Has to be a copy: GetPath returns a reference, and SetPath below would overwrite the old
  // prefix that the descendants are matched against.
  const std::u16string oldPath = control_.GetPath(item);
  const std::u16string newPath = FXNamespace::ChildPath(space_.ParentOf(oldPath), *text);
  // The file is renamed first and the tree follows only on success, so a failure leaves every item
  // as it was and the label reverts. Renaming "/a/old" to "new" gives "/a/new", and the child
  // "/a/old/x" becomes "/a/new/x".
  if (text->empty() || FXRenameFile(oldPath, newPath) != kFXRenamed) return false;
  control_.SetPath(item, newPath);
  control_.SetText(item, *text);
  RepathDescendants(item, oldPath, newPath);
  // The selection did not move, but its path did, so the partner needs the new one.
  NotifyPartner(item);
  return true;
}

std::vector<std::u16string> FXShellTree::OnBeginDrag(FXTreeItem item) const {
  if (item == kFXNoItem || control_.GetParentItem(item) == kFXNoItem) return {};
  const std::u16string& path = control_.GetPath(item);
  // Either right is enough to start a drag; the root was already refused above.
  if (!(space_.Attributes(path, kFXCanCopy | kFXCanMove))) return {};
  return {path};
}

void FXShellTree::OnDragEnter(bool rightButton) {
  rightButtonDrag_ = rightButton;
  // With no item remembered, the first one the drag passes over counts as new and can start the
  // hover timer.
  dropItem_ = kFXNoItem;
}

bool FXShellTree::OnDragOver(FXTreeItem item, int y, int clientHeight) {
  const int below = clientHeight - y;
  // Scrolls towards the nearer edge when within 15 of it. With a height of 200, y = 5 gives -1, y
  // = 190 gives 1 and y = 100 gives 0. In a height of 20 the bands overlap: y = 8 gives -1, and
  // the exact middle, 10, gives 0.
  const int scrolling = y < kScrollBand && y < below ? -1 : below < kScrollBand && below < y ? 1 : 0;
  // Timers are touched only when the direction changes; restarting them on every mouse move would
  // keep putting off the next scroll.
  if (scrolling != scrolling_) {
    host_.StopTimer(fxtimer::kScrollUp);
    host_.StopTimer(fxtimer::kScrollDown);
    if (scrolling) host_.StartTimer(scrolling < 0 ? fxtimer::kScrollUp : fxtimer::kScrollDown, fxtimer::kScrollMs);
    scrolling_ = scrolling;
  }
  // The same holds for hovering: the wait starts over only on another item, and only for a closed
  // one that may have children.
  if (item != dropItem_) {
    host_.StopTimer(fxtimer::kExpandOnHover);
    if (item != kFXNoItem && control_.HasChildrenFlag(item) && !control_.IsExpanded(item))
      host_.StartTimer(fxtimer::kExpandOnHover, fxtimer::kExpandOnHoverMs);
    dropItem_ = item;
  }
  // Decides just whether a drop is accepted; scrolling and hovering work over refused items too,
  // so the drag can travel on to a better one.
  return item != kFXNoItem && (space_.Attributes(control_.GetPath(item), kFXDropTarget) & kFXDropTarget);
}

void FXShellTree::StopDragTimers() {
  for (int id : {fxtimer::kScrollUp, fxtimer::kScrollDown, fxtimer::kExpandOnHover}) host_.StopTimer(id);
  // Without this reset, a new drag entering the same band would see no change and start no
  // scrolling.
  scrolling_ = 0;
}

void FXShellTree::OnDragLeave() {
  dropItem_ = kFXNoItem;
  StopDragTimers();
}

int FXShellTree::OnDrop(FXTreeItem item, const std::vector<std::u16string>& files, FXDropAction action) {
  // The drag is over whatever the outcome, so its timers stop before the target is checked and
  // files are moved.
  OnDragLeave();
  if (item == kFXNoItem || !(space_.Attributes(control_.GetPath(item), kFXDropTarget) & kFXDropTarget)) return 0;
  const int arrived = FXDropInto(control_.GetPath(item), files, action);
  // The target is re-read if even one file arrived, since some may have failed.
  if (arrived > 0) RefreshItem(item);
  return arrived;
}
