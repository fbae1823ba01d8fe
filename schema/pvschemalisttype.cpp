#include "schema/pvschemalisttype.h"

#include "DatatypeValidatorLib/pvdatatyperegistry.h"
#include "DatatypeValidatorLib/util/pvdvfacettable.h"

PVSchemaListType::~PVSchemaListType() = default;

PVUInt8 PVSchemaListType::GetAttributeTypeCode(const PVSchemaDeclTable*) const {
  switch (builtInIndex) {
    case 24: return kCodeNmTokens;
    case 29: return kCodeIdRefs;
    case 31: return kCodeEntities;
    default: return kCodeText;
  }
}

PVDatatypeValidator* PVSchemaListType::CreateValidator(PVDatatypeValidator* itemValidator) const {
  PVDatatypeRegistry* registry = itemValidator && !IsBuiltIn() ? PVDatatypeRegistry::Get() : nullptr;
  if (!registry) return nullptr;
  PVDvFacetTable noFacets;
  return registry->DeriveValidator(name.c_str(), itemValidator, &noFacets, true);
}
