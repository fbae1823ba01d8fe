/*
 * Gives a list type its attribute type code and derives its validator from that of its items.
 */
#include "schema/pvschemalisttype.h"

#include "DatatypeValidatorLib/pvdatatypemodule.h"
#include "schema/pvschemadatatypes.h"

PVSchemaListType::~PVSchemaListType() = default;

PVUInt8 PVSchemaListType::GetAttributeTypeCode(const PVSchemaDeclTable*) const {
  // Just three built-in lists have codes of their own; a list defined by a schema is plain text,
  // whatever its items.
  switch (builtInIndex) {
    case 24: return kCodeNmTokens;
    case 29: return kCodeIdRefs;
    case 31: return kCodeEntities;
    default: return kCodeText;
  }
}

std::unique_ptr<PVDatatype> PVSchemaListType::CreateValidator(PVDatatype* itemValidator,
                                                              std::optional<std::u16string>* refusal) const {
  // The library is asked for only when there is an item validator and the type is not built in;
  // otherwise the result is null.
  PVDatatypeLibrary* library = itemValidator && !IsBuiltIn() ? pvSchemaDatatypes() : nullptr;
  if (!library) return nullptr;
  return library->Derive(name.c_str(), *itemValidator, PVDatatypeFacets(), true, refusal);
}
