#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

// Where each name stands in a table that grows at its end or is emptied, so
// that a look-up does not read the table name by name: the index takes the
// entries added since it was last asked, and starts again when the table is
// shorter than it was or a found entry no longer holds the name. Of a name
// entered twice, the first entry is found.
class PVTableNameIndex {
public:
  static constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

  // The place of `name` among entries first ... count-1, or kNotFound;
  // nameAt(i) is the name of entry i.
  template <class NameAt>
  std::size_t Find(std::u16string_view name, std::size_t first, std::size_t count, NameAt nameAt) {
    if (first != first_ || count < indexed_) Restart(first);
    Extend(count, nameAt);
    auto found = places_.find(name);
    if (found == places_.end()) return kNotFound;
    if (nameAt(found->second) == name) return found->second;
    Restart(first);
    Extend(count, nameAt);
    found = places_.find(name);
    return found == places_.end() ? kNotFound : found->second;
  }

private:
  void Restart(std::size_t first) {
    places_.clear();
    first_ = indexed_ = first;
  }

  template <class NameAt>
  void Extend(std::size_t count, NameAt nameAt) {
    for (; indexed_ < count; ++indexed_) places_.try_emplace(std::u16string(nameAt(indexed_)), indexed_);
  }

  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::u16string_view name) const { return std::hash<std::u16string_view>{}(name); }
  };
  std::unordered_map<std::u16string, std::size_t, NameHash, std::equal_to<>> places_;
  std::size_t first_ = 0;
  std::size_t indexed_ = 0;
};
