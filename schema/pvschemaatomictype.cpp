#include "schema/pvschemaatomictype.h"

#include "schema/pvschemadecltable.h"

#include <unordered_set>

namespace {

// Built-in indexes whose attribute type code is fixed.
struct BuiltInCode {
  PVInt32 builtInIndex;
  PVUInt8 code;
};
constexpr BuiltInCode kBuiltInCodes[] = {
    {19, PVSchemaSimpleType::kCodeNotation}, {23, PVSchemaSimpleType::kCodeNmToken},
    {27, PVSchemaSimpleType::kCodeId},       {28, PVSchemaSimpleType::kCodeIdRef},
    {30, PVSchemaSimpleType::kCodeEntity},
};

}  // namespace

PVSchemaAtomicType::~PVSchemaAtomicType() = default;

PVUInt8 PVSchemaAtomicType::GetAttributeTypeCode(const PVSchemaDeclTable* table) const {
  for (const BuiltInCode& entry : kBuiltInCodes) {
    if (entry.builtInIndex == builtInIndex) return entry.code;
  }
  return GetEnumeration(table) ? kCodeEnumeration : kCodeText;
}

// Follows the base types in a loop; a cycle of bases (refused when the
// schema is finished) ends without an enumeration.
const PVSchemaEnumeration* PVSchemaAtomicType::GetEnumeration(const PVSchemaDeclTable* table) const {
  std::unordered_set<const PVSchemaAtomicType*> seen;
  for (const PVSchemaAtomicType* type = this; type && seen.insert(type).second;) {
    if (type->enumeration_) return type->enumeration_.get();
    if (!table || type->baseType.IsNone()) return nullptr;
    const PVSchemaTypeDef* base = table->GetTypeDef(type->baseType);
    const PVSchemaSimpleType* simple = base ? base->AsSimpleType() : nullptr;
    if (!simple) return nullptr;
    if (simple->GetVariety() != kAtomic) return simple->GetEnumeration(table);
    type = static_cast<const PVSchemaAtomicType*>(simple);
  }
  return nullptr;
}

void PVSchemaAtomicType::AddEnumeration(std::u16string_view value) {
  if (!enumeration_) enumeration_ = std::make_unique<PVSchemaEnumeration>();
  enumeration_->AddValue(value);
}
