/*
 * Owns the variants in a sorted map and calls VariantClear on replacement, removal and clearing,
 * because erasing a map entry alone would not free the strings or interface references inside.
 */
#include "automation/application/pvvariantproperties.h"

#include <iterator>

HRESULT PVVariantProperties::Set(std::u16string_view name, const VARIANT& value) {
  VARIANT copy;
  VariantInit(&copy);
  // Copied before the map is touched, so a failed copy leaves the old value in place.
  const HRESULT hr = VariantCopyInd(&copy, &value);
  if (FAILED(hr)) return hr;
  const auto [at, added] = values_.try_emplace(std::u16string(name), copy);
  if (!added) {
    VariantClear(&at->second);
    at->second = copy;
  }
  return S_OK;
}

HRESULT PVVariantProperties::CopyTo(std::u16string_view name, VARIANT& out) const {
  // Initialised without being cleared, so the caller must pass a variant that owns nothing yet.
  VariantInit(&out);
  const auto found = values_.find(name);
  return found == values_.end() ? S_OK : VariantCopy(&out, &found->second);
}

void PVVariantProperties::Remove(std::u16string_view name) {
  const auto found = values_.find(name);
  if (found == values_.end()) return;
  VariantClear(&found->second);
  values_.erase(found);
}

void PVVariantProperties::Clear() {
  for (auto& entry : values_) VariantClear(&entry.second);
  values_.clear();
}

std::optional<std::u16string> PVVariantProperties::NameAt(std::size_t number) const {
  if (number == 0 || number > values_.size()) return std::nullopt;
  return std::next(values_.begin(), static_cast<std::ptrdiff_t>(number - 1))->first;
}
