/*
 * Owns the panes through a vector of pointers indexed by pane type, and asks the factory for a
 * pane when an empty slot is first requested. Idle updates and refreshes walk the shown panes slot
 * by slot along their next chains. Clear and the destructor both delete through DestroyPane, which
 * alone decides whether a pane still has its window when it dies.
 */
#include "panes/pvpanetable.h"

#include "panes/pvpane.h"

PVPaneTable gPaneTable;

PVPaneTable::PVPaneTable() : slots_(kFixedSlots, nullptr) {}

PVPaneTable::~PVPaneTable() {
  for (int type = 0; type < GetSlotCount(); ++type) DestroyPane(type, kAnyValue, false);
}

PVPane* PVPaneTable::GetPane(int type, std::uint16_t value) {
  if (type < 0 || type >= GetSlotCount()) return nullptr;
  if (!slots_[type] && factory_) {
    PVPane* pane = factory_->CreatePane(type, value);
    // The factory may have removed other panes; the slot is still this type's.
    if (pane) slots_[type] = pane;
  }
  return slots_[type];
}

PVPane* PVPaneTable::ShowPane(int type, bool show) {
  PVPane* pane = GetPane(type, kAnyValue);
  return pane ? pane->Show(show) : nullptr;
}

bool PVPaneTable::HasPane(int type) const { return type >= 0 && type < GetSlotCount() && slots_[type]; }

std::uint16_t PVPaneTable::AppendPane(PVPane* pane) {
  // Slots are not reused here: the first appended pane gets index 70, right after the fixed ones.
  slots_.push_back(pane);
  return static_cast<std::uint16_t>(slots_.size() - 1);
}

template <class Visit>
void PVPaneTable::ForEachShown(Visit visit) {
  // Indexing, unlike iterators, stays valid when a visit appends a slot and the vector
  // reallocates.
  for (std::size_t i = 0; i < slots_.size(); ++i)
    for (PVPane* pane = slots_[i]; pane; pane = pane->next)
      if (pane->IsShown()) visit(*pane);
}

void PVPaneTable::IdleUpdatePanes() {
  ForEachShown([](PVPane& pane) { pane.IdleUpdate(0); });
}

void PVPaneTable::RefreshPanes() {
  ForEachShown([](PVPane& pane) { pane.Refresh(); });
}

void PVPaneTable::DestroyPane(int type, std::uint16_t, bool destroyWindow) {
  if (type < 0 || type >= GetSlotCount() || !slots_[type]) return;
  PVPane* pane = slots_[type];
  // Emptied before the delete, so HasPane is already false while the pane's destructor runs.
  slots_[type] = nullptr;
  if (!destroyWindow) pane->window = nullptr;
  delete pane;
}

void PVPaneTable::Clear(bool destroyWindows) {
  for (int type = 0; type < GetSlotCount(); ++type) DestroyPane(type, kAnyValue, destroyWindows);
}
