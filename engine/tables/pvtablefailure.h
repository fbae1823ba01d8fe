#pragma once

#include "base/core/pvfailure.h"

#include <array>
#include <string>

// A table whose structure an edit cannot take: a code (1-10), a text, and
// six numbers kept counted from 1 (rows and columns are given counted from
// 0). A structure check (subtypes of the grid's faults) leaves the text
// empty and is described by its subtype's message with its numbers; a
// region check of an edit (the merge checks' codes, with the offending
// cell's row and column and the region's first and last column and row) is
// described by the text it carries.
class PVTableFailure : public Failure {
public:
  PVTableFailure(PVInt32 subtype, std::u16string text, const std::array<PVInt32, 6>& numbers);
  Failure* Clone() const override { return new PVTableFailure(*this); }
  // The text when there is one, else the subtype's message with its
  // numbers; empty for an unknown subtype.
  const PVWChar* GetDescription() override;

  PVInt32 GetSubtype() const { return subtype_; }
  const std::u16string& GetText() const { return text_; }
  // The stored numbers a to f (each given number plus one).
  PVInt32 Number(int i) const { return numbers_[std::size_t(i)]; }

private:
  PVInt32 subtype_;
  std::u16string text_;
  std::array<PVInt32, 6> numbers_;
  std::u16string description_;
};

// A table past a size limit: the limit as given.
class PVTableLimitFailure : public Failure {
public:
  explicit PVTableLimitFailure(PVInt32 limit) : Failure(kSpecific), limit_(limit) {}
  Failure* Clone() const override { return new PVTableLimitFailure(*this); }
  const PVWChar* GetDescription() override;
  const PVWChar* GetRemedy() override;

private:
  PVInt32 limit_;
  std::u16string description_, remedy_;
};
