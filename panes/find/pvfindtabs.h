#pragma once

#include <vector>

// The tabs of the find and replace sheet, some of which may be disabled: a
// disabled tab is never selected, and the selection steps over it.
class PVFindTabs {
public:
  explicit PVFindTabs(int count) : count_(count) {}

  int GetCount() const { return count_; }
  int GetSelected() const { return selected_; }
  bool IsTabEnabled(int index) const;
  // Disabling the selected tab first moves the selection to the next enabled
  // tab; when there is none the tab stays enabled and the answer is false.
  bool EnableTab(int index, bool enable);
  // From start on (wrapping), the first enabled tab; -1 when none is.
  int NextEnabledTab(int start, bool forward) const;
  // Selects a valid, enabled tab.
  bool SelectTab(int index);
  // A request from the sheet for a tab: one a step away from the selected
  // one that is disabled gives the nearest enabled tab in that direction;
  // other disabled tabs are refused.
  bool RequestTab(int index);
  // Left/Up (previous) and Right/Down (next), wrapping round.
  bool SelectNeighbour(bool forward);

private:
  int Step(int index, bool forward) const { return (index + (forward ? 1 : count_ - 1)) % count_; }

  int count_;
  int selected_ = 0;
  std::vector<int> disabled_;
};
