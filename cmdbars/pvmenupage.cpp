/*
 * Keeps the active set's visible pop-ups as a flat list, each parent ahead of its children, and
 * turns the page's edits into calls on the bar model. Select fills in the shown fields and the
 * permission flags, which the editing methods test before they touch the model. Entries hold plain
 * pointers to bars and controls, so adding, moving or deleting ends in a rebuild, after which the
 * selection is found again by control or by index. BarChanged works on the indexes of the old list
 * and therefore has to run before that rebuild.
 */
#include "cmdbars/pvmenupage.h"

#include "base/core/pvmessages.h"
#include "cmdbars/automation/pvcbcontrolsettings.h"
#include "cmdbars/pvcmdbarmgr.h"
#include "cmdbars/pvcmdbarmodel.h"
#include "cmdbars/pvcustomizeflags.h"
#include "cmdbars/pviconsets.h"
#include "engine/macros/pvmacro.h"
#include "engine/macros/pvmacroset.h"

#include <algorithm>
#include <set>

namespace {

// Where the part of a description the page edits ends.
constexpr std::u16string_view kDescriptionEnds = u"\t\n\v\r";

bool isShownPopup(const PVCBControl& control) {
  return control.GetType() == PVCBControl::kPopup && control.IsVisible();
}

bool isMenuItem(const PVCBControl& control) { return control.GetPopupKind() == PVCBControl::kMenuItem; }

// The position after a control in its list, 0 (the end) after the last.
int positionAfter(const PVCBControls& list, const PVCBControl& control) {
  // Positions count from 1. In a list of three, the second control gives 3, while the third gives
  // 4, past the end, and so 0.
  const int position = list.IndexOf(&control) + 1;
  return position > list.Count() ? 0 : position;
}

// The shown pop-ups of a pop-up's children.
std::vector<PVCBControl*> shownChildren(const PVCBControl& popup) {
  std::vector<PVCBControl*> shown;
  if (const PVCBControls* children = popup.FindChildren())
    for (int position = 1; position <= children->Count(); ++position)
      if (isShownPopup(*children->Item(position))) shown.push_back(children->Item(position));
  return shown;
}

// Copies of the pop-up's children, and theirs, under the copy.
void copyChildren(const PVCBControl& from, PVCBControl& to) {
  const PVCBControls* children = from.FindChildren();
  if (!children) return;
  // Goes over hidden children too, unlike shownChildren, so a moved pop-up keeps them. Appending
  // each copy at 0, the end, preserves their order.
  for (int position = 1; position <= children->Count(); ++position) {
    PVCBControl& child = *children->Item(position);
    if (PVCBControl* copy = child.Copy(&to.GetChildren(), 0)) copyChildren(child, *copy);
  }
}

// A menu item moves as it is; a pop-up is copied with its children before
// it goes from its old place.
bool moveWithChildren(PVCBControl& control, PVCBControls& list, int before) {
  // After a successful copy the original is deleted, so the caller must not use the control again
  // once this returns true.
  if (isMenuItem(control) || !control.FindChildren() || control.FindChildren()->Count() == 0)
    return control.Move(&list, before);
  PVCBControl* copy = control.Copy(&list, before);
  if (!copy) return false;
  copyChildren(control, *copy);
  return control.Delete();
}

std::u16string menuText(int number) { return pvLoadMessage(static_cast<PVUInt16>(number)); }

}  // namespace

PVMenuPage::~PVMenuPage() {
  // Clears the pointer only if it still names this page, so that destroying one page does not
  // unregister another.
  if (gMenuPageActive == this) gMenuPageActive = nullptr;
}

