#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

// Hashes UTF-16 strings and views alike, so that a map keyed by strings is
// searched with a view and makes no string for the search.
struct PVTextHash {
  using is_transparent = void;
  std::size_t operator()(std::u16string_view text) const { return std::hash<std::u16string_view>{}(text); }
};

template <class Value>
using PVTextMap = std::unordered_map<std::u16string, Value, PVTextHash, std::equal_to<>>;
