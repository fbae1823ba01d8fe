/*
 * Runs a folder tree whose selection drives a partner pane and which takes the pane's changes
 * back. A new selection sets currentFolder_ and reaches the partner at once, or after a delay when
 * it came from the keyboard. Requests from the partner name children of that folder and are
 * applied to the existing items. Label edits rename on disk, and refreshes asked for meanwhile are
 * held until the rename has settled. Menu entries take their enabled state from the same update
 * rules as the commands.
 */
#include "assets/trees/fxfolderstree.h"

#include "assets/hooks/fxprojecthooks.h"
#include "assets/namespace/fxnamespace.h"
#include "assets/pvfxfolders.h"
#include "assets/trees/fxtreecommands.h"
#include "assets/trees/fxtreepartner.h"
#include "platform/registry/pvappprofile.h"
#include "platform/ui/pvuserinterface.h"
#include "resources/pvmenuresource.h"

FXFoldersTree::FXFoldersTree(FXTreeControl& control, const FXNamespace& space, FXTreeHost& host)
    : FXNamespaceTree(control, space, host), projectMarking_(FXProjectSupport()) {}

// The timers belong to the host, so it must still exist when the tree is destroyed.
FXFoldersTree::~FXFoldersTree() {
  for (int id : {fxtimer::kKeyboardDelay, fxtimer::kScrollUp, fxtimer::kScrollDown, fxtimer::kExpandOnHover})
    host_.StopTimer(id);
}

void FXFoldersTree::FillRoot(bool restore) {
  if (!InsertRootItem()) return;
  if (restore && profile_)
    SelectPath(profile_->GetString(kFXChooserSection, SavedSelectionName(kFXFoldersTreeSelectionSuffix), u""));
  // The root is the fallback when nothing was restored, for instance because the saved folder has
  // gone.
  if (control_.GetSelectedItem() == kFXNoItem) SelectItem(control_.GetRoot());
}

void FXFoldersTree::SaveSelection() {
  if (!profile_ || currentFolder_.empty()) return;
  std::u16string saved = currentFolder_;
  const std::u16string desktop = space_.DesktopPath();
  // The prefix goes in front of the full path: with the desktop at /home/u/Desktop, the folder
  // /home/u/Desktop/A is saved as "Desktop//home/u/Desktop/A". SelectPath strips the prefix and
  // gets the full path back.
  if (!desktop.empty() && saved.compare(0, desktop.size(), desktop) == 0) saved = kFXDesktopPrefix + saved;
  profile_->WriteString(kFXChooserSection, SavedSelectionName(kFXFoldersTreeSelectionSuffix), saved);
}

FXTreeItem FXFoldersTree::ChildWithPath(FXTreeItem parent, std::u16string_view path) const {
  for (FXTreeItem child : control_.GetChildren(parent))
    if (control_.GetPath(child) == path) return child;
  return kFXNoItem;
}

// There are three cases: a tree rooted at an ordinary folder searches from its root, a path with
// the desktop prefix is searched below the desktop or root folder, and another path is searched
// from the file system's "/" item. When nothing is found the selection stays as it was, though
// nodes may have been expanded on the way.
bool FXFoldersTree::SelectPath(std::u16string_view path) {
  const FXTreeItem root = control_.GetRoot();
  if (path.empty() || root == kFXNoItem) return false;
  FXTreeItem found = kFXNoItem;
  const bool onDesktop = rootPath_.empty() || space_.IsRootEntry(rootPath_);
  if (!onDesktop) {
    found = path == rootPath_ ? root : SearchBelow(root, path);
  } else if (path.starts_with(kFXDesktopPrefix)) {
    const std::u16string_view rest = path.substr(std::u16string_view(kFXDesktopPrefix).size());
    const std::u16string rootFolder = rootPath_.empty() ? space_.DesktopPath() : rootPath_;
    found = rest == rootFolder ? root : SearchBelow(root, rest);
  } else {
    // Other paths through the whole file system, as a file manager reaches them.
    ExpandNode(root);
    // With an empty rootPath_ the file system is a child of the root item, hence the expansion
    // first; otherwise the root item itself is the starting point.
    const FXTreeItem fileSystem = rootPath_.empty() ? ChildWithPath(root, u"/") : root;
    if (fileSystem == kFXNoItem) return false;
    found = control_.GetPath(fileSystem) == path ? fileSystem : SearchBelow(fileSystem, path);
  }
  if (found == kFXNoItem) return false;
  SelectItem(found);
  control_.EnsureVisible(found);
  return true;
}

