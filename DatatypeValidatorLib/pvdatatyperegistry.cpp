#include "DatatypeValidatorLib/pvdatatyperegistry.h"

PVDatatypeRegistry* PVDatatypeRegistry::Get() { return nullptr; }

void PVDatatypeRegistry::Delete() {}

PVDatatypeValidator* PVDatatypeRegistry::GetValidator(const PVWChar*) { return nullptr; }

PVDatatypeValidator* PVDatatypeRegistry::DeriveValidator(const PVWChar*, PVDatatypeValidator*, PVDvFacetTable*,
                                                         bool) {
  return nullptr;
}