void PVMenuPage::RebuildTree() {
  // The old pointer is only compared with the new entries and not followed, so it may name a
  // control that has been deleted meanwhile.
  const PVCBControl* selected = selection_ >= 0 ? tree_[static_cast<std::size_t>(selection_)].control : nullptr;
  tree_.clear();
  const PVCmdBars* set = bars_.GetActiveSet();
  if (set) {
    if (PVCmdBar* menuBar = set->FindBar(PVCmdBar::kMenuBarName)) {
      // The menu bar gets its root even without a visible pop-up, so OnNew can put a first menu on
      // it. Other bars are listed only when they show at least one pop-up.
      tree_.push_back({std::u16string(kMenuBarRoot), menuBar, nullptr, -1});
      const int root = static_cast<int>(tree_.size()) - 1;
      for (int position = 1; position <= menuBar->Controls().Count(); ++position)
        if (PVCBControl& control = *menuBar->Controls().Item(position); isShownPopup(control)) AddSubtree(root, control);
    }
    for (int index = 1; index <= set->Count(); ++index) {
      PVCmdBar& bar = *set->BarAt(index);
      if (bar.IsMenuBar()) continue;
      std::vector<PVCBControl*> popups;
      for (int position = 1; position <= bar.Controls().Count(); ++position)
        if (isShownPopup(*bar.Controls().Item(position))) popups.push_back(bar.Controls().Item(position));
      if (popups.empty()) continue;
      tree_.push_back({bar.GetName(), &bar, nullptr, -1});
      const int root = static_cast<int>(tree_.size()) - 1;
      for (PVCBControl* control : popups) AddSubtree(root, *control);
    }
  }
  // A selected root has no control to look up, so it falls back to the first entry, as does a
  // control that is no longer listed.
  const int again = selected ? IndexOf(selected) : -1;
  Select(again >= 0 ? again : (tree_.empty() ? -1 : 0));
}

void PVMenuPage::AddSubtree(int parent, PVCBControl& control) {
  const std::u16string caption = control.GetCaption().Text();
  tree_.push_back({caption.substr(0, caption.find(u'\t')), nullptr, &control, parent});
  // The index is kept rather than a reference, because the recursive calls append to the vector
  // and may move its elements.
  const int self = static_cast<int>(tree_.size()) - 1;
  if (isMenuItem(control)) return;
  for (PVCBControl* child : shownChildren(control)) AddSubtree(self, *child);
}

int PVMenuPage::IndexOf(const PVCBControl* control) const {
  const auto found = std::find_if(tree_.begin(), tree_.end(),
                                  [control](const PVMenuTreeItem& item) { return item.control == control; });
  return found == tree_.end() ? -1 : static_cast<int>(found - tree_.begin());
}

std::vector<int> PVMenuPage::Siblings(int index) const {
  std::vector<int> siblings;
  // For a root the parent is -1, which gathers all the roots. The result contains the index
  // itself, so it is not empty, and it ascends in tree order.
  const int parent = tree_[static_cast<std::size_t>(index)].parent;
  for (int i = 0; i < static_cast<int>(tree_.size()); ++i)
    if (tree_[static_cast<std::size_t>(i)].parent == parent) siblings.push_back(i);
  return siblings;
}

bool PVMenuPage::IsProtected(const PVCBControl& control) const {
  // Only menu items can be protected; pop-ups stay editable whatever their id, and so does
  // everything when no test was given.
  return isMenuItem(control) && fixed_ && fixed_(control.GetId());
}

// Tells whether an entry has nowhere to go in one direction. With File and Edit on a bar, the
// first item of File cannot go up, but the first item of Edit can, into File. An item in a submenu
// is not at an edge, since it can leave the submenu. The index must not be a root, as the parent
// is used as an index unchecked.
bool PVMenuPage::IsEdge(int index, bool first) const {
  const auto isEnd = [this, first](int i) {
    const std::vector<int> siblings = Siblings(i);
    return (first ? siblings.front() : siblings.back()) == i;
  };
  if (!isEnd(index)) return false;
  const int parent = tree_[static_cast<std::size_t>(index)].parent;
  if (tree_[static_cast<std::size_t>(parent)].parent < 0) return true;  // a top-level pop-up
  const int grandParent = tree_[static_cast<std::size_t>(parent)].parent;
  return tree_[static_cast<std::size_t>(grandParent)].parent < 0 && isEnd(parent);
}

