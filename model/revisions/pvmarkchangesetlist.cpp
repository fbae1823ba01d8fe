/*
 * Owns the change sets and finds a neighbour by looking up a set's position on each call.
 */
#include "model/revisions/pvmarkchangesetlist.h"

PVMarkChangeSet* PVMarkChangeSetList::Add() {
  sets_.push_back(std::make_unique<PVMarkChangeSet>());
  return sets_.back().get();
}

PVMarkChangeSet* PVMarkChangeSetList::At(std::ptrdiff_t index) const {
  // The index is signed so that callers may step off either end: Last on an empty list asks for
  // -1, Previous on the first set also for -1, and both get null.
  if (index < 0 || index >= std::ptrdiff_t(sets_.size())) return nullptr;
  return sets_[std::size_t(index)].get();
}

std::ptrdiff_t PVMarkChangeSetList::IndexOf(const PVMarkChangeSet* set) const {
  for (std::size_t i = 0; i < sets_.size(); ++i)
    if (sets_[i].get() == set) return std::ptrdiff_t(i);
  return -2;  // neither neighbour exists
}

PVMarkChangeSet* PVMarkChangeSetList::First() const { return At(0); }
PVMarkChangeSet* PVMarkChangeSetList::Last() const { return At(std::ptrdiff_t(sets_.size()) - 1); }

PVMarkChangeSet* PVMarkChangeSetList::Next(const PVMarkChangeSet* set) const {
  const std::ptrdiff_t i = IndexOf(set);
  return i < 0 ? nullptr : At(i + 1);
}

PVMarkChangeSet* PVMarkChangeSetList::Previous(const PVMarkChangeSet* set) const {
  const std::ptrdiff_t i = IndexOf(set);
  return i < 0 ? nullptr : At(i - 1);
}
