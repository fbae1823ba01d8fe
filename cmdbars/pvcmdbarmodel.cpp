/*
 * Keeps toolbars and menus as a tree of sets, bars, control collections and controls, and carries
 * edits, file merges and set switches through it. A set owns its bars by name, a bar owns its
 * controls, and a pop-up can own a nested collection that points back to the same bar. Adding,
 * copying or deleting through a bar or control ends in OnControlChanged, which marks the set
 * modified and tells the window. MergeFromParent joins a set with its parent: PVUIDs pair the
 * controls, and changed flags decide which values survive. Bars take controls and windows from the
 * parent, so the parent must have both first. Sets can share a window, so the outgoing set is
 * deactivated before the next is activated.
 */
#include "cmdbars/pvcmdbarmodel.h"

#include "base/core/pvformat.h"
#include "cmdbars/pvcbbutton.h"
#include "cmdbars/pvcbcombobox.h"
#include "cmdbars/pvcbedit.h"
#include "cmdbars/pvcbpopup.h"
#include "cmdbars/pvcmdbarids.h"
#include "platform/ui/pvmessageboxes.h"

#include <algorithm>

// Defined here, where PVCBControls is a complete type, because destroying children_ needs its
// destructor.
PVCBControl::~PVCBControl() = default;

// The new collection takes its bar from the parent at this moment and keeps it. Children made
// while the control has no parent therefore belong to no bar, and Delete on them returns false.
PVCBControls& PVCBControl::GetChildren() {
  if (!children_) children_ = std::make_unique<PVCBControls>(parent_ ? parent_->GetOwner() : nullptr);
  return *children_;
}

PVCmdBar* PVCBControl::OwnerBar() const { return parent_ ? parent_->GetOwner() : nullptr; }

void PVCBControl::ApplyDefaults(const PVCBControl& source) {
  if (source.beginGroup_) beginGroup_ = true;
  // A built-in face is not copied: the target keeps the face id that follows its own command id,
  // which may differ from the source's.
  if (!source.builtInFace_) {
    builtInFace_ = false;
    faceId_ = source.faceId_;
  }
  if (!source.description_.IsUnset()) description_ = source.description_;
  // A null macro is passed over as well as an unset one, whereas a null description or tool tip is
  // taken over.
  if (!source.onAction_.IsUnset() && !source.onAction_.IsNull()) onAction_ = source.onAction_;
  if (!source.toolTip_.IsUnset()) toolTip_ = source.toolTip_;
  changed_ = Changed();
}

void PVCBControl::AssignFrom(const PVCBControl& source) {
  // The id is set first because a built-in face below is derived from id_.
  PVCBControl::SetId(source.GetId());
  // A PVUID of 0 marks a control not yet tied to the parent set, such as one Merge has just made.
  // It takes the parent's identity and counts as built in here even if it is a user control there.
  if (uid_ == 0) {
    builtIn_ = true;
    uid_ = source.GetUid();
    indirect_ = source.GetIndirect();
  }
  if (!changed_.beginGroup) beginGroup_ = source.GetBeginGroup();
  if (!changed_.face) {
    builtInFace_ = source.builtInFace_;
    faceId_ = builtInFace_ ? id_ : source.faceId_;
  }
  if (!changed_.visible) visible_ = source.IsVisible();
  if (!changed_.enabled) resetEnabled_ = source.resetEnabled_;
  if (!changed_.state) resetState_ = source.resetState_;
  // Texts need two conditions: no change recorded here, and a text set in the source. An unset
  // source text leaves the present one alone instead of erasing it.
  if (!changed_.description && !source.description_.IsUnset()) description_ = source.description_;
  if (!changed_.onAction && !source.onAction_.IsUnset()) onAction_ = source.onAction_;
  if (!changed_.toolTip && !source.toolTip_.IsUnset()) toolTip_ = source.toolTip_;
  if (!changed_.caption && !source.caption_.IsUnset()) caption_ = source.caption_;
}