void PVMenuPage::Select(int index) {
  selection_ = index;
  caption_.clear();
  shortcut_.clear();
  description_.clear();
  macro_.clear();
  beginGroup_ = false;
  // The flags stay false for a root or an index out of range. A true flag therefore guarantees
  // that selection_ names an entry with a control, which the editing methods rely on.
  editable_ = canMoveUp_ = canMoveDown_ = canDelete_ = false;
  if (index < 0 || index >= static_cast<int>(tree_.size())) return;
  const PVMenuTreeItem& item = tree_[static_cast<std::size_t>(index)];
  if (!item.control) {
    caption_ = item.text;
    return;
  }
  const std::u16string caption = item.control->GetCaption().Text();
  const std::size_t tab = caption.find(u'\t');
  caption_ = caption.substr(0, tab);
  // "Copy\tCtrl+C" splits into the caption "Copy" and the shortcut "Ctrl+C"; without a tab the
  // shortcut stays empty.
  if (tab != std::u16string::npos) shortcut_ = caption.substr(tab + 1);
  const std::u16string description = item.control->GetDescriptionText().Text();
  description_ = description.substr(0, description.find_first_of(kDescriptionEnds));
  beginGroup_ = item.control->GetBeginGroup();
  macro_ = item.control->GetOnAction().Text();
  const bool locked = IsProtected(*item.control);
  editable_ = canDelete_ = !locked;
  canMoveUp_ = !locked && !IsEdge(index, true);
  canMoveDown_ = !locked && !IsEdge(index, false);
}

void PVMenuPage::BarChanged(int index) {
  while (index >= 0 && tree_[static_cast<std::size_t>(index)].parent >= 0) index = tree_[static_cast<std::size_t>(index)].parent;
  // Only roots carry a bar, hence the climb. The controls on the way are not touched, so this
  // works even after the entry's own control was deleted.
  if (index >= 0) tree_[static_cast<std::size_t>(index)].bar->OnControlChanged();
}

void PVMenuPage::SelectControl(const PVCBControl* control) {
  RebuildTree();
  // Overrides the choice RebuildTree has just made from the old selection.
  Select(IndexOf(control));
}

void PVMenuPage::EditCaption(const std::u16string& text) {
  if (!editable_) return;
  PVCBControl& control = *tree_[static_cast<std::size_t>(selection_)].control;
  control.SetCaption(PVCBText::Of(isMenuItem(control) && !shortcut_.empty() ? text + u'\t' + shortcut_ : text));
  // The entry is patched in place, since a new caption changes neither the order nor the parents.
  tree_[static_cast<std::size_t>(selection_)].text = text;
  caption_ = text;
  BarChanged(selection_);
}

void PVMenuPage::EditDescription(const std::u16string& text) {
  if (!editable_) return;
  PVCBControl& control = *tree_[static_cast<std::size_t>(selection_)].control;
  const PVCBText& old = control.GetDescriptionText();
  if (old.IsUnset() || old.IsNull()) return;
  const std::u16string kept = old.Text();
  const std::size_t end = kept.find_first_of(kDescriptionEnds);
  // The rest is joined with a tab whatever separator stood there: "Opens a file\nOpen" edited to
  // "Opens it" becomes "Opens it\tOpen".
  pvSetControlDescription(bars_, control, end == std::u16string::npos ? text : text + u'\t' + kept.substr(end + 1));
  description_ = text;
}

void PVMenuPage::SetBeginGroup(bool on) {
  if (!editable_) return;
  PVCBControl& control = *tree_[static_cast<std::size_t>(selection_)].control;
  gMenuPageEditing = true;
  pvSetControlBeginGroup(bars_, control, on);
  gMenuPageEditing = false;
  // Read back from the control instead of taken from the argument, so the page shows what the
  // model holds.
  beginGroup_ = control.GetBeginGroup();
  BarChanged(selection_);
}

