#pragma once

#include "schema/pvschemaref.h"

#include <cstddef>
#include <vector>

// A growable array of schema references; slots made by growing hold none.
class PVSchemaRefArray {
public:
  std::size_t GetSize() const { return refs_.size(); }
  bool IsEmpty() const { return refs_.empty(); }
  PVSchemaRef GetAt(std::size_t index) const { return refs_[index]; }
  PVSchemaRef operator[](std::size_t index) const { return refs_[index]; }
  auto begin() const { return refs_.begin(); }
  auto end() const { return refs_.end(); }

  // Stores at the index, growing the array when the index is at or beyond its end.
  void SetAtGrow(std::size_t index, PVSchemaRef ref);
  void Add(PVSchemaRef ref) { refs_.push_back(ref); }
  // Appends every element of the other array; returns the count before.
  std::size_t Append(const PVSchemaRefArray& other);
  // The first index whose reference equals the given one, or -1.
  PVInt32 Find(PVSchemaRef ref) const;
  // The exchange order of the content-model labels: for each position p and
  // every later position i, the two swap when i's item index is greater than
  // p's and i's grammar index is not below p's. One grammar's references end
  // in descending item order; mixed grammars in the order this exact
  // procedure gives, on which the automaton's state numbering depends.
  void Sort();
  // Ascending by grammar, then item: the order binary searches need.
  void SortAscending();

private:
  std::vector<PVSchemaRef> refs_;
};