void PVCBControl::CopyAttributesFrom(const PVCBControl& source) {
  faceId_ = source.faceId_;
  builtInFace_ = source.builtInFace_;
  beginGroup_ = source.beginGroup_;
  builtIn_ = source.builtIn_;
  visible_ = source.visible_;
  toolTip_ = source.toolTip_;
  description_ = source.description_;
  onAction_ = source.onAction_;
  caption_ = source.caption_;
  uid_ = source.uid_;
  indirect_ = source.indirect_;
  resetEnabled_ = source.resetEnabled_;
  resetState_ = source.resetState_;
  changed_ = source.changed_;
  rect_ = source.rect_;
}

PVCmdBarIdSource* pvIdSourceOf(const PVCBControls* controls) {
  const PVCmdBar* bar = controls ? controls->GetOwner() : nullptr;
  return bar && bar->GetOwner() ? bar->GetOwner()->GetIdSource() : nullptr;
}

// Each set is asked twice, first through its index and then by walking its bars, because the index
// holds only the author's controls.
bool pvIsKnownUid(const PVCmdBars* set, std::uint32_t uid) {
  for (const PVCmdBars* chain = set; chain; chain = chain->GetParent())
    if (chain->GetIndex().FindControl(uid) || chain->FindControlByUid(uid)) return true;
  return false;
}

// With a null target the control must have a parent, since its own collection is then used.
PVCBControl* PVCBControl::Copy(PVCBControls* target, int before) {
  PVCBControls& into = target ? *target : *parent_;
  const bool replaced = id_ == 0 || pvIsDynamicCommandId(static_cast<PVCmdId>(id_));
  PVCBControl* copy = CopyInto(into, before, replaced);
  // The reference leads to the first built-in control, not to the nearest copy. Copying a built-in
  // control with PVUID 500 gives a copy with indirect value 500, and copying that copy gives 500
  // again.
  if (copy) copy->indirect_ = builtIn_ ? uid_ : indirect_;
  return copy;
}

bool PVCBControl::Move(PVCBControls* target, int before) {
  PVCBControls& into = target ? *target : *parent_;
  const bool replaced = id_ != 0 && pvIsDynamicCommandId(static_cast<PVCmdId>(id_));
  // The copy goes in before the original leaves, so `before` counts the original too. Moving a
  // user control A before position 3 of A, B, C gives A, B, A, C and then B, A, C. If no copy can
  // be made, the original is untouched.
  PVCBControl* copy = CopyInto(into, before, replaced);
  if (!copy) return false;
  if (!replaced) copy->indirect_ = builtIn_ ? uid_ : indirect_;
  return Delete();
}

PVCBControl* PVCBControl::CopyInto(PVCBControls& into, int before, bool freshId) {
  PVCmdBarIdSource* ids = pvIdSourceOf(&into);
  int id = id_;
  // The id is obtained before anything is inserted, so a failure leaves the target collection as
  // it was.
  if (freshId && (!ids || (id = ids->AllocateControlId(type_)) == -1)) return nullptr;
  PVCBControl& copy = *into.AddControl(type_, id, before, GetPopupKind());
  copy.builtIn_ = false;
  if (ids) copy.uid_ = ids->AllocateUserUid(id);
  // This also clears the changed flags, so the copy starts with its present values as its
  // baseline.
  copy.ApplyDefaults(*this);
  if (PVCmdBar* bar = into.GetOwner()) bar->OnControlChanged();
  return &copy;
}

bool PVCBControl::Delete() {
  // The bar is fetched first because a user control no longer exists after the deletion below, and
  // its members cannot be read then.
  PVCmdBar* bar = parent_ ? parent_->GetOwner() : nullptr;
  if (!bar) return false;
  if (builtIn_) {
    visible_ = false;
    changed_.visible = true;
  } else {
    parent_->Delete(this);  // destroys this control
  }
  bar->OnControlChanged();
  return true;
}