std::vector<std::u16string> PVMenuPage::MacroNames() const {
  // Names are not merged: one that both sets have appears twice.
  std::vector<std::u16string> names{u""};
  for (bool document : {true, false})
    if (const PVMacroSet* set = sets_ ? sets_(document) : nullptr)
      for (const PVMacro* macro = set->NextVisibleMacro(nullptr); macro; macro = set->NextVisibleMacro(macro))
        names.push_back(macro->GetName());
  return names;
}

void PVMenuPage::ChooseMacro(const std::u16string& name) {
  if (!editable_ || name.empty()) return;
  PVCBControl& control = *tree_[static_cast<std::size_t>(selection_)].control;
  pvSetControlOnAction(bars_, control, name);
  macro_ = control.GetOnAction().Text();
  if (!isMenuItem(control)) return;
  const PVMacro* macro = nullptr;
  // The application's set is searched first, so when both have the name its macro supplies the
  // image, description and shortcut.
  for (bool document : {false, true})
    if (const PVMacroSet* set = !macro && sets_ ? sets_(document) : nullptr) macro = set->FindMacroByName(name);
  if (!macro) return;
  const int face = pvIconSets().FaceFromText(macro->GetId());
  control.SetFaceId(face == 0 ? 1 : face);
  control.GetChanged().face = true;
  pvSetControlDescription(bars_, control, macro->GetStatusText());
  // Has to precede EditCaption, which builds the stored caption from shortcut_: "Run" with the key
  // "Ctrl+R" becomes "Run\tCtrl+R". An empty key drops the old shortcut.
  shortcut_ = macro->GetKey();
  EditCaption(caption_);
  const std::u16string description = control.GetDescriptionText().Text();
  description_ = description.substr(0, description.find_first_of(kDescriptionEnds));
}

// Finds the destination without changing the model; a position of 0 means the end of the list. The
// index must not be a root. Each destination lies on the same bar, so MoveSelected has just one
// bar to notify.
bool PVMenuPage::MoveTarget(int index, bool up, PVCBControls*& list, int& before) const {
  const PVMenuTreeItem& item = tree_[static_cast<std::size_t>(index)];
  const std::vector<int> siblings = Siblings(index);
  const auto at = std::find(siblings.begin(), siblings.end(), index) - siblings.begin();
  const bool topLevel = tree_[static_cast<std::size_t>(item.parent)].parent < 0;
  const PVCBControl* neighbour = nullptr;
  if (up && at > 0) neighbour = tree_[static_cast<std::size_t>(siblings[static_cast<std::size_t>(at - 1)])].control;
  if (!up && at + 1 < static_cast<std::ptrdiff_t>(siblings.size()))
    neighbour = tree_[static_cast<std::size_t>(siblings[static_cast<std::size_t>(at + 1)])].control;

  if (topLevel) {
    if (!neighbour) return false;
    list = neighbour->GetParent();
    // The position comes from the neighbour's place in the real list, which may also hold hidden
    // controls the tree leaves out. With File, Edit and View, File moved down gets 3, before View,
    // and Edit moved down gets 0, the end.
    before = up ? list->IndexOf(neighbour) : positionAfter(*list, *neighbour);
    return true;
  }
  if (neighbour) {
    if (up) {
      // Into the end of the previous sibling's last branch.
      const PVCBControl* into = neighbour;
      // Follows the last visible child as long as that is a pop-up, so the entry lands directly
      // above its old place in the tree. The loop does not step into a menu item; only the
      // neighbour itself can be one afterwards.
      while (!isMenuItem(*into) && !shownChildren(*into).empty() && !isMenuItem(*shownChildren(*into).back()))
        into = shownChildren(*into).back();
      if (isMenuItem(*into)) {
        list = neighbour->GetParent();
        before = list->IndexOf(neighbour);
      } else {
        list = &const_cast<PVCBControl*>(into)->GetChildren();
        before = 0;
      }
      return true;
    }
    if (isMenuItem(*neighbour)) {
      list = neighbour->GetParent();
      before = positionAfter(*list, *neighbour);
    } else {
      list = &const_cast<PVCBControl*>(neighbour)->GetChildren();
      // Going down into a pop-up means becoming its first child; an empty list has no position 1
      // to insert before, so 0 is used.
      before = list->Count() > 0 ? 1 : 0;
    }
    return true;
  }
  // At the end of its parent: out of a submenu, or into the next pop-up.
  const int parent = item.parent;
  // The parent has a control here, because entries directly under a root were dealt with above.
  const PVCBControl& parentControl = *tree_[static_cast<std::size_t>(parent)].control;
  const int grandParent = tree_[static_cast<std::size_t>(parent)].parent;
  // A parent that is itself inside a pop-up is a submenu: the entry leaves it and lands just
  // before or after it.
  if (tree_[static_cast<std::size_t>(grandParent)].parent >= 0) {
    list = parentControl.GetParent();
    before = up ? list->IndexOf(&parentControl) : positionAfter(*list, parentControl);
    return true;
  }
  const std::vector<int> popups = Siblings(parent);
  const auto popupAt = std::find(popups.begin(), popups.end(), parent) - popups.begin();
  const std::ptrdiff_t next = up ? popupAt - 1 : popupAt + 1;
  if (next < 0 || next >= static_cast<std::ptrdiff_t>(popups.size())) return false;
  list = &tree_[static_cast<std::size_t>(popups[static_cast<std::size_t>(next)])].control->GetChildren();
  // Going up enters the previous pop-up at its end, going down enters the next one at its start.
  before = up || list->Count() == 0 ? 0 : 1;
  return true;
}

