#pragma once

#include "base/core/pvtypes.h"

#include <array>
#include <memory>
#include <vector>

// Records the table code hangs on table elements. Their words get their
// meaning from the table code; here they have their shapes and defaults.
class PVTableInfo {
public:
  virtual ~PVTableInfo() = default;
  virtual PVTableInfo* Clone() const = 0;
};

struct PVTableGridEntry {
  std::array<PVInt32, 6> words{-1, 4, 1, 2, 0, -1};
};

// For role 1 (table).
class PVTableGridInfo : public PVTableInfo {
public:
  PVTableGridInfo* Clone() const override { return new PVTableGridInfo(*this); }
  PVTableGridEntry* NewEntry();
  PVTableGridEntry* AddEntry(const std::array<PVInt32, 6>& words);
  PVTableGridEntry* CopyEntry(const PVTableGridEntry& entry);
  void Clear() { entries_.clear(); }
  std::size_t EntryCount() const { return entries_.size(); }
  PVTableGridEntry& EntryAt(std::size_t i) { return entries_.at(i); }

  std::array<PVInt32, 2> head{-1, -1};
  std::array<PVInt32, 7> tail{-1, 4, -1, 1, 1, -1, -1};

private:
  std::vector<PVTableGridEntry> entries_;
};

// For role 8 (cell): words 3-6 (first) and 11-14 (last) take the eight
// construction values; words 7-10 (middle) are -1. Words 1 and 2, two links
// that nothing reads, are not kept: the grids make one record for every cell.
class PVTableCellInfo : public PVTableInfo {
public:
  PVTableCellInfo(PVInt32 v1, PVInt32 v2, PVInt32 v3, PVInt32 v4, PVInt32 v5, PVInt32 v6, PVInt32 v7,
                  PVInt32 v8)
      : first{v1, v2, v3, v4}, middle{-1, -1, -1, -1}, last{v5, v6, v7, v8} {}
  PVTableCellInfo* Clone() const override { return new PVTableCellInfo(*this); }

  std::array<PVInt32, 4> first;
  std::array<PVInt32, 4> middle;
  std::array<PVInt32, 4> last;
};

// For role 9 (entry table): a grid part and a cell part.
class PVEntryTblInfo : public PVTableInfo {
public:
  PVEntryTblInfo() : cell(0, 1, 0, 1, 0, 2, 0, -1) {}
  PVEntryTblInfo* Clone() const override { return new PVEntryTblInfo(*this); }
  PVTableGridInfo grid;
  PVTableCellInfo cell;
};