PVCBControl* PVCBControls::Item(int position) const {
  if (position < 1 || position > Count()) return nullptr;
  return controls_[static_cast<std::size_t>(position - 1)].get();
}

namespace {

// The pop-up kind matters only when the type is not a button, edit field or combo box. A kind
// without a case of its own ends as a pop-up menu.
std::unique_ptr<PVCBControl> makeControl(PVCBControls* parent, PVCBControl::Type type, int id,
                                         PVCBControl::PopupKind kind) {
  switch (type) {
    case PVCBControl::kButton: return std::make_unique<PVCBButton>(parent, id);
    case PVCBControl::kEdit: return std::make_unique<PVCBEdit>(parent, id);
    case PVCBControl::kComboBox: return std::make_unique<PVCBComboBox>(parent, id);
    case PVCBControl::kPopup: break;
  }
  switch (kind) {
    case PVCBControl::kSubMenu: return std::make_unique<PVCBPopupSubMenu>(parent, id);
    case PVCBControl::kMenuItem: return std::make_unique<PVCBPopupMenuItem>(parent, id);
    case PVCBControl::kContextMenu: return std::make_unique<PVCBPopupContextMenu>(parent, nullptr);
    case PVCBControl::kPopupMenu: break;
  }
  return std::make_unique<PVCBPopupMenu>(parent, id);
}

}  // namespace

PVCBControl* PVCBControls::AddControl(PVCBControl::Type type, int id, int before, PVCBControl::PopupKind kind) {
  return Insert(makeControl(this, type, id, kind), before);
}

PVCBControl* PVCBControls::Insert(std::unique_ptr<PVCBControl> control, int before) {
  PVCBControl* added = control.get();
  // Positions are 1-based, so with three controls a `before` of 1 inserts at the front, 3 inserts
  // ahead of the last, and 0 or 4 appends.
  const bool append = before <= 0 || before > Count();
  controls_.insert(append ? controls_.end() : controls_.begin() + (before - 1), std::move(control));
  return added;
}

int PVCBControls::IndexOf(const PVCBControl* control) const {
  for (std::size_t i = 0; i < controls_.size(); ++i)
    if (controls_[i].get() == control) return static_cast<int>(i + 1);
  return 0;
}

// Children are copied by recursion, and PVUIDs, built-in state and changed flags are kept. This
// differs from PVCBControl::Copy, which makes a user control with an identity of its own.
PVCBControl* PVCBControls::AddCopy(const PVCBControl& from) {
  PVCBControl& copy = *AddControl(from.GetType(), from.GetId(), 0, from.GetPopupKind());
  copy.CopyAttributesFrom(from);
  if (const PVCBControls* children = from.FindChildren())
    for (int i = 1; i <= children->Count(); ++i) copy.GetChildren().AddCopy(*children->Item(i));
  return &copy;
}

PVCBControl* PVCBControls::FindById(int id) const {
  for (const auto& control : controls_)
    if (control->GetId() == id) return control.get();
  return nullptr;
}

PVCBControl* PVCBControls::FindByName(std::u16string_view name) const {
  if (const auto named = names_.find(name); named != names_.end()) return named->second;
  const bool plain = name.find(u'&') == std::u16string_view::npos;
  for (const auto& control : controls_) {
    // Both tests are needed, since controls other than pop-ups also answer kPopupMenu as their
    // kind.
    if (control->GetType() != PVCBControl::kPopup || control->GetPopupKind() != PVCBControl::kPopupMenu) continue;
    std::u16string caption = control->GetCaption().Text();
    // The name "File" finds the caption "&File" because the mark is removed before comparing. The
    // name "&File" is compared with the caption as it stands.
    if (plain)
      if (const std::size_t amp = caption.find(u'&'); amp != std::u16string::npos) caption.erase(amp, 1);
    if (caption == name) return control.get();
  }
  return nullptr;
}

