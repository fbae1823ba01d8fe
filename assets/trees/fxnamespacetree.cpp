/*
 * Mirrors the folders of a namespace in a tree control, reading each folder when its item is first
 * expanded. The control's expanded-once mark records which folders were read: expansion sets it,
 * refresh skips items without it, and forgetting children clears it so that the next expansion
 * reads again. Derived trees supply filling, refreshing and selection handling, and the shared
 * refresh recurses through their RefreshItem. Keyboard moves go through a timer that the derived
 * tree's OnTimer is expected to poll and stop.
 */
#include "assets/trees/fxnamespacetree.h"

#include "assets/hooks/fxprojecthooks.h"
#include "assets/namespace/fxnamespace.h"
#include "assets/trees/fxtreecommands.h"
#include "assets/trees/fxtreepartner.h"

#include <map>

FXNamespaceTree::FXNamespaceTree(FXTreeControl& control, const FXNamespace& space, FXTreeHost& host)
    : control_(control), space_(space), host_(host) {}

void FXNamespaceTree::SetRootPath(std::u16string path, bool restore) {
  rootPath_ = pvStripTrailingBackslash(path);
  // Both values are stored before filling, because FillRoot builds the root item from rootPath_.
  restore_ = restore;
  FillRoot(restore);
}

bool FXNamespaceTree::InsertRootItem() {
  // The empty path, the namespace's root, is taken without asking. Any other path must be a
  // folder, and if it is not, the old tree stays as it was.
  if (!rootPath_.empty() && !(space_.Attributes(rootPath_, kFXFolder) & kFXFolder)) return false;
  if (control_.GetRoot() != kFXNoItem) control_.DeleteItem(control_.GetRoot());
  FXTreeItemSpec spec = SpecOf(space_.ParentOf(rootPath_), rootPath_, kFXFolder);
  // Assumed here without asking for subfolders; the expansion below clears it again when no child
  // turns up.
  spec.hasChildren = true;
  ExpandNode(control_.InsertItem(kFXNoItem, 0, spec));
  return true;
}

void FXNamespaceTree::SelectItem(FXTreeItem item) {
  control_.Select(item);
  OnSelectionChanged(item, false);
}

void FXNamespaceTree::RepathDescendants(FXTreeItem item, const std::u16string& oldPath,
                                        const std::u16string& newPath) {
  for (FXTreeItem child : control_.GetChildren(item)) {
    const std::u16string& path = control_.GetPath(child);
    // The old prefix is swapped for the new one: after "/a" becomes "/b", the child "/a/x" becomes
    // "/b/x". Paths that do not start with the old one are left alone.
    if (path.compare(0, oldPath.size(), oldPath) == 0) control_.SetPath(child, newPath + path.substr(oldPath.size()));
    RepathDescendants(child, oldPath, newPath);
  }
}

std::u16string FXNamespaceTree::FolderOf(FXTreeItem item) const { return control_.GetPath(item); }

FXTreeItem FXNamespaceTree::FindItem(std::u16string_view path) {
  const FXTreeItem root = control_.GetRoot();
  if (root == kFXNoItem) return kFXNoItem;
  if (path == control_.GetPath(root)) return root;
  if (path.empty()) return kFXNoItem;
  // Climbs by parent paths until the root item matches, then expands downwards as the calls
  // return. For "/a/b" under the root "/", it expands "/" to find "/a", then "/a" to find "/a/b";
  // the target itself is not expanded. An empty path that is not the root ends the climb.
  const FXTreeItem parent = FindItem(space_.ParentOf(path));
  if (parent == kFXNoItem) return kFXNoItem;
  ExpandNode(parent);
  for (FXTreeItem child : control_.GetChildren(parent))
    if (control_.GetPath(child) == path) return child;
  return kFXNoItem;
}

void FXNamespaceTree::ExpandNode(FXTreeItem item) {
  OnItemExpanding(item);
  if (!control_.GetChildren(item).empty()) control_.Expand(item);
}

void FXNamespaceTree::OnItemExpanding(FXTreeItem item) {
  if (control_.WasExpandedOnce(item)) return;
  // Marked before reading, since FXShellTree's ExpandItem collects the folders to watch by this
  // mark and would miss this one otherwise.
  control_.SetExpandedOnce(item, true);
  ExpandItem(item);
  if (control_.GetChildren(item).empty()) control_.SetHasChildren(item, false);
}

bool FXNamespaceTree::ExpandItem(FXTreeItem item) {
  const std::u16string folder = FolderOf(item);
  for (const FXFolderEntry& entry : space_.List(folder, true)) InsertChildFolder(folder, entry.path, item);
  SortChildren(item);
  return true;
}

