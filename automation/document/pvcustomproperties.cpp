/*
 * Keeps named texts in a small hash table of linked lists: Set, Find and Remove work in the one
 * bucket BucketOf picks, while Count and NameAt walk the buckets in order.
 */
#include "automation/document/pvcustomproperties.h"

#include <cstdint>
#include <iterator>

std::size_t PVCustomProperties::BucketOf(std::u16string_view name) {
  std::uint32_t hash = 0;
  // Unsigned arithmetic wraps harmlessly on long names. For u"ab" the hash is 97 * 33 + 98 = 3299,
  // and 3299 % 17 puts it in bucket 1.
  for (char16_t unit : name) hash = hash * 33 + unit;
  return hash % kBuckets;
}

void PVCustomProperties::Set(std::u16string_view name, std::u16string_view value) {
  // Removing first keeps names unique, so Find can stop at its first match.
  Remove(name);
  buckets_[BucketOf(name)].emplace_front(name, value);
}

std::optional<std::u16string> PVCustomProperties::Find(std::u16string_view name) const {
  for (const Entry& entry : buckets_[BucketOf(name)])
    if (entry.first == name) return entry.second;
  return std::nullopt;
}

void PVCustomProperties::Remove(std::u16string_view name) {
  buckets_[BucketOf(name)].remove_if([&](const Entry& entry) { return entry.first == name; });
}

void PVCustomProperties::Clear() {
  for (auto& bucket : buckets_) bucket.clear();
}

std::size_t PVCustomProperties::Count() const {
  std::size_t count = 0;
  for (const auto& bucket : buckets_) count += static_cast<std::size_t>(std::distance(bucket.begin(), bucket.end()));
  return count;
}

std::optional<std::u16string> PVCustomProperties::NameAt(std::size_t number) const {
  if (number == 0) return std::nullopt;
  for (const auto& bucket : buckets_)
    for (const Entry& entry : bucket)
      if (--number == 0) return entry.first;
  return std::nullopt;
}
