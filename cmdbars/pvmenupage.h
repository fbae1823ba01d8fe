#pragma once

#include "cmdbars/pvcustomizeflags.h"
#include "cmdbars/pvcustomizepage.h"

#include <functional>
#include <string>
#include <vector>

class PVCBControl;
class PVCBControls;
class PVCmdBar;
class PVCmdBarMgr;
class PVMacroSet;

// An entry of the Menu page's tree: a bar (a root) or one of its pop-up
// controls, with the index of its parent entry (-1 for a root).
struct PVMenuTreeItem {
  std::u16string text;
  PVCmdBar* bar = nullptr;
  PVCBControl* control = nullptr;
  int parent = -1;
};

// The Menu page of the Customize sheet: the active set's menus as a tree,
// with captions edited, pop-ups and items made, moved and deleted on the
// model at once. The tree is rebuilt from the model after each change.
class PVMenuPage : public PVCustomizePage, public PVMenuPageLink {
public:
  static constexpr int kNewMenuCaption = 8848;
  static constexpr int kNewSubMenuCaption = 8849;
  static constexpr int kNewItemCaption = 8850;
  static constexpr std::u16string_view kMenuBarRoot = u"Menu Bar";

  // Whether a command is one the author may not change (a pane's, say).
  using FixedCommand = std::function<bool(int id)>;
  PVMenuPage(PVCmdBarMgr& bars, FixedCommand fixed) : bars_(bars), fixed_(std::move(fixed)) {}
  ~PVMenuPage() override;

  void RebuildTree() override;
  const std::vector<PVMenuTreeItem>& Tree() const { return tree_; }
  int GetSelection() const { return selection_; }
  void Select(int index);
  // The entry of a control; -1 when it is not in the tree.
  int IndexOf(const PVCBControl* control) const;

  // The fields of the selected entry.
  const std::u16string& GetCaption() const { return caption_; }
  const std::u16string& GetShortcut() const { return shortcut_; }
  // The description up to its first tab or line end.
  const std::u16string& GetDescription() const { return description_; }
  bool GetBeginGroup() const { return beginGroup_; }
  // The macro the entry runs; empty for none.
  const std::u16string& GetMacro() const { return macro_; }
  bool IsEditable() const { return editable_; }
  bool CanMoveUp() const { return canMoveUp_; }
  bool CanMoveDown() const { return canMoveDown_; }
  bool CanDelete() const { return canDelete_; }

  // The caption before the tab changes; a menu item keeps its shortcut text.
  void EditCaption(const std::u16string& text);
  // The description's first part changes; what followed it stays. An entry
  // without a description keeps none.
  void EditDescription(const std::u16string& text);
  void SetBeginGroup(bool on);
  // The macro sets whose macros the entries may run.
  using MacroSets = std::function<PVMacroSet*(bool document)>;
  void SetMacroSets(MacroSets sets) { sets_ = std::move(sets); }
  // The macro combo's entries: an empty one, the document's macros, then the application's.
  std::vector<std::u16string> MacroNames() const;
  // The entry runs the macro; a menu item also takes its image,
  // description and shortcut text.
  void ChooseMacro(const std::u16string& name);
  void MoveSelected(bool up);
  // A pop-up menu on a root (on the menu bar before its last one), or a
  // submenu with one item as the first child of a pop-up.
  void OnNew();
  // A menu item as the first child of the selected pop-up.
  void OnNewItem();
  void OnDelete();

  bool OnSetActive(int pageIndex) override;
  bool OnKillActive() override;

protected:
  void OnAttachManager() override {}

private:
  void AddSubtree(int parent, PVCBControl& control);
  // The visible pop-up entries under the same parent entry, in order.
  std::vector<int> Siblings(int index) const;
  bool IsProtected(const PVCBControl& control) const;
  bool IsEdge(int index, bool first) const;
  // The control list and 1-based position a control moved up or down goes to.
  bool MoveTarget(int index, bool up, PVCBControls*& list, int& before) const;
  void SelectControl(const PVCBControl* control);
  // The bar of the entry's tree: its set is modified and its window shows it anew.
  void BarChanged(int index);
  // A pop-up or item made here is the author's: its own command id (a
  // submenu has none) and PVUID, so that the file keeps it.
  void MakeAuthorsEntry(PVCBControl& made) const;

  PVCmdBarMgr& bars_;
  FixedCommand fixed_;
  std::vector<PVMenuTreeItem> tree_;
  int selection_ = -1;
  std::u16string caption_, shortcut_, description_, macro_;
  bool beginGroup_ = false;
  MacroSets sets_;
  bool editable_ = false, canMoveUp_ = false, canMoveDown_ = false, canDelete_ = false;
};
