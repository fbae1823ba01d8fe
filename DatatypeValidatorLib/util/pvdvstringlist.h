#pragma once

#include "DatatypeValidatorLib/util/pvdvarray.h"
#include "DatatypeValidatorLib/util/pvdvstring.h"

// A list of strings in slots: a list always has at least one slot, and a slot
// not yet used holds the empty string. Searches run over every slot, used or
// not, so a fresh list already "contains" the empty text.
class PVDvStringList {
public:
  explicit PVDvStringList(int slots = 1);

  int Find(const PVWChar* text) const;
  bool Contains(const PVWChar* text) const { return Find(text) != -1; }
  void AddUnique(const PVDvString& string) { AddOrFind(string); }
  // The slot holding a string equal to the given one, added when missing.
  PVDvStringRef& AddOrFind(const PVDvString& string);
  void Remove(const PVDvString& string);
  PVDvStringRef Join() const;
  // The slot at the cursor, then the cursor moves on; past the last slot the
  // array's out-of-bounds exception is raised.
  PVDvStringRef Next();
  bool HasSlots() const { return slots_.Size() > 0; }

  int SlotCount() const { return int(slots_.Size()); }
  int Count() const { return count_; }
  int Cursor() const { return cursor_; }
  const PVDvStringRef& Slot(int i) const { return slots_[std::size_t(i)]; }

private:
  int Find(std::u16string_view text) const;

  PVDvArray<PVDvStringRef> slots_;
  int cursor_ = 0;
  int count_ = 0;
};
