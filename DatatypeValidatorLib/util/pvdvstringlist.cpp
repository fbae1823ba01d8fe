/*
 * Stores unique strings in an array of slots, found by a linear search that compares whole texts
 * with case. Adding and removing both search first, and count_ marks the slot that the next new
 * string takes. AddOrFind returns the stored slot itself, so a caller can use text that the list
 * owns.
 */
#include "DatatypeValidatorLib/util/pvdvstringlist.h"

#include <algorithm>

PVDvStringList::PVDvStringList(int slots) : slots_(std::size_t(std::max(slots, 1))) {}

int PVDvStringList::Find(std::u16string_view text) const {
  for (int i = 0; i < SlotCount(); ++i)
    if (Slot(i).View() == text) return i;
  return -1;
}

int PVDvStringList::Find(const PVWChar* text) const {
  return Find(text ? std::u16string_view(text) : std::u16string_view());
}

PVDvStringRef& PVDvStringList::AddOrFind(const PVDvString& string) {
  const int found = Find(string.View());
  if (found != -1) return slots_[std::size_t(found)];
  // Spare slots are used before the array grows: a one-slot list takes its first string in place
  // and grows to two for the second.
  if (count_ + 1 > SlotCount()) slots_.Resize(std::size_t(count_ + 1));
  PVDvStringRef& slot = slots_[std::size_t(count_++)];
  slot = string;
  return slot;
}

void PVDvStringList::Remove(const PVDvString& string) {
  const int found = Find(string.View());
  if (found == -1) return;
  // The last slot is cleared instead of erased, which keeps the minimum of one slot.
  if (SlotCount() == 1) {
    slots_[0] = PVDvStringRef();
    count_ = 0;
    return;
  }
  slots_.Erase(std::size_t(found));
  count_ = SlotCount();
  cursor_ = 0;
}

PVDvStringRef PVDvStringList::Join() const {
  PVDvStringRef joined;
  for (int i = 0; i < SlotCount(); ++i) {
    if (Slot(i).IsEmpty()) continue;
    if (joined.IsEmpty()) joined = Slot(i);
    else joined = joined.Concat(Slot(i));
  }
  return joined;
}

PVDvStringRef PVDvStringList::Next() {
  // Read before the cursor moves, so a failed read past the end leaves the cursor where it was.
  PVDvStringRef slot = slots_[std::size_t(cursor_)];
  ++cursor_;
  return slot;
}
