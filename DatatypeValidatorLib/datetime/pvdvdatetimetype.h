#pragma once

#include "DatatypeValidatorLib/datetime/pvdvdatetimevalidator.h"

// What every concrete date and time type does alike: it is built on a base
// (none for the built-in type) with one step's facets, and derives its own
// kind. Self's constructor calls Init last, once the object is whole.
template <class Self>
class PVDvDateTimeType : public PVDateTimeValidator {
public:
  PVDatatypeValidator* NewInstance(PVDatatypeValidator* base, PVDvFacetTable* facets, bool byList) override {
    return base ? new Self(base, facets, byList) : nullptr;
  }

protected:
  void Init(const PVWChar* typeName, PVDatatypeValidator* base, const PVDvFacetTable* facets, bool byList) {
    SetName(typeName);
    InitFacets(base, facets, byList);
  }
};
