#include "engine/settings/pvcustomization.h"

#include "engine/settings/pvmatchingrules.h"
#include "engine/settings/pvresourceserver.h"

std::optional<std::u16string> PVCustomization::FindValue(std::u16string_view name) const {
  const auto found = values_.find(name);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

void PVCustomization::SetValue(std::u16string name, std::u16string value) {
  values_[std::move(name)] = std::move(value);
}

PVCustomization::PVCustomization() = default;
PVCustomization::~PVCustomization() = default;

std::int32_t PVCustomization::GetAppResourceCount() const {
  if (!server_) return 0;
  const std::int32_t count = server_->GetResourceCount();
  return count > 0 ? count : 0;
}

std::unique_ptr<PVServerResource> PVCustomization::GetAppResource(std::int32_t index) const {
  if (!server_ || index < 0 || index >= GetAppResourceCount()) return nullptr;
  return server_->GetResource(index);
}

std::unique_ptr<PVCustomization> PVCustomization::CreateServerCustomization(PVServerResource& resource) {
  auto customization = std::make_unique<PVCustomization>();
  resource.FillCustomization(*customization);
  return customization;
}