namespace {

// A control that a merge drops: built-in, or a copy of a control that no
// longer exists.
bool droppedInMerge(const PVCBControl& own, const std::function<bool(std::uint32_t)>& isKnown) {
  return own.IsBuiltIn() || (own.GetIndirect() != 0 && !isKnown(own.GetIndirect()));
}

}  // namespace

// Walks both lists side by side, with the parent's order leading. With parent A, B (built in) and
// own A, U, B, where U is a user control, A pairs with A, U is stepped over while B waits, and B
// then pairs with B.
void PVCBControls::Merge(const PVCBControls& parent, const std::function<bool(std::uint32_t)>& isKnown) {
  const auto copyBefore = [this](const PVCBControl& from, int before) {
    // The new control has PVUID 0 and no changed flags, so AssignFrom gives it the parent's
    // identity and values.
    PVCBControl& copy = *AddControl(from.GetType(), from.GetId(), before, from.GetPopupKind());
    copy.SetVisible(true);
    copy.AssignFrom(from);
  };
  int i = 1;  // parent's position
  int j = 1;  // own position
  while (i <= parent.Count() && j <= Count()) {
    const PVCBControl& theirs = *parent.Item(i);
    PVCBControl& own = *Item(j);
    if (own.GetUid() == theirs.GetUid()) {
      own.AssignFrom(theirs);
      ++i;
      ++j;
    } else if (theirs.IsBuiltIn()) {
      // Only the own position moves in this branch: deleting brings the next control to j, and
      // keeping steps past it. The parent's control waits for its partner or for the end of the
      // own list.
      if (droppedInMerge(own, isKnown))
        Delete(&own);
      else
        ++j;
    } else {
      // The insertion pushes the own control from j to j + 1, so advancing j returns to that same
      // control for the next comparison.
      copyBefore(theirs, j);
      ++i;
      ++j;
    }
  }
  // The loop ends when either list runs out. If the parent's has controls left, the own list is
  // finished and the rest are appended in order.
  if (i <= parent.Count()) {
    for (; i <= parent.Count(); ++i) copyBefore(*parent.Item(i), 0);
    return;
  }
  // The parent's list is finished, so the remaining own controls have no partner. User controls
  // stay unless they refer to a control that no longer exists.
  while (j <= Count())
    if (droppedInMerge(*Item(j), isKnown))
      Delete(Item(j));
    else
      ++j;
}

std::unique_ptr<PVCBControl> PVCBControls::Remove(const PVCBControl* control) {
  const auto found =
      std::find_if(controls_.begin(), controls_.end(), [control](const auto& own) { return own.get() == control; });
  if (found == controls_.end()) return nullptr;
  std::unique_ptr<PVCBControl> removed = std::move(*found);
  controls_.erase(found);
  // Script names hold plain pointers, so they are dropped together with the control; otherwise
  // FindByName could return a destroyed one.
  std::erase_if(names_, [control](const auto& entry) { return entry.second == control; });
  return removed;
}

// The pointer Remove returns is a temporary, so the control is destroyed at the end of this
// statement.
bool PVCBControls::Delete(const PVCBControl* control) { return Remove(control) != nullptr; }

void PVCmdBar::SetVisible(bool visible) {
  visibilityGiven_ = true;
  SetShown(visible);
  MarkModified();
}

// While the bar is parked only the remembered state changes, because the window may be showing
// another set's bar. Restore applies it later.
void PVCmdBar::SetShown(bool visible) {
  shown_ = visible;
  if (window_ && !parked_) window_->ShowBar(visible);
}

void PVCmdBar::MarkModified() {
  if (owner_) owner_->MarkModified();
}

void PVCmdBar::Park() {
  if (parked_) return;
  // The state must be read before parked_ is set, since IsVisible asks the window only while the
  // bar is not parked.
  shown_ = IsVisible();
  parked_ = true;
  if (!builtIn_ && window_ && shown_) window_->ShowBar(false);
}

