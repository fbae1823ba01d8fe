#pragma once

#include "assets/trees/fxtreecontrol.h"

#include <optional>
#include <string>

class FXNamespace;
class FXTreePartner;
class PVAppProfile;

// What the shell tree and the folder trees share: a tree of the namespace's
// folders filled lazily into a tree control (the root at filling, each
// folder at its first expansion), refreshed by names without losing the
// items that stay, and the selection told to the partner, late when it
// moves with the keyboard.
class FXNamespaceTree {
public:
  FXNamespaceTree(FXTreeControl& control, const FXNamespace& space, FXTreeHost& host);
  virtual ~FXNamespaceTree() = default;
  FXNamespaceTree(const FXNamespaceTree&) = delete;
  FXNamespaceTree& operator=(const FXNamespaceTree&) = delete;

  void SetPartner(FXTreePartner* partner) { partner_ = partner; }
  // The name the saved selection is stored under (the window's text).
  void SetWindowText(std::u16string text) { windowText_ = std::move(text); }
  // Where the selection is kept between runs (not owned; null: nowhere).
  void SetProfile(PVAppProfile* profile) { profile_ = profile; }

  // Stores both and fills the root; an empty path is the namespace's root.
  void SetRootPath(std::u16string path, bool restore);
  const std::u16string& GetRootPath() const { return rootPath_; }
  virtual void FillRoot(bool restore) = 0;

  // The item showing the path, expanding the folders on the way; none when
  // the path is not in the tree.
  FXTreeItem FindItem(std::u16string_view path);
  // The first expansion of an item (its children read), then the control's.
  void ExpandNode(FXTreeItem item);
  // The control is about to expand the item (the user opened it).
  void OnItemExpanding(FXTreeItem item);
  // Re-reads the expanded folders of the item (kFXNoItem: the root).
  virtual void RefreshItem(FXTreeItem item) = 0;
  void Refresh() { RefreshItem(kFXNoItem); }

  // The selection changed (by the keyboard or otherwise).
  virtual void OnSelectionChanged(FXTreeItem item, bool byKeyboard) = 0;
  virtual void OnTimer(int id) = 0;

  // Label editing: whether the item may be edited; whether the new text
  // (none: the edit was cancelled) is taken, else the label reverts.
  virtual bool OnBeginLabelEdit(FXTreeItem item) = 0;
  virtual bool OnEndLabelEdit(FXTreeItem item, const std::optional<std::u16string>& text) = 0;

  // A command of the tree: whether it was handled; and its state: enabled
  // or not, none when the tree leaves it to others.
  virtual bool OnCommand(int id) = 0;
  virtual std::optional<bool> UpdateCommand(int id) = 0;

  FXTreeControl& GetControl() const { return control_; }
  const FXNamespace& GetNamespace() const { return space_; }

protected:
  // Selects the item as the user would, the selection's handler told.
  void SelectItem(FXTreeItem item);
  // Rewrites the paths below an item whose own path changed.
  void RepathDescendants(FXTreeItem item, const std::u16string& oldPath, const std::u16string& newPath);
  // Inserts the root item for the root path; false when there is none.
  bool InsertRootItem();
  // The folder an item's children are listed from.
  virtual std::u16string FolderOf(FXTreeItem item) const;
  // Reads the item's folder into child items; false when it could not.
  virtual bool ExpandItem(FXTreeItem item);
  // Inserts an entry of the folder under the parent; false when skipped.
  virtual bool InsertChildFolder(const std::u16string& folder, const std::u16string& path, FXTreeItem parent);
  virtual FXTreeItemSpec SpecOf(const std::u16string& folder, const std::u16string& path, unsigned attributes) const;
  void SortChildren(FXTreeItem item);
  // The item's expanded folders re-read, their items kept by path.
  void RefreshByPaths(FXTreeItem item);
  // After a refresh, a child left without child items loses its expanded marks.
  void DropExpandedMarksIfEmpty(FXTreeItem item);
  // A collapsed item that was read forgets its children: the next expansion reads afresh.
  void ForgetChildren(FXTreeItem item);

  // The keyboard delay: a keyboard change starts the delay and tells the
  // partner at once that browsing started; the choice is told when the keys rest.
  void StartKeyboardDelay(FXTreeItem item);
  bool KeyboardRested() const;
  void StopKeyboardDelay();
  // The saved selection's value name: the window text followed by the suffix.
  std::u16string SavedSelectionName(std::u16string_view suffix) const { return windowText_ + std::u16string(suffix); }

  FXTreeControl& control_;
  const FXNamespace& space_;
  FXTreeHost& host_;
  FXTreePartner* partner_ = nullptr;
  PVAppProfile* profile_ = nullptr;
  std::u16string windowText_;
  std::u16string rootPath_;
  bool restore_ = false;
  std::int64_t lastKeyboardChange_ = 0;
  bool keyboardTimerRunning_ = false;
};

// The section of the per-user settings that keeps the chooser's state.
inline constexpr char16_t kFXChooserSection[] = u"FX Chooser";
