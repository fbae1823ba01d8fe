#pragma once

#include "base/core/pvfailure.h"

#include <string>

// A row that holds an entry table cannot be edited cell by cell: the row
// (counted from 0) and message 4262 as the description.
class PVEntryTblRowFailure : public Failure {
public:
  explicit PVEntryTblRowFailure(PVInt32 row) : Failure(kSpecific), row_(row) {}
  Failure* Clone() const override { return new PVEntryTblRowFailure(*this); }
  const PVWChar* GetDescription() override;
  PVInt32 GetRow() const { return row_; }

private:
  PVInt32 row_;
  std::u16string description_;
};
