#pragma once

#include "DatatypeValidatorLib/pvdvfacetflags.h"
#include "DatatypeValidatorLib/pvdvlexicalpatterns.h"
#include "DatatypeValidatorLib/pvdvvalue.h"

// What tells the atomic types apart: their value kind with its
// pattern and label, their name, the facets they take, and whether the
// digit facets count digits (for the text kinds nothing ever fits them).
struct PVDvTextTypeBase {
  using Value = PVDvStringValue;
  static constexpr int kAllowedFacets = kDvLength | kDvMinLength | kDvMaxLength | kDvPattern | kDvEnumeration |
                                        kDvMaxInclusive | kDvMaxExclusive | kDvMinInclusive | kDvMinExclusive;
  static constexpr bool kCountsDigits = false;
};

struct PVDvNumberTypeBase {
  static constexpr int kAllowedFacets = kDvPattern | kDvEnumeration | kDvMaxInclusive | kDvMaxExclusive |
                                        kDvMinInclusive | kDvMinExclusive | kDvTotalDigits | kDvFractionDigits;
  static constexpr bool kCountsDigits = true;
};

struct PVDvStringType : PVDvTextTypeBase {
  static constexpr const PVWChar* kName = u"string";
  static constexpr const PVWChar* kLabel = u"string";
  static const PVDvStringRef& Pattern() { return gDvPatternAny; }
};

struct PVDvHexBinaryType : PVDvStringType {
  static constexpr const PVWChar* kName = u"hexBinary";
  static constexpr int kAllowedFacets = kDvLength | kDvMinLength | kDvMaxLength | kDvPattern | kDvEnumeration;
};

// boolean: a string kind whose only own facet is a pattern; its four
// lexical values are a fixed enumeration set when it is made.
struct PVDvBooleanType : PVDvStringType {
  static constexpr const PVWChar* kName = u"boolean";
  static constexpr int kAllowedFacets = kDvPattern;
};

struct PVDvDecimalType : PVDvNumberTypeBase {
  using Value = PVDvDecimalValue;
  static constexpr const PVWChar* kName = u"decimal";
  static constexpr const PVWChar* kLabel = u"decimal";
  static const PVDvStringRef& Pattern() { return gDvPatternDecimal; }
};

struct PVDvIntegerType : PVDvNumberTypeBase {
  using Value = PVDvIntegerValue;
  static constexpr const PVWChar* kName = u"integer";
  static constexpr const PVWChar* kLabel = u"integer";
  static const PVDvStringRef& Pattern() { return gDvPatternInteger; }
};

struct PVDvIdType : PVDvTextTypeBase {
  static constexpr const PVWChar* kName = u"ID";
  static constexpr const PVWChar* kLabel = u"ID";
  static const PVDvStringRef& Pattern() { return gDvPatternNCName; }
};

struct PVDvIdrefType : PVDvIdType {
  static constexpr const PVWChar* kName = u"IDREF";
  static constexpr const PVWChar* kLabel = u"IDREF";
};

struct PVDvNotationType : PVDvIdType {
  static constexpr const PVWChar* kName = u"NOTATION";
  static constexpr const PVWChar* kLabel = u"NOTATION";
};

struct PVDvEntityType : PVDvIdType {
  static constexpr const PVWChar* kName = u"ENTITY";
  static constexpr const PVWChar* kLabel = u"ENTITY";
};

struct PVDvQNameType : PVDvTextTypeBase {
  static constexpr const PVWChar* kName = u"QName";
  static constexpr const PVWChar* kLabel = u"QName";
  static const PVDvStringRef& Pattern() { return gDvPatternQName; }
};

struct PVDvAnyUriType : PVDvTextTypeBase {
  static constexpr const PVWChar* kName = u"anyURI";
  static constexpr const PVWChar* kLabel = u"anyURI";
  static constexpr int kAllowedFacets = PVDvHexBinaryType::kAllowedFacets;
  static const PVDvStringRef& Pattern() { return gDvPatternUri; }
};

struct PVDvFloatType : PVDvNumberTypeBase {
  using Value = PVDvDoubleValue;
  static constexpr const PVWChar* kName = u"float";
  static constexpr const PVWChar* kLabel = u"float";
  static constexpr int kAllowedFacets = kDvPattern | kDvEnumeration | kDvMaxInclusive | kDvMaxExclusive |
                                        kDvMinInclusive | kDvMinExclusive;
  static const PVDvStringRef& Pattern() { return gDvPatternReal; }
};

struct PVDvDoubleType : PVDvFloatType {
  static constexpr const PVWChar* kName = u"double";
  static constexpr const PVWChar* kLabel = u"double";
};
