#pragma once

#include "model/revisions/pvmarkchangeset.h"

#include <memory>
#include <vector>

// The change sets of an operation over several marks (accepting or
// rejecting a selection of changes), one per mark, in the order the marks
// were handled: undo walks them backwards, redo forwards.
class PVMarkChangeSetList {
public:
  // A new empty change set at the end of the list.
  PVMarkChangeSet* Add();
  bool IsEmpty() const { return sets_.empty(); }
  std::size_t Size() const { return sets_.size(); }

  PVMarkChangeSet* First() const;
  PVMarkChangeSet* Last() const;
  // The neighbours of a set of this list; null past either end or for a
  // set the list does not hold.
  PVMarkChangeSet* Next(const PVMarkChangeSet* set) const;
  PVMarkChangeSet* Previous(const PVMarkChangeSet* set) const;

private:
  std::ptrdiff_t IndexOf(const PVMarkChangeSet* set) const;
  PVMarkChangeSet* At(std::ptrdiff_t index) const;

  std::vector<std::unique_ptr<PVMarkChangeSet>> sets_;
};
