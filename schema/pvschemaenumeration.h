#pragma once

#include "base/core/pvtypes.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The enumeration values of an atomic simple type, in the order added.
class PVSchemaEnumeration {
public:
  void AddValue(std::u16string_view value) { values_.emplace_back(value); }
  std::size_t GetCount() const { return values_.size(); }
  const std::u16string& GetAt(std::size_t n) const { return values_[n]; }
  bool Contains(std::u16string_view value) const;

private:
  std::vector<std::u16string> values_;
};
