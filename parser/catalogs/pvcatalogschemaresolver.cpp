/*
 * Resolves a schema location by passing it as a system identifier to the external entity resolver.
 * The result counts only if it is an existing regular file; otherwise an empty string is returned.
 */
#include "parser/catalogs/pvcatalogschemaresolver.h"

#include "base/memory/pvheap.h"
#include "base/streams/pvfilesys.h"
#include "parser/catalogs/pventityresolver.h"

std::u16string PVCatalogSchemaResolver::Resolve(std::u16string_view base, std::u16string_view,
                                                std::u16string_view location) {
  const std::u16string systemId(location);
  const std::u16string baseText(base);
  PVWChar* file = pvResolveExternalEntityFile(kResolveEntity, nullptr, nullptr, systemId.c_str(),
                                              baseText.empty() ? nullptr : baseText.c_str(), nullptr, true);
  // Copied before the resolver's buffer is freed; null becomes empty.
  std::u16string found = file ? std::u16string(file) : std::u16string();
  pvFree(file);
  return !found.empty() && pvIsRegularFile(found.c_str()) ? found : std::u16string();
}
