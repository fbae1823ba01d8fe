/*
 * Looks up components of a schema grammar kept as one record per namespace, and checks texts
 * against a simple type's enumeration. Declarations and types go through one helper that splits a
 * packed index into record and position and yields null when either is out of range. Notations are
 * numbered by a running count instead, within one record or across all in record order. Returned
 * pointers lead into the record vectors and hold only until those change.
 */
#include "model/pvschemadecltable.h"

#include "base/pvformat.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace {
constexpr PVUInt16 kValueNotAllowed = 4978;
constexpr PVUInt32 kAllSchemas = 0xFFFF;
}  // namespace

// The comparison is exact, and a null text counts as the empty string. A type that is not simple
// or has no enumeration accepts every text.
PVInt32 PVSchemaTypeDef::Validate(const PVWChar* text, PVWChar* messageBuffer, std::size_t size) const {
  const std::u16string_view value = text ? std::u16string_view(text) : std::u16string_view();
  if (kind != kSimple || enumeration.empty()) return 0;
  if (std::find(enumeration.begin(), enumeration.end(), value) != enumeration.end()) return 0;
  if (messageBuffer && size > 0) {
    // The copy gives even a null text a terminated string to format.
    const std::u16string copy(value);
    pvFormatMessageText(std::span<PVWChar>(messageBuffer, size), size, kValueNotAllowed, copy.c_str());
  }
  return -1;
}

// The schema reader is a subsystem of its own; without it no schema loads.
bool PVSchemaDeclTable::Load(const PVWChar*, const PVWChar*, bool) { return false; }

std::u16string PVSchemaDeclTable::RootElementName() const {
  const std::size_t count = records_.size();
  // The search wraps round: with three records and target 1 the order is 1, 2, 0. A negative
  // target starts at 0, and an empty table never reaches the modulo.
  const std::size_t start = targetNamespace_ >= 0 ? std::size_t(targetNamespace_) : 0;
  for (std::size_t k = 0; k < count; ++k) {
    for (const PVSchemaElementDecl& decl : records_[(start + k) % count].elements) {
      if (decl.enclosingScope == kPVSchemaNone && !decl.reference) return decl.name;
    }
  }
  return {};
}

const PVSchemaRecord* PVSchemaDeclTable::SchemaAt(PVInt32 index) const {
  return index >= 0 && std::size_t(index) < records_.size() ? &records_[std::size_t(index)] : nullptr;
}

namespace {
template <class Item, class Records>
Item* At(Records& records, PVUInt32 packed, auto member) {
  if (packed == kPVSchemaNone) return nullptr;
  // 0x00020005 is record 2, position 5.
  const std::size_t schema = packed >> 16, position = packed & 0xFFFF;
  if (schema >= records.size()) return nullptr;
  auto& list = records[schema].*member;
  return position < list.size() ? &list[position] : nullptr;
}
}  // namespace

const PVSchemaElementDecl* PVSchemaDeclTable::ElementDeclAt(PVUInt32 packed) const {
  return At<const PVSchemaElementDecl>(records_, packed, &PVSchemaRecord::elements);
}
PVSchemaElementDecl* PVSchemaDeclTable::ElementDeclAt(PVUInt32 packed) {
  return At<PVSchemaElementDecl>(records_, packed, &PVSchemaRecord::elements);
}
const PVSchemaAttributeDecl* PVSchemaDeclTable::AttributeDeclAt(PVUInt32 packed) const {
  return At<const PVSchemaAttributeDecl>(records_, packed, &PVSchemaRecord::attributes);
}
const PVSchemaTypeDef* PVSchemaDeclTable::TypeAt(PVUInt32 packed) const {
  return At<const PVSchemaTypeDef>(records_, packed, &PVSchemaRecord::types);
}

PVInt32 PVSchemaDeclTable::NotationCount(PVUInt32 schema) const {
  if (schema != kAllSchemas) {
    const PVSchemaRecord* record = SchemaAt(PVInt32(schema));
    return record ? PVInt32(record->notations.size()) : 0;
  }
  PVInt32 count = 0;
  for (const PVSchemaRecord& record : records_) count += PVInt32(record.notations.size());
  return count;
}

const PVSchemaNotation* PVSchemaDeclTable::NotationAt(PVInt32 n, PVUInt32 schema) const {
  if (n < 0) return nullptr;
  for (std::size_t k = 0; k < records_.size(); ++k) {
    if (schema != kAllSchemas && k != schema) continue;
    const auto& notations = records_[k].notations;
    if (std::size_t(n) < notations.size()) return &notations[std::size_t(n)];
    // Skipped records use up the number: with 2 and 3 notations, n = 3 becomes 1, the second
    // notation of the second record.
    n -= PVInt32(notations.size());
  }
  return nullptr;
}

PVInt32 PVSchemaDeclTable::FindNotation(const PVWChar* name, PVUInt32 schema) const {
  const std::u16string_view wanted = name ? std::u16string_view(name) : std::u16string_view();
  for (PVInt32 n = 0, count = NotationCount(schema); n < count; ++n) {
    // Count and lookup filter by the same schema, so no n below the count gives null here.
    if (NotationAt(n, schema)->name == wanted) return n;
  }
  return -1;
}
