#pragma once

#include "assets/namespace/fxfileoperations.h"
#include "assets/namespace/fxfoldermonitor.h"
#include "assets/trees/fxnamespacetree.h"

#include <cstdint>
#include <vector>

// The folder pane of the chooser's shell tab: the whole namespace as a
// tree, following changes made outside through a monitor on every folder
// it has read, with the file manager's verbs on its items.
class FXShellTree : public FXNamespaceTree {
public:
  // BrowseTo's flags: select the selection's parent, or the path relative to the selection.
  static constexpr unsigned kBrowseParent = 0x2000;
  static constexpr unsigned kBrowseRelative = 0x1000;
  // The context menu's own commands besides the tree's.
  static constexpr int kOpenCommand = 1;

  struct MenuEntry {
    int command = 0;            // 0: a separator
    std::uint16_t text = 0;     // message number
    bool enabled = false;
  };

  FXShellTree(FXTreeControl& control, const FXNamespace& space, FXTreeHost& host);
  ~FXShellTree() override;

  void FillRoot(bool restore) override;
  bool BrowseTo(std::u16string_view path, unsigned flags);
  void RefreshItem(FXTreeItem item) override;
  void OnSelectionChanged(FXTreeItem item, bool byKeyboard) override;
  void OnTimer(int id) override;
  bool OnCommand(int id) override;
  std::optional<bool> UpdateCommand(int id) override;
  // Keeps the selection for the next run (the window goes).
  void SaveSelection();

  // A folder the monitor reported changed: one refresh after the burst.
  void OnFolderChanged();

  // The right button went down on the item (kFXNoItem: on no item): the
  // item is selected while its menu shows. The item whose menu shows.
  FXTreeItem OnRightButtonDown(FXTreeItem hit);
  std::vector<MenuEntry> GetContextMenu() const;
  // Runs a command of the context menu on the selection; Properties is the window's.
  void RunContextCommand(int command);
  // The menu closed: the selection that was there comes back.
  void OnContextMenuClosed();

  bool OnBeginLabelEdit(FXTreeItem item) override;
  bool OnEndLabelEdit(FXTreeItem item, const std::optional<std::u16string>& text) override;

  // What a drag of the item carries: its path, or nothing when it may not go.
  std::vector<std::u16string> OnBeginDrag(FXTreeItem item) const;
  // A drag came in with these mouse buttons held (the right one: a menu at the drop).
  void OnDragEnter(bool rightButton);
  // The pointer at y (of the client height) over the item: whether a drop
  // is taken there; the scroll and expand timers follow the pointer.
  bool OnDragOver(FXTreeItem item, int y, int clientHeight);
  void OnDragLeave();
  // Whether the drop asks the user what to do (it came with the right button).
  bool DropNeedsMenu() const { return rightButtonDrag_; }
  // The files dropped on the item; how many arrived.
  int OnDrop(FXTreeItem item, const std::vector<std::u16string>& files, FXDropAction action);

  FXTreeItem GetSavedSelection() const { return savedSelection_; }
  FXTreeItem GetDropItem() const { return dropItem_; }
  const FXFolderMonitor& GetMonitor() const { return monitor_; }

protected:
  bool ExpandItem(FXTreeItem item) override;

private:
  void NotifyPartner(FXTreeItem item);
  unsigned SelectionAttributes(unsigned mask) const;
  void WatchReadFolders();
  void StopDragTimers();

  FXFolderMonitor monitor_;
  FXTreeItem savedSelection_ = kFXNoItem;  // the selection before a right-click moved it
  bool rightButtonDrag_ = false;
  FXTreeItem dropItem_ = kFXNoItem;
  int scrolling_ = 0;                      // -1 up, 1 down, 0 none
};

// The value the shell tree keeps its selection under (after the window's text).
inline constexpr char16_t kFXShellTreeSelectionSuffix[] = u" Last PIDL";
