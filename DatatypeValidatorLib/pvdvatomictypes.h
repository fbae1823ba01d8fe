#pragma once

#include "DatatypeValidatorLib/lexical/pvdvlexicalrules.h"
#include "DatatypeValidatorLib/lexical/pvdvtypecode.h"
#include "DatatypeValidatorLib/pvdvfacetflags.h"
#include "DatatypeValidatorLib/pvdvlexicalpatterns.h"
#include "DatatypeValidatorLib/pvdvvalue.h"

#include <string_view>

// What tells the atomic types apart: their value kind with its
// pattern and label, their name, the facets they take, and whether the
// digit facets count digits (for the text kinds nothing ever fits them).
struct PVDvTextTypeBase {
  using Value = PVDvStringValue;
  static constexpr int kAllowedFacets = kDvLength | kDvMinLength | kDvMaxLength | kDvPattern | kDvEnumeration |
                                        kDvMaxInclusive | kDvMaxExclusive | kDvMinInclusive | kDvMinExclusive;
  static constexpr bool kCountsDigits = false;
  // The empty text is a value of the text kinds, never a number.
  static constexpr bool kTakesEmptyText = true;
  // Whether the length facets constrain values (not for QName and NOTATION).
  static constexpr bool kLengthFacetsApply = true;
  // The rule of the value kind itself, by the type code that selects it.
  static constexpr int kOwnRule = kDvNoTypeCode;
  // What the length facets measure: characters (UTF-16 code units).
  static PVUInt32 LengthOf(std::u16string_view text) { return PVUInt32(text.size()); }
};

struct PVDvNumberTypeBase {
  static constexpr int kAllowedFacets = kDvPattern | kDvEnumeration | kDvMaxInclusive | kDvMaxExclusive |
                                        kDvMinInclusive | kDvMinExclusive | kDvTotalDigits | kDvFractionDigits;
  static constexpr bool kCountsDigits = true;
  static constexpr bool kTakesEmptyText = false;
  static constexpr bool kLengthFacetsApply = true;
  static constexpr int kOwnRule = kDvNoTypeCode;
  static PVUInt32 LengthOf(std::u16string_view text) { return PVUInt32(text.size()); }
};

struct PVDvStringType : PVDvTextTypeBase {
  static constexpr const PVWChar* kName = u"string";
  static constexpr const PVWChar* kLabel = u"string";
  static const PVDvStringRef& Pattern() { return gDvPatternAny; }
};

// The binary types measure their length in octets; a text that is not of
// their lexical form fails their type code's check.
struct PVDvHexBinaryType : PVDvStringType {
  static constexpr const PVWChar* kName = u"hexBinary";
  static constexpr int kAllowedFacets = kDvLength | kDvMinLength | kDvMaxLength | kDvPattern | kDvEnumeration;
  static PVUInt32 LengthOf(std::u16string_view text) { return PVUInt32(text.size() / 2); }
};

struct PVDvBase64BinaryType : PVDvHexBinaryType {
  static constexpr const PVWChar* kName = u"base64Binary";
  static PVUInt32 LengthOf(std::u16string_view text) {
    return PVUInt32(pvDvBase64Octets(text).value_or(text.size()));
  }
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

// ID, IDREF and ENTITY values are NCNames, NOTATION values QNames.
struct PVDvIdType : PVDvTextTypeBase {
  static constexpr const PVWChar* kName = u"ID";
  static constexpr const PVWChar* kLabel = u"ID";
  static constexpr int kOwnRule = kDvNCNameCode;
  static const PVDvStringRef& Pattern() { return gDvPatternNCName; }
};

struct PVDvIdrefType : PVDvIdType {
  static constexpr const PVWChar* kName = u"IDREF";
  static constexpr const PVWChar* kLabel = u"IDREF";
};

struct PVDvNotationType : PVDvIdType {
  static constexpr const PVWChar* kName = u"NOTATION";
  static constexpr const PVWChar* kLabel = u"NOTATION";
  static constexpr bool kLengthFacetsApply = false;
  static constexpr int kOwnRule = kDvQNameCode;
};

struct PVDvEntityType : PVDvIdType {
  static constexpr const PVWChar* kName = u"ENTITY";
  static constexpr const PVWChar* kLabel = u"ENTITY";
};

struct PVDvQNameType : PVDvTextTypeBase {
  static constexpr const PVWChar* kName = u"QName";
  static constexpr const PVWChar* kLabel = u"QName";
  // A qualified name's length depends on its prefix, so length facets
  // say nothing about it.
  static constexpr bool kLengthFacetsApply = false;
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
