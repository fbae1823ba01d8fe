#pragma once

#include "DatatypeValidatorLib/pvdatatypevalidator.h"
#include "DatatypeValidatorLib/pvdvatomictypes.h"
#include "DatatypeValidatorLib/util/pvdvarray.h"

#include <memory>
#include <vector>

class PVDvRegex;

// The three length facets of the items or of a list as a whole.
struct PVDvLengths {
  PVUInt32 length = 0;
  PVUInt32 minLength = 0;
  PVUInt32 maxLength = 0;
};

// The validator of an atomic type that is not a date or time, and of every
// type derived from one (lists of it included, through the derived-by-list
// flag). Derivation clones the base and merges the step's facets into the
// clone, which then holds the facets of the whole chain: bounds and lengths
// only narrow, and every step's pattern must match.
template <class Type>
class PVDvAtomicValidator : public PVDatatypeValidator {
public:
  using Value = typename Type::Value;

  PVDvAtomicValidator();
  PVDvAtomicValidator(const PVDvAtomicValidator& other);
  ~PVDvAtomicValidator() override;

  void Validate(const PVWChar* text) override;
  int GetFacetsDefined() const override { return itemFacets_; }
  bool IsDerivedByList() const override { return byList_; }
  bool GetSecondFlag() const override { return false; }
  bool GetThirdFlag() const override { return false; }
  bool IsListValidator() const override { return false; }
  void SetFacets(const PVDvFacetTable& facets) override;
  void SetDerivedByList(bool byList) override { byList_ = byList; }
  const PVWChar* GetName() const override { return typeName_.CStr(); }
  void SetName(const PVWChar* name) override { typeName_ = PVDvStringRef(name); }
  PVDatatypeValidator* Clone() const override { return new PVDvAtomicValidator(*this); }

  // The flag of a facet name, or UnknownFacetException / InvalidFacetException.
  int FacetFlagFor(const PVDvString& name) const;
  bool IsFacetActive(int flag) const { return (ActiveFacets() & flag) != 0; }
  // Throws InvalidDatatypeValueException when the value lies outside the
  // active bounds.
  void CheckBounds(const Value& value) const;
  // Checks one item against the item facets.
  void CheckItem(const PVWChar* text);
  // The type code's rule, then the value kind's own.
  void CheckLexicalRules(const PVWChar* text) const;

  // Off, every facet name is taken (for a type's own fixed facets).
  void SetFacetChecking(bool on) { facetChecking_ = on; }
  bool IsFacetChecking() const { return facetChecking_; }
  int GetAllowedFacets() const { return allowedFacets_; }
  int GetListFacets() const { return listFacets_; }
  const PVDvLengths& ItemLengths() const { return item_; }
  const PVDvLengths& ListLengths() const { return list_; }
  const Value& MaxInclusive() const { return maxInclusive_; }
  const Value& MaxExclusive() const { return maxExclusive_; }
  const Value& MinInclusive() const { return minInclusive_; }
  const Value& MinExclusive() const { return minExclusive_; }
  PVUInt32 TotalDigits() const { return totalDigits_; }
  PVUInt32 FractionDigits() const { return fractionDigits_; }
  int EnumerationCount() const { return enumerationCount_; }
  const Value& EnumerationValue(int i) const { return enumeration_[std::size_t(i)]; }
  // The pattern text of the last step that set one; the patterns of all steps.
  const PVDvStringRef& PatternText() const { return patternText_; }
  std::size_t PatternStepCount() const { return patterns_.size(); }

private:
  int ActiveFacets() const { return byList_ ? listFacets_ : itemFacets_; }
  static Value MakeValue(const PVDvString& text);
  void MergeFacet(int flag, const PVDvStringList& values, PVDvLengths& lengths);
  void SetPattern(const PVDvStringList& texts);
  void TakeEnumeration(const PVDvStringList& texts, PVDvAtomicValidator& base);
  void ResolveInclusiveExclusive(int& facets) const;
  void CheckFacetConsistency(int facets, const PVDvLengths& lengths) const;
  [[noreturn]] static void ThrowValueError(int code, const PVWChar* text, const PVWChar* text2 = nullptr);

  bool facetChecking_ = true;
  int allowedFacets_ = Type::kAllowedFacets;
  int itemFacets_ = 0;
  int listFacets_ = 0;
  PVDvStringRef typeName_;
  PVDvStringRef patternText_;
  PVDvArray<Value> enumeration_;
  int enumerationCount_ = 0;
  // Every step's compiled pattern; a value must match each of them.
  std::vector<std::shared_ptr<const PVDvRegex>> patterns_;
  bool byList_ = false;
  PVDvLengths item_;
  PVDvLengths list_;
  Value maxExclusive_;
  Value minExclusive_;
  Value maxInclusive_;
  Value minInclusive_;
  PVUInt32 totalDigits_ = 0;
  PVUInt32 fractionDigits_ = 0;
};

using PVDvStringValidator = PVDvAtomicValidator<PVDvStringType>;
using PVDvBooleanAtomicValidator = PVDvAtomicValidator<PVDvBooleanType>;
using PVDvHexBinaryValidator = PVDvAtomicValidator<PVDvHexBinaryType>;
using PVDvBase64BinaryValidator = PVDvAtomicValidator<PVDvBase64BinaryType>;
using PVDvDecimalValidator = PVDvAtomicValidator<PVDvDecimalType>;
using PVDvIntegerValidator = PVDvAtomicValidator<PVDvIntegerType>;
using PVDvIdValidator = PVDvAtomicValidator<PVDvIdType>;
using PVDvIdrefValidator = PVDvAtomicValidator<PVDvIdrefType>;
using PVDvNotationValidator = PVDvAtomicValidator<PVDvNotationType>;
using PVDvEntityValidator = PVDvAtomicValidator<PVDvEntityType>;
using PVDvQNameValidator = PVDvAtomicValidator<PVDvQNameType>;
using PVDvAnyUriValidator = PVDvAtomicValidator<PVDvAnyUriType>;
using PVDvFloatValidator = PVDvAtomicValidator<PVDvFloatType>;
using PVDvDoubleValidator = PVDvAtomicValidator<PVDvDoubleType>;

extern template class PVDvAtomicValidator<PVDvStringType>;
extern template class PVDvAtomicValidator<PVDvHexBinaryType>;
extern template class PVDvAtomicValidator<PVDvBase64BinaryType>;
extern template class PVDvAtomicValidator<PVDvBooleanType>;
extern template class PVDvAtomicValidator<PVDvDecimalType>;
extern template class PVDvAtomicValidator<PVDvIntegerType>;
extern template class PVDvAtomicValidator<PVDvIdType>;
extern template class PVDvAtomicValidator<PVDvIdrefType>;
extern template class PVDvAtomicValidator<PVDvNotationType>;
extern template class PVDvAtomicValidator<PVDvEntityType>;
extern template class PVDvAtomicValidator<PVDvQNameType>;
extern template class PVDvAtomicValidator<PVDvAnyUriType>;
extern template class PVDvAtomicValidator<PVDvFloatType>;
extern template class PVDvAtomicValidator<PVDvDoubleType>;
