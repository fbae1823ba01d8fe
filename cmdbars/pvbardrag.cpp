#include "cmdbars/pvbardrag.h"

#include "cmdbars/pvcmdbarmgr.h"
#include "cmdbars/pvcustomizeflags.h"
#include "cmdbars/pvcustomtoolbar.h"
#include "cmdbars/pvtoolbarmanager.h"
#include "cmdbars/pvtoolbars.h"

#include <algorithm>

bool PVBarDrag::Press(PVCustomToolBar& bar, int position, bool quickDragHeld) {
  Cancel();
  if (position < 0 || position >= bar.ButtonCount()) return false;
  if (!bar.IsCustomizeMode() && !quickDragHeld) return false;
  if (!pvtoolbars::CustomizationEnabled() || !bar.MayCustomize()) return false;
  // Every drag starts clean, as the buttons' can-drag answer has it.
  manager_.GetCmdBarMgr().ClearDragging();
  gButtonInserted = false;
  if (!bar.IsCustomizeMode()) manager_.SetQuickDrag(true);
  // A button offered by a category has no control to take after.
  if (bar.KeepsDraggedButtons()) manager_.GetCmdBarMgr().SetCustomizeSelection(nullptr, -1);
  source_ = &bar;
  position_ = position;
  return true;
}

void PVBarDrag::Drop(const PVBarDrop& drop) {
  if (!source_) return;
  PVCustomToolBar& source = *source_;
  const PVKitButton button = source.Buttons()[static_cast<std::size_t>(position_)];
  PVCustomToolBar* target = drop.kind == PVBarDrop::kOnBar ? drop.bar : nullptr;
  int at = drop.position;
  if (source.KeepsDraggedButtons()) {
    if (target == &source || drop.kind == PVBarDrop::kElsewhere) {
      Finish();
      return;
    }
    Place(button, target, at, drop.kind);
    Finish();
    return;
  }
  if (target == &source) {
    // A button let go where it is, or a bar's only button, stays.
    if (at == position_ || at == position_ + 1 || source.ButtonCount() == 1) {
      Finish();
      return;
    }
    if (at > position_) --at;
  }
  if (target && !target->MayCustomize()) {
    Finish();
    return;
  }
  // The removal comes first: it makes the button the drag source, whose
  // attributes the inserted one takes. An emptied bar of the author's goes
  // with it, so the source is not touched again.
  source.RemoveButton(position_);
  Place(button, target, at, drop.kind);
  Finish();
}

void PVBarDrag::Place(const PVKitButton& button, PVCustomToolBar* target, int at, PVBarDrop::Kind kind) {
  if (kind == PVBarDrop::kOnDockArea) {
    target = manager_.CreateUserBar();
    at = 0;
  }
  if (!target) return;
  target->InsertButton(at, button.id, button.separator);
  // The button let go is the customize selection, as a click would make it.
  manager_.GetCmdBarMgr().SetCustomizeSelection(target, std::clamp(at, 0, target->ButtonCount() - 1));
}

void PVBarDrag::Cancel() {
  if (source_) Finish();
}

void PVBarDrag::Finish() {
  source_ = nullptr;
  position_ = -1;
  manager_.SetQuickDrag(false);
  manager_.GetCmdBarMgr().ClearDragging();
}
