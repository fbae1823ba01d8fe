#pragma once

#include "assets/trees/fxtreecontrol.h"

#include <wx/imaglist.h>
#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/treectrl.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

class FXNamespaceTree;

// The toolkit's tree control as the folder trees fill it, with the clock,
// timers and keyboard state they ask of their host. Its events go to the
// tree model; what the model does to it does not come back as events.
class FXWxTreeCtrl : public wxTreeCtrl, public FXTreeControl, public FXTreeHost {
public:
  explicit FXWxTreeCtrl(wxWindow* parent);
  ~FXWxTreeCtrl() override;

  // The model the events go to (not owned; it outlives the window's events).
  void SetModel(FXNamespaceTree* model) { model_ = model; }
  // The tree's own images, the first indices of its image list.
  void SetOwnImages(const std::vector<wxBitmap>& images);

  // FXTreeControl
  FXTreeItem InsertItem(FXTreeItem parent, std::size_t position, const FXTreeItemSpec& spec) override;
  void DeleteItem(FXTreeItem item) override;
  void DeleteChildren(FXTreeItem item) override;
  FXTreeItem GetRoot() const override;
  FXTreeItem GetParentItem(FXTreeItem item) const override;
  std::vector<FXTreeItem> GetChildren(FXTreeItem item) const override;
  const std::u16string& GetPath(FXTreeItem item) const override;
  void SetPath(FXTreeItem item, const std::u16string& path) override;
  std::u16string GetText(FXTreeItem item) const override;
  void SetText(FXTreeItem item, const std::u16string& text) override;
  void SetImages(FXTreeItem item, const FXTreeImage& image, const FXTreeImage& selected) override;
  bool HasChildrenFlag(FXTreeItem item) const override;
  void SetHasChildren(FXTreeItem item, bool hasChildren) override;
  bool WasExpandedOnce(FXTreeItem item) const override;
  void SetExpandedOnce(FXTreeItem item, bool once) override;
  bool IsExpanded(FXTreeItem item) const override;
  void Expand(FXTreeItem item) override;
  void Collapse(FXTreeItem item) override;
  FXTreeItem GetSelectedItem() const override;
  void Select(FXTreeItem item) override;
  void EnsureVisible(FXTreeItem item) override;
  void SortChildren(FXTreeItem item,
                    const std::function<bool(const std::u16string&, const std::u16string&)>& less) override;
  bool HasTreeFocus() const override;
  bool IsTreeShown() const override { return IsShownOnScreen(); }
  void EditLabel(FXTreeItem item) override;
  bool IsEditingLabel() const override { return editing_.IsOk(); }
  void EndLabelEdit() override;
  void ScrollByLines(int lines) override { wxTreeCtrl::ScrollLines(lines); }

  // FXTreeHost
  std::int64_t NowMs() const override;
  void StartTimer(int id, int milliseconds) override;
  void StopTimer(int id) override;
  bool IsShiftDown() const override;

  static wxTreeItemId ToId(FXTreeItem item) { return wxTreeItemId(reinterpret_cast<void*>(item)); }
  static FXTreeItem ToItem(const wxTreeItemId& id) { return reinterpret_cast<FXTreeItem>(id.GetID()); }
  // The item under a point of the client area, kFXNoItem when none.
  FXTreeItem ItemAt(const wxPoint& point) const;

protected:
  int OnCompareItems(const wxTreeItemId& a, const wxTreeItemId& b) override;
  // The right button went down over the item (or none) at a client point;
  // the context-menu key comes with no item and the top left.
  virtual void OnContextClick(FXTreeItem hit, const wxPoint& at) = 0;
  // A drag of the item began.
  virtual void OnDragItem(FXTreeItem item) { (void)item; }
  // An arrow key (up or down) went down or up.
  virtual void OnArrowKey(bool down) { (void)down; }
  FXNamespaceTree* Model() const { return model_; }
  // The entries (command 0: a separator) as a pop-up menu at the point; the
  // command chosen, 0 for none. The menu's own ids count from 1: the
  // commands' numbers are past what a toolkit menu takes.
  template <class Entry, class TextOf>
  int PopupCommandMenu(const std::vector<Entry>& entries, const wxPoint& at, TextOf textOf) {
    wxMenu menu;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (!entries[i].command) menu.AppendSeparator();
      else menu.Append(static_cast<int>(i) + 1, textOf(entries[i]))->Enable(entries[i].enabled);
    }
    const int chosen = GetPopupMenuSelectionFromUser(menu, at);
    return chosen > 0 && static_cast<std::size_t>(chosen) <= entries.size() ? entries[chosen - 1].command : 0;
  }
  // The tree's command that goes up one level (the shell tree's or the folder trees').
  void SetUpCommand(int command) { upCommand_ = command; }

private:
  class ItemData;
  ItemData& Data(FXTreeItem item) const;
  int ImageIndex(const FXTreeImage& image);
  void BindEvents();

  FXNamespaceTree* model_ = nullptr;
  wxImageList images_{16, 16, true};
  int ownImages_ = 0;
  std::map<std::string, int> themedImages_;
  std::map<int, std::unique_ptr<wxTimer>> timers_;
  std::function<bool(const std::u16string&, const std::u16string&)> less_;
  wxTreeItemId editing_;
  int programmatic_ = 0;       // inside a change the model made: no events to it
  bool keyboardMove_ = false;  // the selection moves by a key being handled
  int upCommand_ = 0;
};
