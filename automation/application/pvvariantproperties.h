#pragma once

#include "platform/com/pvvariant.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// Named values that macros keep for as long as the editor runs: each name
// (compared exactly) holds its own copy of a variant. Numbering from 1
// follows the names' order, which changes as names come and go.
class PVVariantProperties {
public:
  PVVariantProperties() = default;
  PVVariantProperties(const PVVariantProperties&) = delete;
  PVVariantProperties& operator=(const PVVariantProperties&) = delete;
  ~PVVariantProperties() { Clear(); }

  // Stores a copy (of the referenced variant for one passed by reference),
  // freeing the value it replaces.
  HRESULT Set(std::u16string_view name, const VARIANT& value);
  bool Has(std::u16string_view name) const { return values_.find(name) != values_.end(); }
  // A copy of the value into out; Empty when the name holds none.
  HRESULT CopyTo(std::u16string_view name, VARIANT& out) const;
  void Remove(std::u16string_view name);
  void Clear();
  std::size_t Count() const { return values_.size(); }
  // The name of that number from 1; none beyond the count.
  std::optional<std::u16string> NameAt(std::size_t number) const;

private:
  std::map<std::u16string, VARIANT, std::less<>> values_;
};
