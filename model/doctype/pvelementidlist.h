#pragma once

#include "base/core/pvobject.h"
#include "base/core/pvtypes.h"

class PVNode;
class PVValidator;

// The element types and node classes that may stand at one content position,
// each with the validator's flag bits (bit 2 and bit 4 given when appending,
// 8, 16 and 32 set on every new entry). The validator fills and reads it.
class PVElementIdList : public PVObject {
public:
  struct Entry {
    PVInt16 id;     // element-type id or node code (pvNodeCode)
    PVUInt16 flags;
  };
  static constexpr PVInt16 kDefaultId = -10;
  static constexpr PVUInt16 kDefaultFlags = 0x38;
  static constexpr PVUInt16 kFlag2 = 2;
  static constexpr PVUInt16 kFlag4 = 4;

  PVElementIdList(PVUInt16 capacity = 0, const PVValidator* context = nullptr, PVInt32 growth = 0);
  // Count, cursor, growth and context copied; the copy holds only the entries in use.
  PVElementIdList(const PVElementIdList& other);
  PVElementIdList& operator=(const PVElementIdList&) = delete;
  ~PVElementIdList() override;
  PVElementIdList* Clone() const override;

  PVInt16 GetCursor() const { return cursor_; }
  PVUInt16 GetCount() const { return count_; }
  PVUInt16 GetCapacity() const { return capacity_; }
  PVInt32 GetGrowth() const { return growth_; }
  const PVValidator* GetContext() const { return context_; }
  const Entry& At(PVUInt16 i) const { return entries_[i]; }
  Entry& At(PVUInt16 i) { return entries_[i]; }

  // Capacity n (0, emptying the list, for n < 1); the count is cut to n.
  void Resize(PVInt32 n);
  // Room for n entries (capacity n + 10 when smaller) and an empty list.
  void Reset(PVUInt16 n);
  // Room as Reset, then n entries in use.
  void SetCount(PVUInt16 n);
  Entry& Append(PVInt16 id, bool flag2, bool flag4);
  // False when the context excludes the id or it is listed already.
  bool AddUnique(PVInt16 id, bool flag2, bool flag4);
  // Sorts by id (ascending, signed); the cursor becomes the index of the one
  // entry without bit 2, or -1 when there is none or more than one.
  void SortAndFindSingle();

private:
  void Reallocate(PVUInt16 capacity);
  void MakeRoom(PVUInt16 n);

  PVInt16 cursor_ = 0;
  PVUInt16 count_ = 0;
  PVUInt16 capacity_ = 0;
  PVInt32 growth_ = 0;                     // kept for the validator; the list does not use it
  const PVValidator* context_ = nullptr;  // answers the exclusion test; not owned
  Entry* entries_ = nullptr;              // capacity_ entries
};

// The code that stands for a node in a position list: the element-type id of
// an element; -2 comment, -3 processing instruction, -8 entity reference, -9
// character reference, -1 document root; a marked section -4 when IGNORE is in
// effect, -5 CDATA, -6 RCDATA, -7 otherwise; -10 any other node.
PVInt16 pvNodeCode(const PVNode* node);
