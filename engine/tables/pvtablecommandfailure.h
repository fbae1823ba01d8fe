#pragma once

#include "base/core/pvfailure.h"

#include <string>

// A table structure command that cannot run where the caret is: the
// command family and a code pick the remedy and description messages;
// a code the family does not list gives the base texts.
class PVTableCommandFailure : public Failure {
public:
  enum Family : PVInt32 { kColumn, kRow, kMerge, kContract, kInsertColumns, kInsertRows, kMarker };

  // Codes of the column family.
  static constexpr PVInt32 kDeleteColumnNoCell = 1, kDeleteColumnOnlyOne = 2;
  static constexpr PVInt32 kMoveLeftNoCell = 3, kMoveLeftOnlyOne = 4, kMoveLeftAtEdge = 5;
  static constexpr PVInt32 kMoveRightNoCell = 6, kMoveRightOnlyOne = 7, kMoveRightAtEdge = 8;
  // Codes of the row family.
  static constexpr PVInt32 kDeleteRowNoCell = 1, kDeleteRowOnlyOne = 2, kDeleteRowEmptyRow = 9;
  static constexpr PVInt32 kMoveUpNoCell = 3, kMoveUpOnlyOne = 4, kMoveUpAtEdge = 5;
  static constexpr PVInt32 kMoveDownNoCell = 6, kMoveDownOnlyOne = 7, kMoveDownAtEdge = 8;
  // Codes of the other families.
  static constexpr PVInt32 kNoCell = 1, kEmptyRow = 2;

  PVTableCommandFailure(Family family, PVInt32 code) : Failure(kSpecific), family_(family), code_(code) {}
  Failure* Clone() const override { return new PVTableCommandFailure(*this); }
  const PVWChar* GetRemedy() override;
  const PVWChar* GetDescription() override;

  Family GetFamily() const { return family_; }
  PVInt32 GetCode() const { return code_; }

private:
  // The remedy and description messages; false for an unlisted code.
  bool Messages(PVUInt16& remedy, PVUInt16& description) const;

  Family family_;
  PVInt32 code_;
  std::u16string remedy_, description_;
};

[[noreturn]] void pvThrowTableCommandFailure(PVTableCommandFailure::Family family, PVInt32 code);