// Walks down one level at a time, expanding each node on the way so that its children exist as
// items. The start item itself is not compared; callers do that first.
FXTreeItem FXFoldersTree::SearchBelow(FXTreeItem start, std::u16string_view path) {
  ExpandNode(start);
  for (FXTreeItem child : control_.GetChildren(start)) {
    const std::u16string& childPath = control_.GetPath(child);
    if (childPath == path) return child;
    if (childPath.empty() || !path.starts_with(childPath)) continue;
    // A text prefix must end at a folder boundary. For "/home/a", the child "/home" qualifies
    // because a slash follows at index 5, while "/ho" is passed over because "m" follows. The item
    // "/" qualifies by its own final slash.
    if (childPath.back() == u'/' || (path.size() > childPath.size() && path[childPath.size()] == u'/'))
      return SearchBelow(child, path);
  }
  return kFXNoItem;
}

bool FXFoldersTree::SkipEnumeratedItem(const std::u16string& path) const {
  return !(space_.Attributes(path, kFXFileSystem) & kFXFileSystem);
}

bool FXFoldersTree::InsertChildFolder(const std::u16string& folder, const std::u16string& path, FXTreeItem parent) {
  // False here means that no item was made for the path.
  if (SkipEnumeratedItem(path)) return false;
  // Project folders would be marked here; this system opens no project.
  if (projectMarking_) FXProjectHasPath(path);
  return FXNamespaceTree::InsertChildFolder(folder, path, parent);
}

// While suspended, any number of requests collapse into one flag and the item asked for is
// forgotten; EndRenameSuspension then refreshes with kFXNoItem.
void FXFoldersTree::RefreshItem(FXTreeItem item) {
  if (refreshSuspended_) {
    refreshPending_ = true;
    return;
  }
  RefreshByPaths(item);
}

void FXFoldersTree::NotifyPartner(const std::u16string& path) {
  // The partner gets a copy, so a selection change it causes cannot alter the string it is working
  // with when that string came from currentFolder_.
  if (partner_) partner_->FolderChosen(std::u16string(path));
}

void FXFoldersTree::OnSelectionChanged(FXTreeItem item, bool byKeyboard) {
  if (item == kFXNoItem) return;
  // The current folder changes immediately even for the keyboard; only the partner's notice waits.
  currentFolder_ = control_.GetPath(item);
  if (byKeyboard) StartKeyboardDelay(item);
  else NotifyPartner(currentFolder_);
}

void FXFoldersTree::OnTimer(int id) {
  switch (id) {
    case fxtimer::kScrollUp: control_.ScrollByLines(-1); return;
    case fxtimer::kScrollDown: control_.ScrollByLines(1); return;
    case fxtimer::kExpandOnHover:
      // Expanding on hover happens once per start of the timer, whereas the scroll timers run on
      // until the drag tracking stops them.
      host_.StopTimer(id);
      if (dropHighlight_ != kFXNoItem) ExpandNode(dropHighlight_);
      return;
    default: break;
  }
  if (id != fxtimer::kKeyboardDelay) return;
  // Returning here leaves the timer alone, so a later tick can test again. The partner is
  // therefore not sent through every folder that a held arrow key passes.
  if (!KeyboardRested() || arrowKeyHeld_ || control_.GetSelectedItem() == kFXNoItem) return;
  StopKeyboardDelay();
  NotifyPartner(std::u16string(control_.GetPath(control_.GetSelectedItem())));
}

