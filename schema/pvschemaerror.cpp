#include "schema/pvschemaerror.h"

#include "base/core/pvmessages.h"

#include <algorithm>

void pvThrowSchemaError(PVUInt16 message) { throw new PVSchemaError(pvLoadMessage(message)); }

void pvSchemaCopyMessage(std::u16string_view text, PVWChar* buffer, std::size_t length) {
  if (!buffer || length == 0) return;
  const std::size_t count = std::min(text.size(), length - 1);
  std::copy_n(text.begin(), count, buffer);
  buffer[count] = 0;
}
