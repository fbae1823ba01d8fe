#pragma once

#include "DatatypeValidatorLib/pvdvcommonvalidator.h"
#include "DatatypeValidatorLib/util/pvdvstringlist.h"

// A list type whose items are checked by a validator of the common family:
// a list of a date or time type, and every restriction of such a list. The
// value's items are counted against the length facets, the whole value is
// matched against the pattern and the enumeration, then every item goes to
// the item type's validator. The base validator is not owned.
class PVDvListValidator final : public PVDvCommonValidator {
public:
  // Throws InvalidDatatypeFacetException (by pointer) for a facet the list
  // does not take, a bad length, facets that contradict each other or the
  // base list's, and passes out the base's refusal of an enumeration value.
  PVDvListValidator(PVDatatypeValidator* base, const PVDvFacetTable* facets, bool byList);
  ~PVDvListValidator() override;

  int GetLength() const override { return length_; }
  int GetMinLength() const override { return minLength_; }
  int GetMaxLength() const override { return maxLength_; }
  PVDvStringList GetEnumeration() const override { return enumeration_; }
  PVDvStringRef GetPattern() const override { return pattern_; }
  int ValidateString(const PVDvString& value, void* state) override;

private:
  void TakeFacets(const PVDvFacetTable& facets);
  int ReadLength(const PVDvString& text, PVUInt16 facetMessage) const;
  void CheckOwnFacets() const;
  void CheckEnumerationValues() const;
  void CheckAgainstBaseList() const;
  void InheritFromBaseList();
  void CheckItemCount(const PVDvString& value, int count) const;
  bool IsEnumerated(const PVDvString& value) const;
  // The validator of the items: the first validator down the base chain
  // that is not itself a list.
  PVDatatypeValidator* ItemValidator() const;

  int length_ = 0;
  int maxLength_ = 2147483647;
  int minLength_ = 0;
  PVDvStringList enumeration_;
};
