#include "panes/inspector/pvattrgrid.h"

bool PVAttrGrid::committing_ = false;

void PVAttrGrid::SetRow(int index, PVAttrRow row) {
  if (index < 0) return;
  if (index >= GetRowCount()) rows_.resize(static_cast<std::size_t>(index) + 1);
  row.visible = true;
  rows_[static_cast<std::size_t>(index)] = std::move(row);
}

void PVAttrGrid::HideRowsFrom(int index) {
  for (int i = index < 0 ? 0 : index; i < GetRowCount(); ++i) rows_[static_cast<std::size_t>(i)].visible = false;
  if (active_ >= index) active_ = -1;
}

int PVAttrGrid::VisibleCount() const {
  int count = 0;
  while (count < GetRowCount() && rows_[static_cast<std::size_t>(count)].visible) ++count;
  return count;
}

int PVAttrGrid::FindVisibleRow(const std::u16string& name) const {
  for (int i = 0; i < VisibleCount(); ++i)
    if (Row(i).name == name) return i;
  return -1;
}

bool PVAttrGrid::Activate(int index) {
  if (index < 0 || index >= VisibleCount() || Row(index).readOnly) return false;
  active_ = index;
  before_ = Row(index).value;
  return true;
}

int PVAttrGrid::TargetOfFocusCommand(PVInt32 command) const {
  const int last = VisibleCount() - 1;
  if (command > last + kFirstRowCommand) return kStepNext;
  if (command < kFirstRowCommand) return kStepBack;
  int index = command - kFirstRowCommand;
  const int step = active_ >= 0 && index < active_ ? -1 : 1;
  while (Row(index).readOnly) {
    index += step;
    if (index > last) return kStepNext;
    if (index < 0) return kStepBack;
  }
  return index;
}

int PVAttrGrid::OnAttrChanged(int index, const std::u16string& editorText, const Hooks& hooks) {
  if (committing_) return kBusy;
  if (index < 0 || index >= GetRowCount()) return kUnchanged;
  PVAttrRow& row = Row(index);
  std::u16string value = editorText;
  if (row.revert) {
    row.revert = false;
    row.value = before_;
    return kUnchanged;
  }
  if (value == before_) return kUnchanged;

  committing_ = true;
  bool cancelled = hooks.confirm && !hooks.confirm(row, value);
  if (!cancelled && hooks.beforeEvent) hooks.beforeEvent(cancelled, value);
  int result = kRefused;
  if (!cancelled) {
    if (row.readOnly) {
      if (hooks.beep) hooks.beep();
      value = before_;
    } else {
      before_ = value;
    }
    row.value = value;
    // Applying may fill the rows anew: nothing of the row is used after it.
    if (row.custom) {
      const auto commit = row.onCommit;
      if (commit) commit(value);
    } else if (hooks.apply) {
      const std::u16string name = row.name;
      hooks.apply(name, value);
    }
    if (hooks.afterEvent) hooks.afterEvent();
    result = kApplied;
  }
  if (hooks.finished) hooks.finished();
  committing_ = false;
  return result;
}
