/*
 * Gives a type definition as its simple or complex form, or null for another kind; the unchecked
 * casts rely on GetKind, so a class may return kSimple or kComplex only if it derives from the
 * matching type.
 */
#include "schema/pvschematypedef.h"

#include "schema/pvschemacomplextype.h"
#include "schema/pvschemasimpletype.h"

PVSchemaTypeDef::~PVSchemaTypeDef() = default;

const PVSchemaSimpleType* PVSchemaTypeDef::AsSimpleType() const {
  return GetKind() == kSimple ? static_cast<const PVSchemaSimpleType*>(this) : nullptr;
}
PVSchemaSimpleType* PVSchemaTypeDef::AsSimpleType() {
  return GetKind() == kSimple ? static_cast<PVSchemaSimpleType*>(this) : nullptr;
}
const PVSchemaComplexType* PVSchemaTypeDef::AsComplexType() const {
  return GetKind() == kComplex ? static_cast<const PVSchemaComplexType*>(this) : nullptr;
}
PVSchemaComplexType* PVSchemaTypeDef::AsComplexType() {
  return GetKind() == kComplex ? static_cast<PVSchemaComplexType*>(this) : nullptr;
}
