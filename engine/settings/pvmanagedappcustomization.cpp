#include "engine/settings/pvmanagedappcustomization.h"

#include "engine/settings/pvresourceserver.h"
#include "platform/text/pvcase.h"

#include <algorithm>

PVResourceServer* PVManagedAppCustomization::Connection() const {
  PVResourceServer* server = GetResourceServer();
  return server && server->IsConnected() ? server : nullptr;
}

std::optional<std::u16string> PVManagedAppCustomization::GetAsset(std::u16string_view kind, PVFallback fallback) {
  if (std::optional<std::u16string> own = PVAppCustomization::GetAsset(kind)) return own;
  PVResourceServer* server = Connection();
  const bool asked = std::any_of(askedKinds_.begin(), askedKinds_.end(),
                                 [&](const std::u16string& k) { return pvEqualNoCase(k, kind); });
  if (!server || asked) return PVAppCustomization::GetAsset(kind, fallback);
  askedKinds_.emplace_back(kind);
  const std::u16string offered = server->GetFirstResourceValue(kind);
  if (!offered.empty()) SetAsset(kind, offered);
  else if (fallback) SetAsset(kind, *fallback);
  return PVAppCustomization::GetAsset(kind, fallback);
}

std::unique_ptr<PVStringArray> PVManagedAppCustomization::GetAssets(std::u16string_view kind) {
  PVResourceServer* server = Connection();
  if (!server) return PVAppCustomization::GetAssets(kind);
  std::optional<std::vector<std::u16string>> values = server->GetAllResourceValues(kind);
  if (!values) return nullptr;
  auto array = std::make_unique<PVStringArray>();
  for (const std::u16string& value : *values) array->Add(value);
  return array;
}

const PVResourceList& PVManagedAppCustomization::BuildMacroList(std::u16string_view allUsersFile,
                                                                std::u16string_view userFile,
                                                                std::u16string_view folder,
                                                                std::u16string_view extension) {
  PVAppCustomization::BuildMacroList(allUsersFile, userFile, folder, extension);
  if (PVResourceServer* server = Connection())
    if (const std::optional<std::vector<std::u16string>> offered = server->GetAllResourceValues(pvkind::kMacros))
      for (const std::u16string& file : *offered) MacroList().Add(pvkind::kMacros, file);
  return MacroList();
}
