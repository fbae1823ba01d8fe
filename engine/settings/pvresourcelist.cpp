/*
 * Keeps a list's entries in an owning vector and finds them by a linear scan from front to back.
 * The position-based FindNext does the name comparing; the other Find overloads, FindAll and
 * Remove go through it and differ in where they start and what they make of the position it
 * leaves. Names may repeat, so "first" means the earliest added. The vector holds pointers, so an
 * entry keeps its address while the list grows.
 */
#include "engine/settings/pvresourcelist.h"

#include "platform/text/pvcase.h"

namespace {

// Incremented before use, so the first entry gets 1 and 0 is no entry's serial.
std::uint64_t gLastSerial = 0;

}  // namespace

PVResourceEntry::PVResourceEntry(std::u16string_view name, std::u16string_view value)
    : name_(name), value_(value), serial_(++gLastSerial) {}

std::u16string PVResourceEntry::GetFileName() const {
  // Both separators separate folders here; a colon ends a drive or a scheme.
  for (std::u16string_view separators : {u"\\/", u":"}) {
    // The text is a set of characters, so the later of the two slashes wins: "a\b/c.css" gives
    // "c.css". A value that ends in a separator gives an empty name.
    const std::size_t last = value_.find_last_of(separators);
    if (last != std::u16string::npos) return value_.substr(last + 1);
  }
  return value_;
}

PVResourceEntry* PVResourceList::GetAt(std::int32_t index) const {
  return index >= 0 && index < GetCount() ? entries_[static_cast<std::size_t>(index)].get() : nullptr;
}

PVResourceEntry* PVResourceList::FindFirst(std::u16string_view name, std::size_t& position) const {
  position = 0;
  return FindNext(name, position);
}

PVResourceEntry* PVResourceList::FindNext(std::u16string_view name, std::size_t& position) const {
  for (; position < entries_.size(); ++position) {
    // The post-increment leaves position one past the hit, so the next call goes on behind it and
    // position - 1 is the hit's index, which Remove and the index overload rely on.
    if (pvEqualNoCase(entries_[position]->GetName(), name)) return entries_[position++].get();
  }
  return nullptr;
}

PVResourceEntry* PVResourceList::FindFirst(std::u16string_view name, std::int32_t& index) const {
  index = -1;
  return FindNext(name, index);
}

PVResourceEntry* PVResourceList::FindNext(std::u16string_view name, std::int32_t& index) const {
  // Index -1 starts at position 0, index 2 at position 3.
  std::size_t position = index < 0 ? 0 : static_cast<std::size_t>(index) + 1;
  PVResourceEntry* found = FindNext(name, position);
  if (found) index = static_cast<std::int32_t>(position - 1);
  return found;
}

PVResourceEntry* PVResourceList::FindFirst(std::u16string_view name) const {
  std::size_t position = 0;
  return FindNext(name, position);
}

const std::u16string* PVResourceList::Find(std::u16string_view name) const {
  const PVResourceEntry* found = FindFirst(name);
  return found ? &found->GetValue() : nullptr;
}

std::unique_ptr<PVStringArray> PVResourceList::FindAll(std::u16string_view name) const {
  std::unique_ptr<PVStringArray> values;
  std::size_t position = 0;
  while (const PVResourceEntry* found = FindNext(name, position)) {
    if (!values) values = std::make_unique<PVStringArray>();
    values->Add(found->GetValue());
  }
  return values;
}

void PVResourceList::Remove(std::u16string_view name) {
  std::size_t position = 0;
  if (FindNext(name, position)) entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position - 1));
}

PVResourceEntry& PVResourceList::Add(std::u16string_view name, std::u16string_view value) {
  if (kind_ == Kind::kAssets) entries_.push_back(std::make_unique<PVAssetEntry>(name, value));
  else entries_.push_back(std::make_unique<PVResourceEntry>(name, value));
  return *entries_.back();
}

bool PVResourceList::Contains(const PVResourceEntry* entry, std::uint64_t serial) const {
  if (!entry) return false;
  // Only addresses are compared until one matches, so entry may point to an entry already deleted;
  // it is read only once the list is known to hold a live entry there.
  for (const auto& held : entries_)
    if (held.get() == entry) return entry->GetSerial() == serial;
  return false;
}
