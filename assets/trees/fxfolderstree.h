#pragma once

#include "assets/trees/fxnamespacetree.h"

#include <cstdint>
#include <vector>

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

protected:
  // Tells the partner the folder chosen.
  virtual void NotifyPartner(const std::u16string& path);
  // Items that are no file-system object are left out.
  bool SkipEnumeratedItem(const std::u16string& path) const;
  bool InsertChildFolder(const std::u16string& folder, const std::u16string& path, FXTreeItem parent) override;
  // The context menu's items for a menu resource's first pop-up.
  std::vector<MenuEntry> MenuItems(int resource);
  bool IsContextMenuOpen() const { return contextMenu_; }
  bool IsRootItem(FXTreeItem item) const { return item != kFXNoItem && item == control_.GetRoot(); }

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
  std::u16string currentFolder_;
};

// The value a folder tree keeps its current folder under (after the window's text).
inline constexpr char16_t kFXFoldersTreeSelectionSuffix[] = u" Last Path";
// Saved paths under the desktop folder begin with this.
inline constexpr char16_t kFXDesktopPrefix[] = u"Desktop/";
// The menu resources of the trees' part of the chooser's context menu.
inline constexpr int kFXFoldersTreeMenu = 28012;
inline constexpr int kFXXmlTreeMenu = 28015;
