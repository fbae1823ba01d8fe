#include "automation/resources/pvresourcesetref.h"

#include "automation/dom/pvdoclink.h"
#include "automation/resources/pvappresourceregistry.h"
#include "engine/settings/pvcustomization.h"

PVCustomization* PVResourceSetRef::GetSource(PVDocLink* document) const {
  if (IsApplication()) return PVAppResourceRegistry::Instance().GetSource(index);
  return document && document->GetDocEditor() ? document->GetPackage() : nullptr;
}

PVResourceList* PVResourceSetRef::GetAssetList(PVDocLink* document) const {
  PVCustomization* source = GetSource(document);
  return source ? &source->GetPrimaryResources() : nullptr;
}

PVResourceList* PVResourceSetRef::GetPropertyList(PVDocLink* document) const {
  PVCustomization* source = GetSource(document);
  return source ? &source->GetSecondaryResources() : nullptr;
}

PVResourceList* PVAssetRef::GetPropertyList(PVDocLink* document) const {
  const PVResourceList* assets = set.GetAssetList(document);
  if (!assets) return nullptr;
  std::size_t position = 0;
  for (PVResourceEntry* entry = assets->FindFirst(useAs, position); entry; entry = assets->FindNext(useAs, position))
    if (entry == asset && entry->GetSerial() == serial) return entry->GetPropertyList();
  return nullptr;
}

PVResourceList* PVResourceListRef::Find(PVDocLink* document) const {
  switch (family) {
    case Family::kApplicationProperties: {
      PVCustomization* application = pvAppCustomization();
      return application ? &application->GetSecondaryResources() : nullptr;
    }
    case Family::kSetProperties: return set.GetPropertyList(document);
    case Family::kAssetProperties: return asset.GetPropertyList(document);
    case Family::kAssets: return set.GetAssetList(document);
  }
  return nullptr;
}
