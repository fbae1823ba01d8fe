/*
 * Keeps the selection on an enabled tab by passing each move of selected_ through IsTabEnabled,
 * while Step supplies the wrap-around for both directions.
 */
#include "panes/find/pvfindtabs.h"

#include <algorithm>

bool PVFindTabs::IsTabEnabled(int index) const {
  return index >= 0 && index < count_ &&
         std::find(disabled_.begin(), disabled_.end(), index) == disabled_.end();
}

bool PVFindTabs::EnableTab(int index, bool enable) {
  if (index < 0 || index >= count_) return false;
  if (enable) {
    std::erase(disabled_, index);
    return true;
  }
  if (!IsTabEnabled(index)) return true;
  if (index == selected_) {
    // The tab is still enabled here, so a search that finds no other comes back to index itself.
    // With three tabs, 2 selected and 1 disabled, the search starts at 0 and selects it.
    const int next = NextEnabledTab(Step(index, true), true);
    if (next < 0 || next == index) return false;
    selected_ = next;
  }
  disabled_.push_back(index);
  return true;
}

int PVFindTabs::NextEnabledTab(int start, bool forward) const {
  if (count_ <= 0 || start < 0 || start >= count_) return -1;
  for (int i = 0, tab = start; i < count_; ++i, tab = Step(tab, forward)) {
    if (IsTabEnabled(tab)) return tab;
  }
  return -1;
}

bool PVFindTabs::SelectTab(int index) {
  if (!IsTabEnabled(index)) return false;
  selected_ = index;
  return true;
}

bool PVFindTabs::RequestTab(int index) {
  if (IsTabEnabled(index)) return SelectTab(index);
  for (const bool forward : {true, false}) {
    if (index != Step(selected_, forward)) continue;
    const int nearest = NextEnabledTab(index, forward);
    return nearest >= 0 && nearest != selected_ && SelectTab(nearest);
  }
  return false;
}

bool PVFindTabs::SelectNeighbour(bool forward) {
  // The count is tested first because Step divides by it.
  return count_ > 0 && RequestTab(Step(selected_, forward));
}
