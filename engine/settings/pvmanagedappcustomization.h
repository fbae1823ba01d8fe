#pragma once

#include "engine/settings/pvappcustomization.h"

#include <string>
#include <vector>

// The application customization the engine makes: beside its own lists it
// answers from the content server while the application is connected. A
// kind the server is asked for is asked once; its answer (else the
// fallback) is kept in the primary list.
class PVManagedAppCustomization : public PVAppCustomization {
public:
  std::optional<std::u16string> GetAsset(std::u16string_view kind, PVFallback fallback = std::nullopt) override;
  // Connected: the server's values of the kind, null when it offers no set.
  std::unique_ptr<PVStringArray> GetAssets(std::u16string_view kind) override;
  // The folder's list, then every "QUENTA_MACROS" value of the server's sets.
  const PVResourceList& BuildMacroList(std::u16string_view allUsersFile, std::u16string_view userFile,
                                       std::u16string_view folder, std::u16string_view extension) override;

private:
  // The server while the application is connected to it; null otherwise.
  PVResourceServer* Connection() const;

  std::vector<std::u16string> askedKinds_;
};
