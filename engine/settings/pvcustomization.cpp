#include "engine/settings/pvcustomization.h"

std::optional<std::u16string> PVCustomization::FindValue(std::u16string_view name) const {
  const auto found = values_.find(name);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

void PVCustomization::SetValue(std::u16string name, std::u16string value) {
  values_[std::move(name)] = std::move(value);
}
