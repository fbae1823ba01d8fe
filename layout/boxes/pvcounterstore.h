#pragma once

#include "base/core/pvtypes.h"

#include <map>
#include <string>
#include <vector>

class PVLayoutBox;
class PVStyle;

// The counters of a layout: for each name (compared unit by unit, case
// sensitive) a stack of scopes, innermost last. A scope belongs to the box
// whose closing ends it.
class PVCounterStore {
public:
  struct Scope {
    const PVLayoutBox* owner;
    PVInt32 value;
  };

  void Clear() { counters_.clear(); }
  // counter-reset, then counter-increment of an element box's style.
  void EnterBox(const PVLayoutBox& box);
  void EnterStyle(const PVLayoutBox& box, const PVStyle& style);
  // Pops the innermost scope of every counter that the box owns.
  void CloseBox(const PVLayoutBox& box);

  void Reset(const std::u16string& name, PVInt32 value, const PVLayoutBox& box);
  void Increment(const std::u16string& name, PVInt32 amount, const PVLayoutBox& box);
  // The innermost value; false (and 0) for a counter never met.
  bool Value(const std::u16string& name, PVInt32* value) const;
  // Every value from the outermost scope in; empty for a counter never met.
  std::vector<PVInt32> Values(const std::u16string& name) const;
  std::size_t ScopeCount(const std::u16string& name) const;

private:
  std::map<std::u16string, std::vector<Scope>> counters_;
};

// Walks a whole box tree with a fresh store and gives every counter and
// counters box the values it should show; the boxes whose text changed.
std::vector<PVLayoutBox*> pvRecountCounters(PVLayoutBox& root);

// Whether a box, or anything inside it, resets or increments a counter or
// shows one: only boxes that do can change what counters show when they
// come or go.
bool pvTouchesCounters(PVLayoutBox& box);
// The same for the boxes of one list from `first` up to, not including,
// `end` (the list's head for its end).
bool pvTouchesCounters(PVLayoutBox* first, const PVLayoutBox* end);
// Whether the content of a box keeps its counters to itself: it shows none,
// and increments only counters reset inside it (whose scopes end with it).
// Such content may go and come back without a count: what it changes is
// the same whenever it is counted, and nothing outside it sees it.
bool pvKeepsCountersWithin(PVLayoutBox& box);
