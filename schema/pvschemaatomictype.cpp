#include "schema/pvschemaatomictype.h"

#include "DatatypeValidatorLib/pvdatatypemodule.h"
#include "schema/pvschemadatatypes.h"
#include "schema/pvschemadecltable.h"

namespace {

// Tells a walk along base types that it came round to a type again, with no
// record of the types passed: a mark is left at the type reached after 1, 2,
// 4, 8 ... steps, and a cycle brings the walk back onto one of them.
class RevisitGuard {
public:
  bool Revisits(const void* type) {
    if (type == mark_) return true;
    if (++steps_ == span_) {
      mark_ = type;
      span_ *= 2;
      steps_ = 0;
    }
    return false;
  }

private:
  const void* mark_ = nullptr;
  std::size_t steps_ = 0, span_ = 1;
};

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
  RevisitGuard guard;
  for (const PVSchemaAtomicType* type = this; type && !guard.Revisits(type);) {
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
  RevisitGuard guard;
  for (const PVSchemaAtomicType* type = this; type && !guard.Revisits(type);) {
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
  if (facet == kPVSchemaFacetEnumeration) {
    AddEnumeration(value);
    return;
  }
  facets_[std::size_t(facet)] = value;
  givenFacets_[std::size_t(facet)] = true;
}

void PVSchemaAtomicType::SetFacetFixed(PVInt32 facet, bool fixed) {
  if (IsFacetNumber(facet) && AcceptsFacet(facet)) fixedFacets_[std::size_t(facet)] = fixed;
}

// Only this type's own enumeration goes into the facets: the base validator
// carries the base's. White space is the base's business.
std::unique_ptr<PVDatatype> PVSchemaAtomicType::CreateValidator(PVDatatype* baseValidator,
                                                                std::optional<std::u16string>* refusal) const {
  PVDatatypeLibrary* library = baseValidator && !IsBuiltIn() ? pvSchemaDatatypes() : nullptr;
  if (!library) return nullptr;
  PVDatatypeFacets facets;
  if (enumeration_) {
    for (std::size_t n = 0; n < enumeration_->GetCount(); ++n) facets.enumeration.emplace_back(enumeration_->GetAt(n));
  }
  for (PVInt32 facet = 0; facet < kPVSchemaFacetCount; ++facet) {
    if (facet == kPVSchemaFacetWhiteSpace || !givenFacets_[std::size_t(facet)]) continue;
    facets.values.emplace_back(pvSchemaFacetName(facet), facets_[std::size_t(facet)]);
  }
  return library->Derive(name.c_str(), *baseValidator, facets, false, refusal);
}