void PVMenuPage::MoveSelected(bool up) {
  if (!(up ? canMoveUp_ : canMoveDown_)) return;
  PVCBControl& control = *tree_[static_cast<std::size_t>(selection_)].control;
  PVCBControls* list = nullptr;
  int before = 0;
  if (!MoveTarget(selection_, up, list, before)) return;
  std::set<const PVCBControl*> earlier;
  for (int position = 1; position <= list->Count(); ++position) earlier.insert(list->Item(position));
  // Done ahead of the move, which deletes a pop-up with children from its old place.
  bars_.SetCustomizeSelection(nullptr, -1);
  gMenuPageEditing = true;
  const bool moved = moveWithChildren(control, *list, before);
  if (moved) BarChanged(selection_);
  gMenuPageEditing = false;
  if (!moved) return;
  const PVCBControl* copy = nullptr;
  for (int position = 1; position <= list->Count(); ++position)
    if (!earlier.count(list->Item(position))) copy = list->Item(position);
  SelectControl(copy);
}

void PVMenuPage::OnNew() {
  if (selection_ < 0) return;
  const PVMenuTreeItem item = tree_[static_cast<std::size_t>(selection_)];
  bars_.SetCustomizeSelection(nullptr, -1);
  gMenuPageEditing = true;
  PVCBControl* made = nullptr;
  if (!item.control) {
    PVCBControls& list = item.bar->Controls();
    // An ordinary bar takes the new menu at the front. On a menu bar with File, Edit and Help it
    // goes to position 3, ahead of Help; with no visible pop-up there it stays at 1.
    int before = 1;
    if (item.bar->IsMenuBar())
      for (int position = list.Count(); position >= 1; --position)
        if (isShownPopup(*list.Item(position))) {
          before = position;
          break;
        }
    made = list.AddPopup(PVCBControl::kPopupMenu, 0, before);
    if (made) {
      made->SetCaption(PVCBText::Of(menuText(kNewMenuCaption)));
      MakeAuthorsEntry(*made);
    }
  } else if (!isMenuItem(*item.control)) {
    made = item.control->GetChildren().AddPopup(PVCBControl::kSubMenu, 0, 1);
    if (made) {
      made->SetCaption(PVCBText::Of(menuText(kNewSubMenuCaption)));
      made->SetDescriptionText(PVCBText::Of(u""));
      // The caption must be set by now, since a submenu's PVUID is made from it.
      MakeAuthorsEntry(*made);
      if (PVCBControl* first = made->GetChildren().AddPopup(PVCBControl::kMenuItem, 0, 0)) {
        first->SetCaption(PVCBText::Of(menuText(kNewItemCaption)));
        first->SetDescriptionText(PVCBText::Of(u""));
        MakeAuthorsEntry(*first);
      }
    }
  }
  // With a menu item selected nothing was made, and the tree and selection stay as they are.
  if (made) BarChanged(selection_);
  gMenuPageEditing = false;
  if (made) SelectControl(made);
}

