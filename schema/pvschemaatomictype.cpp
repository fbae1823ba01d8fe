#include "schema/pvschemaatomictype.h"

#include "DatatypeValidatorLib/pvdatatyperegistry.h"
#include "DatatypeValidatorLib/pvdatatypevalidator.h"
#include "DatatypeValidatorLib/util/pvdvfacettable.h"
#include "DatatypeValidatorLib/util/pvdvstringlist.h"
#include "schema/pvschemadecltable.h"

#include <unordered_set>

namespace {

// Built-in indexes whose attribute type code is fixed.
struct AtomicBuiltInCode {
  PVInt32 builtInIndex;
  PVUInt8 code;
};
constexpr AtomicBuiltInCode kAtomicBuiltInCodes[] = {
    {19, PVSchemaSimpleType::kCodeNotation}, {23, PVSchemaSimpleType::kCodeNmToken},
    {27, PVSchemaSimpleType::kCodeId},       {28, PVSchemaSimpleType::kCodeIdRef},
    {30, PVSchemaSimpleType::kCodeEntity},
};

}  // namespace

PVSchemaAtomicType::~PVSchemaAtomicType() = default;

PVUInt8 PVSchemaAtomicType::GetAttributeTypeCode(const PVSchemaDeclTable* table) const {
  for (const AtomicBuiltInCode& entry : kAtomicBuiltInCodes) {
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

PVSchemaWhiteSpace PVSchemaAtomicType::GetWhiteSpace(const PVSchemaDeclTable* table) const {
  std::unordered_set<const PVSchemaAtomicType*> seen;
  for (const PVSchemaAtomicType* type = this; type && seen.insert(type).second;) {
    const std::u16string& own = type->facets_[std::size_t(kPVSchemaFacetWhiteSpace)];
    if (!own.empty()) return pvSchemaWhiteSpaceOf(own);
    if (type->IsBuiltIn()) {
      if (type->name == u"string" || type->name == u"anySimpleType") return PVSchemaWhiteSpace::kPreserve;
      if (type->name == u"normalizedString") return PVSchemaWhiteSpace::kReplace;
      return PVSchemaWhiteSpace::kCollapse;
    }
    if (!table || type->baseType.IsNone()) break;
    const PVSchemaTypeDef* base = table->GetTypeDef(type->baseType);
    const PVSchemaSimpleType* simple = base ? base->AsSimpleType() : nullptr;
    if (!simple) break;
    if (simple->GetVariety() != kAtomic) return simple->GetWhiteSpace(table);
    type = static_cast<const PVSchemaAtomicType*>(simple);
  }
  return PVSchemaWhiteSpace::kCollapse;
}

void PVSchemaAtomicType::AddEnumeration(std::u16string_view value) {
  if (!enumeration_) enumeration_ = std::make_unique<PVSchemaEnumeration>();
  enumeration_->AddValue(value);
}

void PVSchemaAtomicType::SetFacet(PVInt32 facet, std::u16string_view value) {
  if (!IsFacetNumber(facet) || !AcceptsFacet(facet)) return;
  if (facet == kPVSchemaFacetEnumeration) AddEnumeration(value);
  else facets_[std::size_t(facet)] = value;
}

void PVSchemaAtomicType::SetFacetFixed(PVInt32 facet, bool fixed) {
  if (IsFacetNumber(facet) && AcceptsFacet(facet)) fixedFacets_[std::size_t(facet)] = fixed;
}

// Only this type's own enumeration goes into the facets: the base validator
// carries the base's. White space is the base's business.
PVDatatypeValidator* PVSchemaAtomicType::CreateValidator(PVDatatypeValidator* baseValidator) const {
  PVDatatypeRegistry* registry = baseValidator && !IsBuiltIn() ? PVDatatypeRegistry::Get() : nullptr;
  if (!registry) return nullptr;
  PVDvFacetTable facets;
  if (enumeration_ && enumeration_->GetCount() > 0) {
    auto values = std::make_unique<PVDvStringList>();
    for (std::size_t n = 0; n < enumeration_->GetCount(); ++n)
      values->AddUnique(PVDvString(std::u16string_view(enumeration_->GetAt(n))));
    facets.SetFacetList(u"enumeration", values.release());
  }
  for (PVInt32 facet = 0; facet < kPVSchemaFacetCount; ++facet) {
    if (facet == kPVSchemaFacetWhiteSpace || facets_[std::size_t(facet)].empty()) continue;
    const std::u16string facetName(pvSchemaFacetName(facet));
    facets.SetFacet(facetName.c_str(), facets_[std::size_t(facet)].c_str());
  }
  return registry->DeriveValidator(name.c_str(), baseValidator, &facets, baseValidator->IsDerivedByList());
}
