#pragma once

#include <array>
#include <cstddef>
#include <forward_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// The custom document properties of an open document: named texts that
// macros attach to it while it is open, to hand data from one event macro
// to another. Nothing is saved with the document. Names are compared
// exactly. The entries sit in 17 buckets by a hash of the name, a new entry
// at the front of its bucket; the numbering that scripts see (from 1) walks
// the buckets in order, each from the front, so setting an entry again can
// renumber the entries.
class PVCustomProperties {
public:
  static constexpr std::size_t kBuckets = 17;

  // Replaces an entry of the name, the new one going to the front.
  void Set(std::u16string_view name, std::u16string_view value);
  std::optional<std::u16string> Find(std::u16string_view name) const;
  void Remove(std::u16string_view name);
  void Clear();
  std::size_t Count() const;
  bool IsEmpty() const { return Count() == 0; }
  // The name of the entry of that number from 1; none past the end.
  std::optional<std::u16string> NameAt(std::size_t number) const;

  static std::size_t BucketOf(std::u16string_view name);

private:
  using Entry = std::pair<std::u16string, std::u16string>;
  std::array<std::forward_list<Entry>, kBuckets> buckets_;
};
