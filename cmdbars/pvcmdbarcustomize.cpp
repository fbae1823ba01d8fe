// The command-bar manager's side of customizing: what the author changes on
// the bar windows becomes the active set's model.

#include "cmdbars/pvcmdbarmgr.h"
#include "cmdbars/pvcustomtoolbar.h"
#include "cmdbars/pvtoolbarmanager.h"
#include "cmdbars/pvtoolbars.h"

#include <algorithm>

namespace {

// The buttons of the bar without the one at the position.
std::vector<PVKitButton> withoutButton(const std::vector<PVKitButton>& buttons, int position) {
  // Works on a copy because the bar still holds the button while its removal is handled. A
  // position out of range gives the full list.
  std::vector<PVKitButton> rest = buttons;
  if (position >= 0 && position < static_cast<int>(rest.size())) rest.erase(rest.begin() + position);
  return rest;
}

// The control of a PVUID among the controls; null when none has it.
PVCBControl* findOnBarByUid(const PVCBControls& controls, PVUid uid) {
  for (int i = 1; i <= controls.Count(); ++i)
    if (controls.Item(i)->GetUid() == uid) return controls.Item(i);
  return nullptr;
}

}  // namespace

PVCmdBar* PVCmdBarMgr::FindBarByWindow(const PVCmdBarWindow* window) const {
  // Looks in the active set alone. The handlers below return when this gives null, so past that
  // check they can use `active_` without testing it.
  if (!active_ || !window) return nullptr;
  for (const auto& [name, bar] : active_->Bars())
    if (bar->GetWindow() == window) return bar.get();
  return nullptr;
}

void PVCmdBarMgr::SetCustomizeSelection(PVCustomToolBar* bar, int position) {
  // The bar isn't owned, so ForgetBarWindow has to clear the selection before the window goes.
  selectionBar_ = bar;
  selectionPosition_ = position;
}

const PVKitButton* PVCmdBarMgr::GetCustomizeButton() const {
  // Checked on each call, since the bar may have lost buttons after the selection was made. The
  // result points into the bar's button list, so use it before that list changes.
  if (!selectionBar_ || selectionPosition_ < 0 || selectionPosition_ >= selectionBar_->ButtonCount()) return nullptr;
  return &selectionBar_->Buttons()[static_cast<std::size_t>(selectionPosition_)];
}

PVCBControl* PVCmdBarMgr::GetCustomizeControl() const {
  const PVKitButton* button = GetCustomizeButton();
  return button ? button->control : nullptr;
}

namespace {

// A control of the author's for the button before the position, of the
// source's kind when there is a source; the id, attributes and INDIRECT
// value of the source pass on as when the author copies a control.
PVCBControl* addControlFor(PVCmdBarMgr& manager, PVCBControls& controls, PVKitButton& button, int before,
                           const PVCBControl* source) {
  // Without a source, the command id decides the type.
  const PVCBControl::Type type = source ? source->GetType() : pvtoolbars::ControlType(button.id);
  const PVCBControl::PopupKind kind = source ? source->GetPopupKind() : PVCBControl::kPopupMenu;
  PVCBControl& control = *controls.AddControl(type, button.id, before, kind);
  control.SetBuiltIn(false);
  if (source) {
    // A copy of a user command gets an id of its own, so that its command record and macro are
    // registered apart from the source's. When no id can be had (-1), it keeps the id the button
    // came with. Control and button must carry the same id.
    if (pvIsUserCommandId(static_cast<PVCmdId>(source->GetId()))) {
      const int id = manager.AllocateControlId(type);
      if (id != -1) {
        control.SetId(id);
        button.id = id;
      }
    }
    control.ApplyDefaults(*source);
    // The value leads back to the built-in control even through copies of copies: a built-in
    // control with PVUID 5 gives its copy 5, and a copy of that copy gets 5 again.
    control.SetIndirect(source->IsBuiltIn() ? source->GetUid() : source->GetIndirect());
  }
  // Comes after the id is final, because the PVUID is allocated for that id.
  control.SetUid(manager.AllocateUid(static_cast<PVCmdId>(control.GetId()), false));
  manager.RegisterControl(control.GetUid(), &control);
  if (pvIsUserCommandId(static_cast<PVCmdId>(control.GetId()))) {
    manager.RegisterCommandRecord(control);
    if (!control.GetOnAction().IsUnset() && !control.GetOnAction().IsNull())
      manager.RegisterMacro(static_cast<PVCmdId>(control.GetId()), control.GetOnAction().Text());
  }
  // The button's link to its control, which removal and selection rely on. It doesn't own the
  // control, so it must be cleared when the control leaves the bar.
  button.control = &control;
  return &control;
}

}  // namespace

void PVCmdBarMgr::OnButtonCreated(PVCustomToolBar& bar, PVKitButton& button) {
  PVCmdBar* model = FindBarByWindow(&bar);
  // A separator has no control of its own; the model records it as the group start of a control.
  if (!model || button.separator) return;
  addControlFor(*this, model->Controls(), button, 0, GetCustomizeControl());
  active_->MarkModified();
}

