/*
 * Maps a family and code to the message numbers of a remedy and a description through one constant
 * table, and raises the failure. The two text getters look the pair up through Messages and format
 * the text when asked; a pair with no row falls back to the base class. pvThrowTableCommandFailure
 * creates the object, records it as the current failure and throws it.
 */
#include "engine/tables/pvtablecommandfailure.h"

#include "base/core/pvformat.h"

#include <new>

namespace {

struct Row {
  PVTableCommandFailure::Family family;
  PVInt32 code;
  PVUInt16 remedy, description;
};

using F = PVTableCommandFailure;

constexpr Row kRows[] = {
    {F::kColumn, F::kDeleteColumnNoCell, 4990, 4993},   {F::kColumn, F::kDeleteColumnOnlyOne, 4990, 4994},
    {F::kColumn, F::kMoveLeftNoCell, 4991, 4993},       {F::kColumn, F::kMoveLeftOnlyOne, 4991, 4994},
    {F::kColumn, F::kMoveLeftAtEdge, 4991, 4995},       {F::kColumn, F::kMoveRightNoCell, 4992, 4993},
    {F::kColumn, F::kMoveRightOnlyOne, 4992, 4994},     {F::kColumn, F::kMoveRightAtEdge, 4992, 4996},
    {F::kRow, F::kDeleteRowNoCell, 5000, 5003},         {F::kRow, F::kDeleteRowOnlyOne, 5000, 5004},
    {F::kRow, F::kDeleteRowEmptyRow, 5000, 5007},       {F::kRow, F::kMoveUpNoCell, 5001, 5003},
    {F::kRow, F::kMoveUpOnlyOne, 5001, 5004},           {F::kRow, F::kMoveUpAtEdge, 5001, 5005},
    {F::kRow, F::kMoveDownNoCell, 5002, 5003},          {F::kRow, F::kMoveDownOnlyOne, 5002, 5004},
    {F::kRow, F::kMoveDownAtEdge, 5002, 5006},          {F::kMerge, F::kNoCell, 5011, 5012},
    {F::kContract, F::kNoCell, 4980, 4981},             {F::kInsertColumns, F::kNoCell, 5030, 5031},
    {F::kInsertColumns, F::kEmptyRow, 5030, 5032},      {F::kInsertRows, F::kNoCell, 5033, 5034},
    {F::kMarker, F::kNoCell, 4982, 4983},
};

}  // namespace

bool PVTableCommandFailure::Messages(PVUInt16& remedy, PVUInt16& description) const {
  for (const Row& row : kRows) {
    // Both parts must match, since codes repeat between families: code 1 under kColumn gives 4990
    // and 4993, under kRow 5000 and 5003.
    if (row.family != family_ || row.code != code_) continue;
    remedy = row.remedy;
    description = row.description;
    return true;
  }
  return false;
}

const PVWChar* PVTableCommandFailure::GetRemedy() {
  PVUInt16 remedy = 0, description = 0;
  if (!Messages(remedy, description)) return Failure::GetRemedy();
  // The text is kept in the object, so the returned pointer holds only while the failure lives and
  // until the next GetRemedy call.
  pvFormatMessageString(remedy_, remedy);
  return remedy_.c_str();
}

const PVWChar* PVTableCommandFailure::GetDescription() {
  PVUInt16 remedy = 0, description = 0;
  if (!Messages(remedy, description)) return Failure::GetDescription();
  pvFormatMessageString(description_, description);
  return description_.c_str();
}

void pvThrowTableCommandFailure(PVTableCommandFailure::Family family, PVInt32 code) {
  // The failure is thrown as a pointer, so a handler must catch Failure* and not a reference.
  Failure* failure = pvCheckAlloc(new (std::nothrow) PVTableCommandFailure(family, code));
  pvSetFailure(failure);
  throw failure;
}
