#pragma once

#include "assets/trees/fxnamespacetree.h"

#include <cstdint>
#include <functional>
#include <vector>

class FXTransferData;

// What a drop onto a folder would do.
enum class FXDropEffect { kNone, kCopy, kMove };

// The chooser's tree of file-system folders, kept in step with the pane
// beside it: the base of the asset folder tree. It follows no changes by
// itself; its partner and its own operations tell it.
class FXFoldersTree : public FXNamespaceTree {
public:
  // An item of the tree's part of the chooser's context menu.
  struct MenuEntry {
    int command = 0;  // 0: a separator
    std::u16string text;
    bool enabled = false;
  };

  FXFoldersTree(FXTreeControl& control, const FXNamespace& space, FXTreeHost& host);
  ~FXFoldersTree() override;

  void FillRoot(bool restore) override;
  // Selects the folder of the path; false when it is not in the tree.
  virtual bool SelectPath(std::u16string_view path);
  void RefreshItem(FXTreeItem item) override;
  void OnSelectionChanged(FXTreeItem item, bool byKeyboard) override;
  void OnTimer(int id) override;
  bool OnCommand(int id) override;
  std::optional<bool> UpdateCommand(int id) override;
  // Keeps the current folder's path for the next run (the window goes).
  void SaveSelection();

  // An arrow key (up or down) went down or up.
  void OnArrowKey(bool down) { arrowKeyHeld_ = down; }

  // The partner's requests, names relative to the current folder.
  void SelectChild(std::u16string_view name);
  void ChildRenamed(std::u16string_view oldName, std::u16string_view newName);
  void ChildCreated(std::u16string_view name);
  void SuspendRefresh() { refreshSuspended_ = true; }
  void ResumeRefresh() { refreshSuspended_ = false; }
  bool IsRefreshSuspended() const { return refreshSuspended_; }
  bool IsRefreshPending() const { return refreshPending_; }

  // The right button or the context-menu key: the menu the chooser builds
  // gets the tree's items until the menu closes.
  void OnRightButtonDown(FXTreeItem hit);
  void OnContextMenu() { contextMenu_ = true; }
  void OnMenuClosed() { contextMenu_ = false; }
  // The tree's items of the context menu, each enabled by the tree's update rules.
  virtual std::vector<MenuEntry> AppendContextMenu();

  bool OnBeginLabelEdit(FXTreeItem item) override;
  bool OnEndLabelEdit(FXTreeItem item, const std::optional<std::u16string>& text) override;

  const std::u16string& GetCurrentFolder() const { return currentFolder_; }

  // ---- File operations of the selected folder (fxfolderstreefiles.cpp) ----
  // The window system's properties dialog of a folder; none: the command does nothing.
  void SetPropertiesDialog(std::function<void(const std::u16string& path)> show) { showProperties_ = std::move(show); }
  // A drag of a folder out: its path, with the effects it allows; nothing
  // when no drag may start. EndFolderDrag follows with the effect it ended in.
  std::vector<std::u16string> BeginFolderDrag(FXTreeItem item, bool* canCopy, bool* canMove);
  void EndFolderDrag(FXDropEffect result);
  // Something is dragged over the tree at y of the client's height, over the
  // item (kFXNoItem: none): the highlight, the scroll and expand timers
  // follow, and the answer is what a drop there would do.
  FXDropEffect TrackDragOver(FXTransferData& data, bool ctrl, FXTreeItem over, int y, int clientHeight);
  virtual FXDropEffect GetDropEffect(FXTransferData& data, bool ctrl, FXTreeItem over);
  // A drop onto the item; true when it was taken care of.
  virtual bool DropData(FXTransferData& data, FXDropEffect effect, FXTreeItem over);
  // The drag left or ended: highlight and timers go.
  void EndDragTracking();
  FXTreeItem GetDropHighlight() const { return dropHighlight_; }

protected:
  // Tells the partner the folder chosen.
  virtual void NotifyPartner(const std::u16string& path);
  // Items that are no file-system object are left out.
  bool SkipEnumeratedItem(const std::u16string& path) const;
  bool InsertChildFolder(const std::u16string& folder, const std::u16string& path, FXTreeItem parent) override;
  // The context menu's items for a menu resource's first pop-up.
  std::vector<MenuEntry> MenuItems(int resource);
  bool IsContextMenuOpen() const { return contextMenu_; }
  // The tree's commands are its own while it has the focus or its context menu runs.
  bool HasCommandFocus() const { return control_.HasTreeFocus() || contextMenu_; }
  bool IsRootItem(FXTreeItem item) const { return item != kFXNoItem && item == control_.GetRoot(); }
  // The selection's namespace attributes of the mask; 0 without a selection.
  unsigned SelectionAttributes(unsigned mask) const;
  // The folder changed below the tree: the tree read again from the root, the partner told.
  void RefreshAfterChange();
  // Cut, Copy, Paste, Delete, Properties of the folder tree: handled and enabled.
  std::optional<bool> FileCommand(int id);
  std::optional<bool> UpdateFileCommand(int id) const;

private:
  FXTreeItem SearchBelow(FXTreeItem start, std::u16string_view path);
  FXTreeItem ChildWithPath(FXTreeItem parent, std::u16string_view path) const;
  // The end of a rename in the file system: the partner goes on, and a refresh held back runs.
  void EndRenameSuspension(bool runPending);

  bool contextMenu_ = false;
  bool arrowKeyHeld_ = false;
  bool projectMarking_ = false;
  bool refreshSuspended_ = false;
  bool refreshPending_ = false;
  std::u16string pathBeforeRename_;
  std::function<void(const std::u16string&)> showProperties_;
  FXTreeItem dropHighlight_ = kFXNoItem;
  int scrolling_ = 0;  // the running scroll timer: -1 up, 1 down, 0 none
  std::u16string currentFolder_;
};

// The value a folder tree keeps its current folder under (after the window's text).
inline constexpr char16_t kFXFoldersTreeSelectionSuffix[] = u" Last Path";
// Saved paths under the desktop folder begin with this.
inline constexpr char16_t kFXDesktopPrefix[] = u"Desktop/";
// The menu resources of the trees' part of the chooser's context menu.
inline constexpr int kFXFoldersTreeMenu = 28012;
inline constexpr int kFXXmlTreeMenu = 28015;