void PVCmdBar::Restore() {
  parked_ = false;
  if (!window_) return;
  // The window is bound to this bar before it is shown, so that it does not appear with the
  // controls of the set shown before.
  window_->BindBar(*this);
  window_->ShowBar(shown_);
}

PVCBControl* PVCmdBar::AddControl(PVCBControl::Type type, int id, int before) {
  PVCBControl* control = controls_.AddControl(type, id, before);
  OnControlChanged();
  return control;
}

bool PVCmdBar::DeleteControl(const PVCBControl* control) {
  if (!controls_.Delete(control)) return false;
  OnControlChanged();
  return true;
}

void PVCmdBar::OnControlChanged() {
  MarkModified();
  if (window_) window_->OnControlsChanged();
}

PVCmdBar& PVCmdBars::AddBar(std::u16string_view name, bool builtIn) {
  const auto found = bars_.find(name);
  // An existing bar is returned unchanged, and `builtIn` is then ignored.
  if (found != bars_.end()) return *found->second;
  auto bar = std::make_unique<PVCmdBar>(this, std::u16string(name), builtIn);
  PVCmdBar& added = *bar;
  bars_.emplace(std::u16string(name), std::move(bar));
  return added;
}

PVCmdBar* PVCmdBars::FindBar(std::u16string_view name) const {
  const auto found = bars_.find(name);
  return found == bars_.end() ? nullptr : found->second.get();
}

PVCmdBar* PVCmdBars::BarAt(int position) const {
  if (position < 1 || position > Count()) return nullptr;
  auto it = bars_.begin();
  std::advance(it, position - 1);
  return it->second.get();
}

// Looks at the controls directly on the bars and does not enter pop-ups, unlike FindControlByUid.
PVCBControl* PVCmdBars::FindControl(int id) const {
  for (const auto& [name, bar] : bars_)
    if (PVCBControl* control = bar->Controls().FindById(id)) return control;
  return nullptr;
}

PVCBControl* pvLookupControlByUid(const PVCmdBars* set, PVUid uid) {
  for (; set; set = set->GetParent())
    if (PVCBControl* control = set->GetIndex().FindControl(uid)) return control;
  return nullptr;
}

void PVCmdBar::MergeFrom(const PVCmdBar& parent) {
  merged_ = true;
  builtIn_ = true;
  // Assigned directly rather than through SetVisible, which would count as giving the visibility
  // and mark the set modified.
  if (!visibilityGiven_) shown_ = parent.IsVisible();
  window_ = parent.GetWindow();
  const PVCmdBars* set = owner_;
  controls_.Merge(parent.Controls(), [set](std::uint32_t uid) { return pvIsKnownUid(set, uid); });
}

bool PVCmdBar::SetName(std::u16string_view name) {
  // RenameBar finds the entry by the bar's old name, so name_ may change only after it succeeds.
  if (builtIn_ || !window_ || !owner_ || !owner_->RenameBar(*this, name)) return false;
  name_ = std::u16string(name);
  MarkModified();
  window_->OnTitleChanged(name_);
  return true;
}

bool PVCmdBar::Reset() {
  const PVCmdBars* parent = owner_ ? owner_->GetParent() : nullptr;
  const PVCmdBar* original = parent ? parent->FindBar(name_) : nullptr;
  // The parent's bar is confirmed before the own controls are emptied, so a failed reset loses
  // nothing.
  if (!original) return false;
  while (controls_.Count() > 0) controls_.Delete(controls_.Item(controls_.Count()));
  for (int position = 1; position <= original->Controls().Count(); ++position)
    controls_.AddCopy(*original->Controls().Item(position));
  MarkModified();
  if (window_) window_->OnControlsChanged();
  return true;
}

bool PVCmdBar::Delete() {
  if (builtIn_ || !window_ || !owner_) return false;
  // The set is held in a local because the bar, and owner_ with it, is gone after RemoveBar. The
  // window is told while the bar still exists.
  PVCmdBars& set = *owner_;
  set.MarkModified();
  window_->OnBarDeleted();
  set.RemoveBar(*this);  // destroys this bar
  return true;
}

