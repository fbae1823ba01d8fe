#include "schema/pvschemalisttype.h"

#include "DatatypeValidatorLib/pvdatatyperegistry.h"
#include "DatatypeValidatorLib/util/pvdvfacettable.h"
#include "schema/pvschemadecltable.h"

PVSchemaListType::~PVSchemaListType() = default;

PVUInt8 PVSchemaListType::GetAttributeTypeCode(const PVSchemaDeclTable*) const {
  switch (builtInIndex) {
    case 24: return kCodeNmTokens;
    case 29: return kCodeIdRefs;
    case 31: return kCodeEntities;
    default: return kCodeText;
  }
}

PVDatatypeValidator* PVSchemaListType::CreateValidator(const PVSchemaDeclTable* table) const {
  if (IsBuiltIn() || !table || itemType.IsNone()) return nullptr;
  const PVSchemaTypeDef* item = table->GetTypeDef(itemType);
  const PVSchemaSimpleType* simple = item ? item->AsSimpleType() : nullptr;
  PVDatatypeValidator* itemValidator = simple ? simple->GetValidator(table) : nullptr;
  PVDatatypeRegistry* registry = itemValidator ? PVDatatypeRegistry::Get() : nullptr;
  if (!registry) return nullptr;
  PVDvFacetTable noFacets;
  return registry->DeriveValidator(name.c_str(), itemValidator, &noFacets, true);
}
