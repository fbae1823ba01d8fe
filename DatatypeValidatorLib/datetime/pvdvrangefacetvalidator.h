#pragma once

#include "DatatypeValidatorLib/datetime/pvdvdatetimevalue.h"
#include "DatatypeValidatorLib/pvdvcommonvalidator.h"

#include <memory>
#include <vector>

class PVDvRegex;
class PVDvStringList;

// The base of the ordered types that the four range facets bound. A derived
// type takes its step's facets, checks them against each other and against
// its base, and inherits what the step leaves out. Values parsed by a base
// are shared with the types derived from it.
class PVRangeFacetValidator : public PVDvCommonValidator {
public:
  using Value = std::shared_ptr<const PVDateTimeValue>;

  // One step's pattern; a value must match the patterns of every step.
  struct PatternStep {
    PVDvStringRef text;
    std::shared_ptr<const PVDvRegex> regex;
  };

  PVDvStringRef GetPattern() const override { return pattern_; }
  int GetFixedFacets() const { return fixedFacets_; }
  const Value& MaxInclusive() const { return maxInclusive_; }
  const Value& MaxExclusive() const { return maxExclusive_; }
  const Value& MinInclusive() const { return minInclusive_; }
  const Value& MinExclusive() const { return minExclusive_; }
  const std::vector<Value>& Enumeration() const { return enumeration_; }
  const std::vector<PatternStep>& Patterns() const { return patterns_; }

  // -1, 0, 1, or 2 when the order of the two is indeterminate.
  virtual int CompareValues(const PVDateTimeValue& a, const PVDateTimeValue& b) = 0;
  // The value of a facet text; throws the type's exception when it is none.
  virtual Value ParseFacetValue(const PVDvString& text) = 0;
  // The text form of a value in messages.
  virtual PVDvStringRef ValueToText(const PVDateTimeValue& value) const = 0;

protected:
  PVRangeFacetValidator() = default;

  // Takes a derivation step: base null for a root type, facets null for none.
  // Throws InvalidDatatypeFacetException by pointer.
  void InitFacets(PVDatatypeValidator* base, const PVDvFacetTable* facets, bool byList);

private:
  void TakeFacets(const PVDvFacetTable& facets, PVDvStringList& enumerationTexts);
  void TakeFacet(const PVDvString& name, const PVDvStringList& values, PVDvStringList& enumerationTexts);
  void CheckOwnBounds();
  void CheckAgainstBase(const PVRangeFacetValidator& base);
  void InheritFrom(const PVRangeFacetValidator& base);
  void TakeEnumeration(const PVDvStringList& texts);
  int Compare(const Value& a, const Value& b) { return CompareValues(*a, *b); }
  PVDvStringRef TextOf(const Value& value) const { return ValueToText(*value); }

  Value maxInclusive_;
  Value maxExclusive_;
  Value minInclusive_;
  Value minExclusive_;
  std::vector<Value> enumeration_;
  std::vector<PatternStep> patterns_;
};
