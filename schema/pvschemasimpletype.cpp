#include "schema/pvschemasimpletype.h"

#include "base/core/pvformat.h"
#include "schema/pvschemaenumeration.h"

#include <span>
#include <string>

namespace {
constexpr PVUInt16 kValueNotAllowed = 4978;
}  // namespace

PVInt32 PVSchemaSimpleType::Validate(const PVSchemaDeclTable* table, std::u16string_view value, PVWChar* buffer,
                                     std::size_t length) const {
  const PVSchemaEnumeration* values = GetEnumeration(table);
  if (!values || values->GetCount() == 0 || values->Contains(value)) return 0;
  if (buffer && length > 0) {
    const std::u16string copy(value);
    pvFormatMessageText(std::span<PVWChar>(buffer, length), length, kValueNotAllowed, copy.c_str());
  }
  return -1;
}
