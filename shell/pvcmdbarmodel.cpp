/*
 * Keeps the command bars by name and each bar's controls in order, with positions counted from 1.
 * A change made through a bar is passed on to its window when one is attached; a change made
 * directly on its control list is not. The pointers handed out stay owned by these lists.
 */
#include "shell/pvcmdbarmodel.h"

#include <algorithm>

PVCBControl* PVCBControls::Item(int position) const {
  if (position < 1 || position > Count()) return nullptr;
  return controls_[static_cast<std::size_t>(position - 1)].get();
}

// A position outside 1 to Count() appends: with three controls, 2 inserts at index 1, while 0 and
// 4 both go to the end.
PVCBControl* PVCBControls::AddControl(PVCBControl::Type type, int id, int before) {
  auto control = std::make_unique<PVCBControl>(this, type, id);
  // The raw pointer is taken here because the move below leaves `control` empty.
  PVCBControl* added = control.get();
  const bool append = before <= 0 || before > Count();
  controls_.insert(append ? controls_.end() : controls_.begin() + (before - 1), std::move(control));
  return added;
}

PVCBControl* PVCBControls::FindById(int id) const {
  for (const auto& control : controls_)
    if (control->GetId() == id) return control.get();
  return nullptr;
}

bool PVCBControls::Delete(const PVCBControl* control) {
  // Controls are matched by address, not by id, so a null pointer or another list's control is not
  // found. After the erase the caller's pointer dangles.
  const auto found =
      std::find_if(controls_.begin(), controls_.end(), [control](const auto& own) { return own.get() == control; });
  if (found == controls_.end()) return false;
  controls_.erase(found);
  return true;
}

void PVCmdBar::SetVisible(bool visible) {
  shown_ = visible;
  if (window_) window_->ShowBar(visible);
}

PVCBControl* PVCmdBar::AddControl(PVCBControl::Type type, int id, int before) {
  PVCBControl* control = controls_.AddControl(type, id, before);
  if (window_) window_->OnControlsChanged();
  return control;
}

bool PVCmdBar::DeleteControl(const PVCBControl* control) {
  if (!controls_.Delete(control)) return false;
  if (window_) window_->OnControlsChanged();
  return true;
}

PVCmdBar& PVCmdBars::AddBar(std::u16string_view name, bool builtIn) {
  const auto found = bars_.find(name);
  // A name already in the set yields the bar as it stands, and `builtIn` is then ignored.
  if (found != bars_.end()) return *found->second;
  auto bar = std::make_unique<PVCmdBar>(std::u16string(name), builtIn);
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

PVCBControl* PVCmdBars::FindControl(int id) const {
  // With the same id on several bars, the first bar in the set's order wins.
  for (const auto& [name, bar] : bars_)
    if (PVCBControl* control = bar->Controls().FindById(id)) return control;
  return nullptr;
}