void PVMenuPage::MakeAuthorsEntry(PVCBControl& made) const {
  const bool application = bars_.GetActiveSet() == &bars_.GetApplicationSet();
  made.SetBuiltIn(false);
  const PVCBControl::PopupKind kind = made.GetPopupKind();
  if (kind == PVCBControl::kSubMenu) {
    made.SetUid(bars_.AllocateUidFromCaption(made.GetCaption().Text(), false));
    return;
  }
  // The allocators are told whether the active set is the application's own. If no id is to be
  // had, the control keeps the one it has, and the PVUID is made from that.
  const int id = kind == PVCBControl::kMenuItem ? bars_.AllocateButtonId(application) : bars_.AllocatePopupId(application);
  if (id != -1) made.SetId(id);  // the application's pop-up ids (from 0x88000001) are negative as int
  // The order matters: the PVUID is derived from the id set above, and the control is registered
  // under that PVUID.
  made.SetUid(bars_.AllocateUid(static_cast<PVCmdId>(made.GetId()), false));
  bars_.RegisterControl(made.GetUid(), &made);
}

void PVMenuPage::OnNewItem() {
  if (selection_ < 0) return;
  PVCBControl* popup = tree_[static_cast<std::size_t>(selection_)].control;
  // A root has no control and a menu item takes no children, so neither gets a new item.
  if (!popup || isMenuItem(*popup)) return;
  bars_.SetCustomizeSelection(nullptr, -1);
  PVCBControl* made = popup->GetChildren().AddPopup(PVCBControl::kMenuItem, 0, 1);
  if (!made) return;
  made->SetCaption(PVCBText::Of(menuText(kNewItemCaption)));
  made->SetDescriptionText(PVCBText::Of(u""));
  MakeAuthorsEntry(*made);
  BarChanged(selection_);
  SelectControl(made);
}

void PVMenuPage::OnDelete() {
  if (!canDelete_) return;
  const PVMenuTreeItem item = tree_[static_cast<std::size_t>(selection_)];
  const PVMenuTreeItem& parent = tree_[static_cast<std::size_t>(item.parent)];
  // Copied out because the rebuild clears tree_, after which the reference to the parent entry is
  // no longer valid.
  const PVCBControl* parentControl = parent.control;
  const int parentIndex = item.parent;
  bars_.SetCustomizeSelection(nullptr, -1);
  gMenuPageEditing = true;
  const bool deleted = item.control->Delete();
  if (deleted) BarChanged(parentIndex);
  gMenuPageEditing = false;
  if (!deleted) return;
  if (parentControl) {
    SelectControl(parentControl);
  } else {
    // A top-level pop-up's parent is a root, which can only be found again by index. Entries ahead
    // of it keep their places, so the index still names that bar if it is listed. If the bar lost
    // its last visible pop-up, the index names the next root, or nothing at the end of the tree.
    selection_ = -1;
    RebuildTree();
    Select(parentIndex < static_cast<int>(tree_.size()) ? parentIndex : -1);
  }
}

bool PVMenuPage::OnSetActive(int pageIndex) {
  PVCustomizePage::OnSetActive(pageIndex);
  // Otherwise the tree and the selection from the last visit are kept.
  if (gMenuTreeStale) {
    RebuildTree();
    gMenuTreeStale = false;
  }
  gMenuPageActive = this;
  return true;
}

bool PVMenuPage::OnKillActive() {
  gMenuPageActive = nullptr;
  return PVCustomizePage::OnKillActive();
}
