/*
 * Stores style values in slots indexed by property number and compares them by record address, not
 * by content. PVStyle shares ownership of its values, while PVStyleKey only points at holders
 * elsewhere until MakeStyle turns it into a style. The hashes of the two agree because both start
 * from the count and mix the values by rising property number, with a key's values counted as not
 * owned.
 */
#include "style/pvstyle.h"

#include <cstdint>

namespace {
// FindShared returns a reference, so an absent property needs a null holder that outlives the
// call.
const PVStyle::Value kNoValue;
}

void PVStyle::Set(Value value, bool owned) {
  if (!value) return;
  const int id = value->GetPropertyId();
  if (id < 0 || id >= kStylePropCount) return;
  Entry& entry = entries_[std::size_t(id)];
  // Only a slot that was empty adds to the count: setting property 5 twice in an empty style
  // leaves it at 1.
  if (!entry.value) ++count_;
  entry.value = std::move(value);
  entry.owned = owned;
}

const PVStylePropValue* PVStyle::FindProperty(int id) const { return FindShared(id).get(); }

const PVStyle::Value& PVStyle::FindShared(int id) const {
  return id >= 0 && id < kStylePropCount ? entries_[std::size_t(id)].value : kNoValue;
}

bool PVStyle::IsOwned(int id) const { return Has(id) && entries_[std::size_t(id)].owned; }

bool PVStyle::HasOwnedValues() const {
  for (const Entry& entry : entries_)
    if (entry.value && entry.owned) return true;
  return false;
}

bool PVStyle::SameValues(const PVStyle& other) const {
  if (count_ != other.count_) return false;
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].value != other.entries_[i].value || entries_[i].owned != other.entries_[i].owned) return false;
  return true;
}

bool PVStyle::SameValues(const PVStyleKey& key) const {
  // With as many values on both sides, the key's being here is enough.
  if (count_ != key.Count()) return false;
  // Clearing the lowest set bit each round visits the present numbers only: bits 1010 give
  // property 1, then 3.
  for (PVUInt64 left = key.Present(); left; left &= left - 1) {
    const int id = std::countr_zero(left);
    const Entry& entry = entries_[std::size_t(id)];
    if (entry.value.get() != key.Find(id) || entry.owned) return false;
  }
  return true;
}

std::size_t PVStyle::MixHash(std::size_t hash, const void* value, bool owned) {
  return hash * 1000003u ^ (reinterpret_cast<std::uintptr_t>(value) >> 4) ^ std::size_t(owned);
}

// Both hashes mix the values present in the order of their property
// numbers: the absent ones add nothing.
std::size_t PVStyle::HashValues() const {
  std::size_t hash = std::size_t(count_);
  for (const Entry& entry : entries_)
    if (entry.value) hash = MixHash(hash, entry.value.get(), entry.owned);
  return hash;
}

void PVStyle::TakeEntries(PVStyle& other) {
  for (Entry& entry : other.entries_)
    if (entry.value) Set(std::move(entry.value), entry.owned);
  // Moving the values out leaves the owned flags and the count behind; assigning a fresh style
  // clears both.
  other = PVStyle();
}

void PVStyle::MoveBoxProperties(PVStyle& target) {
  for (int id : {kPropBackgroundColor, kPropBorderStyle, kPropBorderWidth, kPropBorderColor}) {
    Entry& entry = entries_[std::size_t(id)];
    if (!entry.value) continue;
    target.Set(std::move(entry.value), entry.owned);
    // The whole entry is reset because SameValues compares owned flags even in empty slots, where
    // a leftover flag would make equal styles differ.
    entry = Entry();
    --count_;
  }
}

void PVStyleKey::Set(const PVStyle::Value& value) {
  if (!value) return;
  const int id = value->GetPropertyId();
  if (id < 0 || id >= kStylePropCount) return;
  // The address of the caller's holder is kept, so the holder must stay alive and in place until
  // MakeStyle has run; a temporary must not be passed.
  values_[std::size_t(id)] = &value;
  present_ |= PVUInt64(1) << id;
  found_[std::size_t(id)] = value.get();
}

std::size_t PVStyleKey::HashValues() const {
  std::size_t hash = std::size_t(Count());
  for (PVUInt64 left = present_; left; left &= left - 1)
    hash = PVStyle::MixHash(hash, Find(std::countr_zero(left)), false);
  return hash;
}

std::unique_ptr<PVStyle> PVStyleKey::MakeStyle() const {
  auto style = std::make_unique<PVStyle>();
  for (PVUInt64 left = present_; left; left &= left - 1)
    style->Set(*values_[std::size_t(std::countr_zero(left))], false);
  return style;
}
