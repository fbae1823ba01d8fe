#pragma once

#include "schema/pvschemaresolver.h"

// Finds the files of schema locations as the parser finds external entities:
// the catalogs, the external-identifier map, the referring document's folder
// and the rules path. What none of them knows stays unresolved: remote
// locations are never fetched.
class PVCatalogSchemaResolver : public PVSchemaResolver {
public:
  std::u16string Resolve(std::u16string_view base, std::u16string_view namespaceUri,
                         std::u16string_view location) override;
};
