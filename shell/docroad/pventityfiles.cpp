/*
 * Registers a callback that copies an entity's name, identifiers and base URL into a record and
 * asks the default catalog for its file.
 */
#include "shell/docroad/pventityfiles.h"

#include "base/memory/pvheap.h"
#include "engine/host/pventitydocument.h"
#include "parser/catalogs/pventityresolver.h"

#include <memory>

namespace {

std::optional<std::u16string> resolveEntityFile(PVDocument&, const PVEntityDefinition& entity, bool) {
  PVResolveRecord record;
  record.name = entity.name;
  record.publicId = entity.publicId;
  record.systemId = entity.systemId;
  record.base = entity.baseUrl;
  int how = 0;
  const std::unique_ptr<PVWChar, PVFreeDeleter> file(
      resolveWithDefaultCatalog(kResolveEntity, &record, true, &how));
  // A null result becomes nullopt; otherwise the path is copied, since the buffer is freed on
  // return.
  if (!file) return std::nullopt;
  return std::u16string(file.get());
}

}  // namespace

void pvInstallEntityFileResolver() { pvSetEntityFileResolver(resolveEntityFile); }