namespace {

// Searches depth first: a control is tested before its children, and its children before the next
// control.
PVCBControl* findByUid(const PVCBControls& controls, std::uint32_t uid) {
  for (int i = 1; i <= controls.Count(); ++i) {
    PVCBControl* control = controls.Item(i);
    if (control->GetUid() == uid) return control;
    if (const PVCBControls* children = control->FindChildren())
      if (PVCBControl* found = findByUid(*children, uid)) return found;
  }
  return nullptr;
}

constexpr PVUInt16 kUserBarNamedLikeBuiltIn = 7077;

}  // namespace

namespace {

// The menu items under a pop-up with the id; submenus are searched in turn.
PVCBControl* findMenuItem(const PVCBControl& popup, int id, bool visibleOnly) {
  const PVCBControls* children = popup.FindChildren();
  for (int i = 1; children && i <= children->Count(); ++i) {
    PVCBControl& child = *children->Item(i);
    if (child.GetPopupKind() == PVCBControl::kMenuItem) {
      // Visibility is tested on the menu items themselves; submenus on the way are entered whether
      // visible or not.
      if (child.GetId() == id && (!visibleOnly || child.IsVisible())) return &child;
    } else if (PVCBControl* found = findMenuItem(child, id, visibleOnly)) {
      return found;
    }
  }
  return nullptr;
}

}  // namespace

PVCBControl* PVCmdBar::FindControlOfType(int type, int id, bool visibleOnly, bool recursive) const {
  for (int i = 1; i <= controls_.Count(); ++i) {
    PVCBControl& control = *controls_.Item(i);
    // Skipping a hidden pop-up here also skips the menu items beneath it.
    if (visibleOnly && !control.IsVisible()) continue;
    if (control.GetType() == type && control.GetId() == id) return &control;
    if (recursive && control.GetType() == PVCBControl::kPopup)
      if (PVCBControl* found = findMenuItem(control, id, visibleOnly)) return found;
  }
  return nullptr;
}

PVCBControl* PVCmdBars::FindControlOfType(int type, int id, bool visibleOnly, bool recursive) const {
  for (const auto& [name, bar] : bars_) {
    if (visibleOnly && !bar->IsVisible()) continue;
    if (PVCBControl* found = bar->FindControlOfType(type, id, visibleOnly, recursive)) return found;
  }
  return nullptr;
}

PVCBControl* PVCmdBars::FindControlByUid(std::uint32_t uid) const {
  for (const auto& [name, bar] : bars_)
    if (PVCBControl* control = findByUid(bar->Controls(), uid)) return control;
  return nullptr;
}

bool PVCmdBars::RenameBar(PVCmdBar& bar, std::u16string_view name) {
  // The bar's present name counts as taken too, so renaming a bar to the name it already has
  // returns false.
  if (bars_.count(name) != 0) return false;
  const auto own = bars_.find(bar.GetName());
  if (own == bars_.end() || own->second.get() != &bar) return false;
  // Moving the map node changes the key without moving the bar, so pointers to the bar held by
  // controls and windows stay valid.
  auto node = bars_.extract(own);
  node.key() = std::u16string(name);
  bars_.insert(std::move(node));
  return true;
}

void PVCmdBars::RemoveBar(PVCmdBar& bar) {
  const auto own = bars_.find(bar.GetName());
  // The address is compared as well as the name, so a different bar stored under the same name is
  // not destroyed.
  if (own != bars_.end() && own->second.get() == &bar) bars_.erase(own);
}

