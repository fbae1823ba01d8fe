#include "engine/settings/pvdoctypesources.h"

#include "engine/settings/pvdoctypecustomization.h"
#include "engine/settings/pvpackagepaths.h"

namespace {

// The table's name of a type found by its key.
std::u16string keyName(const PVDocTypeKey& key) {
  return std::u16string(u"key:") + std::u16string(1, char16_t(key.kind)) + key.rootName + u'\n' + key.publicId +
         u'\n' + key.systemId;
}

}  // namespace

std::shared_ptr<PVDocTypeResources> PVDocTypeSources::Keep(const std::u16string& name,
                                                           std::unique_ptr<PVManagedDocTypeCustomization> found) {
  if (!found) return nullptr;
  std::shared_ptr<PVManagedDocTypeCustomization> shared(std::move(found));
  types_[name] = shared;
  return shared;
}

std::shared_ptr<PVDocTypeResources> PVDocTypeSources::FindCustomization(const PVDocTypeKey& key) {
  const std::u16string name = keyName(key);
  if (const auto kept = types_.find(name); kept != types_.end()) return kept->second;
  auto customization = std::make_unique<PVManagedDocTypeCustomization>(host_);
  if (!customization->FindSource(key)) customization.reset();
  return Keep(name, std::move(customization));
}

std::shared_ptr<PVDocTypeResources> PVDocTypeSources::OpenSiblingPackage(std::u16string_view typeFile) {
  const std::u16string name = u"package:" + pvSiblingPackageName(typeFile);
  if (const auto kept = types_.find(name); kept != types_.end()) return kept->second;
  auto customization = std::make_unique<PVManagedDocTypeCustomization>(host_);
  if (!customization->OpenSiblingPackage(typeFile)) customization.reset();
  return Keep(name, std::move(customization));
}

PVDocTypeSourcesLoan::PVDocTypeSourcesLoan(PVEngineHost* host) : sources_(host) {
  pvSetDocTypeResourceSource(&sources_);
}

PVDocTypeSourcesLoan::~PVDocTypeSourcesLoan() {
  if (pvDocTypeResourceSource() == &sources_) pvSetDocTypeResourceSource(nullptr);
}
