#include "shell/servers/pvcorvaneresource.h"

#include "engine/settings/pvcustomization.h"
#include "shell/servers/pvcorvaneclient.h"
#include "shell/servers/pvcorvanerules.h"

PVCorvaneResource::PVCorvaneResource(std::unique_ptr<PVPropertyBag> resource) : resource_(std::move(resource)) {}
PVCorvaneResource::~PVCorvaneResource() = default;

std::u16string PVCorvaneResource::GetName() { return resource_->ResourceName(); }

void PVCorvaneResource::FillCustomization(PVCustomization& customization) {
  const std::int32_t properties = resource_->PairCount();
  for (std::int32_t i = 0; i < properties; ++i)
    if (const auto pair = resource_->PairAt(i)) customization.GetSecondaryResources().Add(pair->first, pair->second);
  const std::int32_t assets = resource_->PairCount2();
  for (std::int32_t i = 0; i < assets; ++i)
    if (const auto pair = resource_->PairAt2(i)) customization.GetPrimaryResources().Add(pair->first, pair->second);
}

PVCorvaneResources::PVCorvaneResources(PVCorvaneClient& client) : client_(client) {}
PVCorvaneResources::~PVCorvaneResources() = default;

PVPropertyBag* PVCorvaneResources::Found() {
  if (!asked_ && client_.Connect()) {
    asked_ = true;
    const std::unique_ptr<PVPropertyBag> properties =
        PVPropertyBag::NewPropertyList(client_.GetFinder(), client_.GetOwnerWindow());
    found_ = client_.FindResources(*properties);
  }
  return found_.get();
}

std::int32_t PVCorvaneResources::GetResourceCount() {
  PVPropertyBag* found = Found();
  return found ? found->ResourceCount() : 0;
}

std::unique_ptr<PVServerResource> PVCorvaneResources::GetResource(std::int32_t index) {
  PVPropertyBag* found = Found();
  std::unique_ptr<PVPropertyBag> resource = found ? found->ResourceAt(index) : nullptr;
  return resource ? std::make_unique<PVCorvaneResource>(std::move(resource)) : nullptr;
}

std::unique_ptr<PVMatchingRules> PVCorvaneResources::NewMatchingRules() {
  if (!client_.Connect()) return nullptr;
  std::unique_ptr<PVPropertyBag> list = PVPropertyBag::NewPropertyList(client_.GetFinder(), client_.GetOwnerWindow());
  if (!list->GetObject()) return nullptr;
  return std::make_unique<PVCorvaneRules>(std::move(list));
}

bool PVCorvaneResources::IsConnected() { return client_.Connect(); }

std::optional<std::vector<std::u16string>> PVCorvaneResources::GetAllResourceValues(std::u16string_view kind) {
  PVPropertyBag* found = Found();
  if (!found || found->ResourceCount() <= 0) return std::nullopt;
  return found->CollectResourceTexts(kind);
}

std::u16string PVCorvaneResources::GetFirstResourceValue(std::u16string_view kind) {
  PVPropertyBag* found = Found();
  return found ? found->FindResourceText(kind) : std::u16string();
}