// Works in two passes. The first marks each bar that has a counterpart in the parent as merged,
// and the second relies on those marks to tell which built-in bars have lost theirs.
void PVCmdBars::MergeFromParent() {
  if (!parent_) return;
  for (const auto& [name, theirs] : parent_->Bars()) {
    PVCmdBar* own = FindBar(name);
    if (!own) {
      own = &AddBar(name, true);
      own->SetShown(true);
    } else if (!own->IsBuiltIn()) {
      std::u16string text;
      pvFormatMessageString(text, kUserBarNamedLikeBuiltIn, name.c_str());
      pvInfoBox(text.c_str());
    }
    own->MergeFrom(*theirs);
  }
  for (auto it = bars_.begin(); it != bars_.end();) {
    PVCmdBar& bar = *it->second;
    if (bar.IsMerged()) {
      ++it;
    } else if (bar.IsBuiltIn()) {
      // Erasing yields the next iterator, so the loop advances by itself only in the other
      // branches.
      it = bars_.erase(it);
    } else {
      bar.SetMerged();
      ++it;
    }
  }
}

const PVCBControl* pvFindControlInChain(const PVCmdBars* set, std::uint32_t uid) {
  for (; set; set = set->GetParent())
    if (const PVCBControl* found = set->FindControlByUid(uid)) return found;
  return nullptr;
}

namespace {

void clearUnchangedFlags(PVCBControls& controls, const PVCmdBars* parent) {
  for (int i = 1; i <= controls.Count(); ++i) {
    PVCBControl& own = *controls.Item(i);
    // Children are handled before the control's own test, so built-in items inside a user's pop-up
    // are still compared.
    if (own.FindChildren()) clearUnchangedFlags(own.GetChildren(), parent);
    // The search starts at the parent set, so a control is not compared with itself. Without a
    // counterpart its flags stay as they are.
    const PVCBControl* theirs = own.IsBuiltIn() ? pvFindControlInChain(parent, own.GetUid()) : nullptr;
    if (!theirs) continue;
    PVCBControl::Changed& changed = own.GetChanged();
    if (own.GetBeginGroup() == theirs->GetBeginGroup()) changed.beginGroup = false;
    if (own.GetBuiltInFace() == theirs->GetBuiltInFace() && own.GetFaceId() == theirs->GetFaceId()) changed.face = false;
    if (own.IsVisible() == theirs->IsVisible()) changed.visible = false;
    if (own.GetResetEnabled() == theirs->GetResetEnabled()) changed.enabled = false;
    if (own.GetResetState() == theirs->GetResetState()) changed.state = false;
    // The qualified calls bypass overrides in derived classes, so the stored texts are compared.
    // Unset and null count as different.
    if (own.PVCBControl::GetDescriptionText() == theirs->PVCBControl::GetDescriptionText()) changed.description = false;
    if (own.GetOnAction() == theirs->GetOnAction()) changed.onAction = false;
    if (own.PVCBControl::GetToolTipText() == theirs->PVCBControl::GetToolTipText()) changed.toolTip = false;
    if (own.GetCaption() == theirs->GetCaption()) changed.caption = false;
  }
}

}  // namespace

void PVCmdBars::ClearUnchangedFlags() {
  for (const auto& [name, bar] : bars_) clearUnchangedFlags(bar->Controls(), parent_);
}

// A set without bars also answers true; Activate and Deactivate then have nothing to loop over.
bool PVCmdBars::HasWindows() const {
  return std::all_of(bars_.begin(), bars_.end(), [](const auto& entry) { return entry.second->GetWindow() != nullptr; });
}

void PVCmdBars::Deactivate() {
  if (!HasWindows()) return;
  for (const auto& [name, bar] : bars_) bar->Park();
}

void PVCmdBars::Activate() {
  if (!HasWindows()) return;
  for (const auto& [name, bar] : bars_) bar->Restore();
}

PVBarFloatCursor::Point PVBarFloatCursor::Next() {
  const Point point{30, y_};
  y_ += 30;
  // The values returned run 100, 130 and so on to 370; the step to 400 wraps, so the eleventh bar
  // is placed at 100 again.
  if (y_ >= 400) y_ = 100;
  return point;
}