bool FXFoldersTree::OnCommand(int id) {
  const FXTreeItem selection = control_.GetSelectedItem();
  switch (id) {
    case fxcmd::kFoldersUpOneLevel:
      if (selection != kFXNoItem && !IsRootItem(selection)) SelectItem(control_.GetParentItem(selection));
      return true;
    case fxcmd::kRefresh:
      if (control_.IsTreeShown()) RefreshItem(kFXNoItem);
      return false;  // the other panes refresh too
    case fxcmd::kRename:
      // False without focus leaves the command open to another pane that may own the rename.
      if (!HasCommandFocus() || selection == kFXNoItem) return false;
      control_.EditLabel(selection);
      return true;
    default: return FileCommand(id).value_or(false);
  }
}

// An empty result means that the command is not the tree's to judge, while false means that it is
// the tree's and disabled.
std::optional<bool> FXFoldersTree::UpdateCommand(int id) {
  const FXTreeItem selection = control_.GetSelectedItem();
  switch (id) {
    case fxcmd::kFoldersUpOneLevel: return selection != kFXNoItem && !IsRootItem(selection);
    case fxcmd::kRename:
      if (!HasCommandFocus()) return std::nullopt;
      return selection != kFXNoItem && !IsRootItem(selection) &&
             (space_.Attributes(control_.GetPath(selection), kFXCanRename) & kFXCanRename);
    default: return UpdateFileCommand(id);
  }
}

void FXFoldersTree::SelectChild(std::u16string_view name) {
  const FXTreeItem selection = control_.GetSelectedItem();
  if (selection == kFXNoItem) return;
  // The child can only be found as an item once its parent has been expanded.
  ExpandNode(selection);
  const FXTreeItem child = ChildWithPath(selection, FXNamespace::ChildPath(currentFolder_, name));
  if (child != kFXNoItem) SelectItem(child);
}

void FXFoldersTree::ChildRenamed(std::u16string_view oldName, std::u16string_view newName) {
  const FXTreeItem selection = control_.GetSelectedItem();
  if (selection == kFXNoItem) return;
  const std::u16string oldPath = FXNamespace::ChildPath(currentFolder_, oldName);
  const FXTreeItem child = ChildWithPath(selection, oldPath);
  if (child == kFXNoItem) return;
  const std::u16string newPath = FXNamespace::ChildPath(currentFolder_, newName);
  control_.SetPath(child, newPath);
  control_.SetText(child, std::u16string(newName));
  // Paths below the child still begin with the old name, so both paths are needed to rewrite them.
  // Sorting comes last, when the new text is in place.
  RepathDescendants(child, oldPath, newPath);
  SortChildren(selection);
}

void FXFoldersTree::ChildCreated(std::u16string_view name) {
  const FXTreeItem selection = control_.GetSelectedItem();
  if (selection == kFXNoItem) return;
  // Before the first expansion no child item is added; the children flag alone marks the folder as
  // having something to expand.
  if (!control_.WasExpandedOnce(selection)) {
    if (!control_.HasChildrenFlag(selection)) control_.SetHasChildren(selection, true);
    return;
  }
  FXTreeItemSpec spec = SpecOf(currentFolder_, FXNamespace::ChildPath(currentFolder_, name), kFXFolder);
  control_.InsertItem(selection, FXTreeControl::kLast, spec);
  SortChildren(selection);
}

void FXFoldersTree::OnRightButtonDown(FXTreeItem hit) {
  // The item under the pointer is selected first, because the menu entries and their commands act
  // on the selection.
  if (hit != kFXNoItem && hit != control_.GetSelectedItem()) SelectItem(hit);
  contextMenu_ = true;
}

