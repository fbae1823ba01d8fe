#pragma once

#include "base/core/pvfailure.h"

#include <array>
#include <string>

// A table whose structure an edit cannot take: a subtype (1-10) that picks
// the description, a text, and six numbers (rows and columns counted from
// 0 when given, kept counted from 1 for the user).
class PVTableFailure : public Failure {
public:
  PVTableFailure(PVInt32 subtype, std::u16string text, const std::array<PVInt32, 6>& numbers);
  Failure* Clone() const override { return new PVTableFailure(*this); }
  // The subtype's message with its numbers; empty for an unknown subtype.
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

// Cells that cannot be merged: the check's code (1-10), the text of the
// merge's direction as the description, and six numbers kept counted from 1
// (the offending cell's row and column, the region's first and last column,
// its first and last row).
class PVTableEditFailure : public Failure {
public:
  PVTableEditFailure(PVInt32 code, std::u16string text, const std::array<PVInt32, 6>& numbers);
  Failure* Clone() const override { return new PVTableEditFailure(*this); }
  const PVWChar* GetDescription() override { return text_.c_str(); }
  PVInt32 GetCode() const { return code_; }
  PVInt32 Number(int i) const { return numbers_[std::size_t(i)]; }

private:
  PVInt32 code_;
  std::u16string text_;
  std::array<PVInt32, 6> numbers_;
};