FXTreeItemSpec FXNamespaceTree::SpecOf(const std::u16string& folder, const std::u16string& path,
                                       unsigned attributes) const {
  FXTreeItemSpec spec;
  spec.path = path;
  spec.text = space_.NameIn(folder, path);
  // Looked up once and shared by all trees for the rest of the run.
  static const std::string folderIcons = FXContentTypeIconNames("inode/directory");
  spec.image.themed = folderIcons.empty() ? std::string("folder") : folderIcons;
  spec.selectedImage.themed = "folder-open," + spec.image.themed;
  // These special places replace both images, so they look the same selected or not.
  if (path.empty()) spec.image.themed = spec.selectedImage.themed = "user-desktop";
  else if (path == u"/") spec.image.themed = spec.selectedImage.themed = "drive-harddisk";
  else if (folder.empty() && space_.IsRootEntry(path)) spec.image.themed = spec.selectedImage.themed = "user-home";
  spec.hasChildren = attributes & kFXHasSubfolders;
  return spec;
}

bool FXNamespaceTree::InsertChildFolder(const std::u16string& folder, const std::u16string& path, FXTreeItem parent) {
  // The entry is asked again for its attributes, and whatever is not a folder is skipped.
  const unsigned attributes = space_.Attributes(path, kFXFolder | kFXHasSubfolders);
  if (!(attributes & kFXFolder)) return false;
  control_.InsertItem(parent, FXTreeControl::kLast, SpecOf(folder, path, attributes));
  return true;
}

void FXNamespaceTree::SortChildren(FXTreeItem item) {
  const std::u16string folder = FolderOf(item);
  control_.SortChildren(item, [this, &folder](const std::u16string& a, const std::u16string& b) {
    return space_.Compare(folder, a, b) < 0;
  });
}

void FXNamespaceTree::ForgetChildren(FXTreeItem item) {
  control_.SetExpandedOnce(item, false);
  control_.DeleteChildren(item);
}

void FXNamespaceTree::DropExpandedMarksIfEmpty(FXTreeItem item) {
  if (!control_.GetChildren(item).empty()) return;
  control_.Collapse(item);
  control_.SetExpandedOnce(item, false);
}

void FXNamespaceTree::RefreshByPaths(FXTreeItem item) {
  if (item == kFXNoItem) item = control_.GetRoot();
  if (item == kFXNoItem || !control_.WasExpandedOnce(item)) return;
  // A collapsed item is not compared at all: dropping its children is enough, as the next
  // expansion reads them afresh.
  if (!control_.IsExpanded(item)) {
    ForgetChildren(item);
    return;
  }
  const std::u16string folder = FolderOf(item);
  std::map<std::u16string, FXTreeItem> remaining;
  // Starts with every present child and strikes out those still listed; the rest are deleted at
  // the end. With children A and B and a listing of B and C, B keeps its item, C is inserted and A
  // goes.
  for (FXTreeItem child : control_.GetChildren(item)) remaining.emplace(control_.GetPath(child), child);
  for (const FXFolderEntry& entry : space_.List(folder, true)) {
    const auto kept = remaining.find(entry.path);
    if (kept == remaining.end()) {
      InsertChildFolder(folder, entry.path, item);
      continue;
    }
    const FXTreeItem child = kept->second;
    remaining.erase(kept);
    // The path is the same, but the shown name and the subfolder flag may have changed.
    control_.SetText(child, space_.NameIn(folder, entry.path));
    control_.SetHasChildren(child, space_.Attributes(entry.path, kFXHasSubfolders) & kFXHasSubfolders);
    // Goes through the virtual call so that a derived tree's own refresh runs at each level; it
    // returns at once for children never read.
    RefreshItem(child);
    DropExpandedMarksIfEmpty(child);
  }
  for (const auto& [path, child] : remaining) control_.DeleteItem(child);
  SortChildren(item);
}

void FXNamespaceTree::StartKeyboardDelay(FXTreeItem item) {
  // Each key press moves the rest time on, while the timer and the message to the partner happen
  // once per run of keys.
  lastKeyboardChange_ = host_.NowMs();
  if (keyboardTimerRunning_) return;
  if (partner_) partner_->KeyboardBrowsingStarted(std::u16string(control_.GetPath(item)));
  keyboardTimerRunning_ = true;
  host_.StartTimer(fxtimer::kKeyboardDelay, fxtimer::kKeyboardDelayMs);
}

bool FXNamespaceTree::KeyboardRested() const {
  return host_.NowMs() - lastKeyboardChange_ >= fxtimer::kKeyboardRestMs;
}

void FXNamespaceTree::StopKeyboardDelay() {
  keyboardTimerRunning_ = false;
  host_.StopTimer(fxtimer::kKeyboardDelay);
}