std::vector<FXFoldersTree::MenuEntry> FXFoldersTree::MenuItems(int resource) {
  std::vector<MenuEntry> entries;
  const auto menu = pvLoadMenuResource(resource);
  if (!menu || menu->empty()) return entries;
  for (const PVMenuItem& item : menu->front().children) {
    // A default entry has command 0, which stands for a separator. Submenus are skipped, and a
    // command without an answer from UpdateCommand is shown disabled.
    if (item.kind == PVMenuItem::kSeparator) entries.push_back({});
    if (item.kind != PVMenuItem::kCommand) continue;
    entries.push_back({item.command, item.text, UpdateCommand(item.command).value_or(false)});
  }
  return entries;
}

std::vector<FXFoldersTree::MenuEntry> FXFoldersTree::AppendContextMenu() {
  const FXTreeItem selection = control_.GetSelectedItem();
  if (!contextMenu_ || selection == kFXNoItem || IsRootItem(selection)) return {};
  return MenuItems(kFXFoldersTreeMenu);
}

// True lets the edit start. The root is refused silently, a folder lacking the rename attribute
// with a beep. The path is remembered for OnEndLabelEdit, which does nothing without it.
bool FXFoldersTree::OnBeginLabelEdit(FXTreeItem item) {
  if (item == kFXNoItem || control_.GetParentItem(item) == kFXNoItem) return false;
  const std::u16string& path = control_.GetPath(item);
  if (!(space_.Attributes(path, kFXCanRename) & kFXCanRename)) {
    pvUserInterface().Beep();
    return false;
  }
  if (path.empty() || !FXProjectCanRename(path)) return false;
  pathBeforeRename_ = path;
  return true;
}

void FXFoldersTree::EndRenameSuspension(bool runPending) {
  if (partner_) partner_->ResumeRefresh();
  // This must be cleared before RefreshItem is called, or the refresh would only be marked as
  // pending again.
  refreshSuspended_ = false;
  if (runPending && refreshPending_) {
    refreshPending_ = false;
    RefreshItem(kFXNoItem);
  }
}

// The outcome is judged by which of the two paths is a directory afterwards: the old one means the
// rename failed, the new one that it worked, neither that the folder is gone. True accepts the new
// label.
bool FXFoldersTree::OnEndLabelEdit(FXTreeItem item, const std::optional<std::u16string>& text) {
  if (!text || item == kFXNoItem || control_.GetParentItem(item) == kFXNoItem || pathBeforeRename_.empty()) return false;
  const std::u16string oldPath = pathBeforeRename_;
  pathBeforeRename_.clear();
  refreshSuspended_ = true;
  if (partner_) partner_->SuspendRefresh();
  // Only the last part changes: the parent "/a/" and the text "new" give "/a/new". This relies on
  // the parent coming back with its final slash.
  const std::u16string newPath = FXGetParentFolder(oldPath, true) + *text;
  if (FXRenameFile(oldPath, newPath) == kFXRenameRefused) {
    EndRenameSuspension(false);
    return false;
  }
  if (FXIsDirectory(oldPath)) {
    // The file system refused: the tree is read again and so is the partner.
    RefreshItem(kFXNoItem);
    if (partner_) partner_->Refresh();
    EndRenameSuspension(true);
    return false;  // the label keeps the name the folder still has
  }
  if (!FXIsDirectory(newPath)) {
    SelectItem(control_.GetParentItem(item));
    // The suspension ends first so that the following refresh runs directly instead of being held.
    EndRenameSuspension(false);
    RefreshItem(kFXNoItem);
    return false;
  }
  control_.SetPath(item, newPath);
  control_.SetText(item, *text);
  RepathDescendants(item, oldPath, newPath);
  if (partner_) partner_->ItemRenamed(oldPath, newPath);
  // The selected item stays the same, so the folder path is updated by hand here.
  if (item == control_.GetSelectedItem()) currentFolder_ = newPath;
  // A refresh held back during the rename runs now, when the items already carry their new paths.
  EndRenameSuspension(true);
  return true;
}
