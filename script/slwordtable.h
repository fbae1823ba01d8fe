#pragma once

#include "script/slcharclass.h"

#include <string>
#include <string_view>
#include <unordered_map>

// Words with a value, found as written or with case ignored. A later entry of
// the same word replaces an earlier one in both look-ups.
template <class Value>
class SLWordTable {
public:
  void Add(std::u16string_view word, Value value) {
    exact_.insert_or_assign(std::u16string(word), value);
    folded_.insert_or_assign(slUpper(word), std::move(value));
  }
  // The value of the word, or null.
  const Value* Find(std::u16string_view word, bool caseSensitive) const {
    const auto& table = caseSensitive ? exact_ : folded_;
    const auto found = table.find(caseSensitive ? std::u16string(word) : slUpper(word));
    return found == table.end() ? nullptr : &found->second;
  }

private:
  std::unordered_map<std::u16string, Value> exact_;
  std::unordered_map<std::u16string, Value> folded_;  // keyed by the upper-cased word
};