void PVCmdBarMgr::OnButtonInserted(PVCustomToolBar& bar, int position, bool insert, bool suppress) {
  PVCmdBar* model = FindBarByWindow(&bar);
  if (!model || bar.ButtonCount() == 0) return;
  // The empty bar was turned away above because std::clamp needs an upper bound that isn't below
  // the lower one.
  position = std::clamp(position, 0, bar.ButtonCount() - 1);
  PVKitButton& button = bar.ButtonAt(position);
  if (insert && !suppress && !button.separator && button.id != 0) {
    const PVCBControl* source = GetCustomizeControl();
    // During a drag the source is the dragged control, not the selected one. A built-in control is
    // still on its bar, just hidden, while one of the author's has moved to the removed controls.
    // If the source bar's window is gone, the first search gives null and the second still runs.
    if (dragging_) {
      const PVCmdBar* sourceBar = FindBarByWindow(dragSourceBar_);
      source = sourceBar ? findOnBarByUid(sourceBar->Controls(), dragSourceUid_) : nullptr;
      if (!source) source = FindRemovedControl(dragSourceUid_);
    }
    // The button position counts separators, which the model's controls don't include, so it has
    // to be converted.
    const int before = pvControlPositionOfButton(model->Controls(), bar.Buttons(), position);
    addControlFor(*this, model->Controls(), button, before, source);
  }
  // Runs even when no control was added, since a new separator changes the group starts.
  pvSyncGroupsFromButtons(model->Controls(), bar.Buttons());
  active_->MarkModified();
}

void PVCmdBarMgr::OnButtonRemoved(PVCustomToolBar& bar, int position) {
  PVCmdBar* model = FindBarByWindow(&bar);
  if (!model || position < 0 || position >= bar.ButtonCount()) return;
  PVKitButton& button = bar.ButtonAt(position);
  PVCBControl* control = button.control;
  if (button.separator || !control || model->Controls().IndexOf(control) == 0) return;
  // Read before the control leaves the bar, as a drop finds the dragged control by it.
  const PVUid uid = control->GetUid();
  // A built-in control stays in the model as hidden, with the change marked. One of the author's
  // is taken out but kept, so that a drop can still copy it.
  if (control->IsBuiltIn()) {
    control->SetVisible(false);
    control->GetChanged().visible = true;
  } else {
    KeepRemovedControl(model->Controls().Remove(control));
  }
  button.control = nullptr;
  if (bar.GetManager().IsQuickDrag() || bar.GetManager().IsCustomizing()) {
    dragSourceBar_ = &bar;
    dragSourceUid_ = uid;
    dragging_ = true;
  }
  pvSyncGroupsFromButtons(model->Controls(), withoutButton(bar.Buttons(), position));
  active_->MarkModified();
}

void PVCmdBarMgr::OnBarButtonsRemoved(PVCustomToolBar& bar) {
  PVCmdBar* model = FindBarByWindow(&bar);
  if (!model) return;
  while (model->Controls().Count() > 0) model->Controls().Delete(model->Controls().Item(1));
  // The controls are destroyed by now, so the buttons must not keep pointing to them.
  for (int i = 0; i < bar.ButtonCount(); ++i) bar.ButtonAt(i).control = nullptr;
  active_->MarkModified();
}

void PVCmdBarMgr::OnBarCreated(PVCustomToolBar& bar, std::u16string_view title) {
  // A window that already has a bar in the active set gets no second one.
  if (!active_ || FindBarByWindow(&bar)) return;
  PVCmdBar& made = active_->AddBar(title, false);
  made.SetLocked(!pvtoolbars::CustomizationEnabled());
  made.AttachWindow(&bar);
  made.Restore();
  made.SetShown(true);
  active_->MarkModified();
}

void PVCmdBarMgr::OnBarDeleted(const PVCmdBarWindow& bar) {
  PVCmdBar* model = FindBarByWindow(&bar);
  if (!model) return;
  // A document type's set may hold a bar on the same window. Name and window must both match, so a
  // bar of the same name with a window of its own stays.
  if (active_ == &applicationSet_)
    for (const auto& [key, set] : docTypeSets_)
      if (PVCmdBar* shared = set->FindBar(model->GetName()); shared && shared->GetWindow() == &bar) {
        set->RemoveBar(*shared);
        set->MarkModified();
      }
  // Controls dragged off the bar outlive it among the removed ones.
  for (const auto& [uid, kept] : removedControls_)
    if (kept->GetParent() == &model->Controls()) kept->DetachFromParent();
  // Comes last because the loops above still read the model's name and controls.
  active_->RemoveBar(*model);
  active_->MarkModified();
}

void PVCmdBarMgr::OnBarRenamed(const PVCmdBarWindow& bar, std::u16string_view name) {
  PVCmdBar* model = FindBarByWindow(&bar);
  if (!model) return;
  if (active_ == &applicationSet_)
    for (const auto& [key, set] : docTypeSets_)
      if (PVCmdBar* shared = set->FindBar(model->GetName()); shared && shared->GetWindow() == &bar)
        shared->SetName(name);
  // Renamed after the shared bars, which are looked up by the model's old name.
  model->SetName(name);
}

void PVCmdBarMgr::ForgetBarWindow(const PVCmdBarWindow* bar) {
  // The pointer is just compared here, not followed.
  if (selectionBar_ == bar) SetCustomizeSelection(nullptr, -1);
  // The dragged PVUID is kept, so a drop can still find the control among the removed ones.
  if (dragSourceBar_ == bar) dragSourceBar_ = nullptr;
}
