/*
 * Makes the built-in validators by name and keeps them in a map that owns them. GetValidator looks
 * a name up and otherwise goes through CreateValidator, where MakeBuiltIn builds the validator and
 * its type code and string kind are set before it is registered. A type built on another fetches
 * its base through GetValidator, so a first request for byte also registers short, int, long and
 * integer. DeriveValidator serves schema types too, but its result belongs to the caller and is
 * not entered in the map.
 */
#include "DatatypeValidatorLib/pvdatatyperegistry.h"

#include "DatatypeValidatorLib/datetime/pvdvcalendarvalidators.h"
#include "DatatypeValidatorLib/datetime/pvdvdurationvalidator.h"
#include "DatatypeValidatorLib/pvdvatomicvalidator.h"
#include "DatatypeValidatorLib/pvdvbooleanvalidator.h"
#include "DatatypeValidatorLib/pvdvlistvalidator.h"
#include "DatatypeValidatorLib/util/pvdvfacettable.h"

#include <xercesc/util/XMLException.hpp>

namespace {

PVDatatypeRegistry* gRegistry = nullptr;

// Patterns in XML Schema's own syntax, matched against the whole value.
constexpr const PVWChar* kLanguagePattern = u"[a-zA-Z]{1,8}(-[a-zA-Z0-9]{1,8})*";
constexpr const PVWChar* kNmtokenPattern = u"\\c+";

// A null pattern gives an empty table, which serves the types that add no facet to their base.
std::unique_ptr<PVDvFacetTable> PatternTable(const PVWChar* pattern) {
  auto table = std::make_unique<PVDvFacetTable>();
  if (pattern) table->SetFacet(u"pattern", pattern);
  return table;
}

bool IsStringKindName(std::u16string_view name) {
  return name == u"string" || name == u"normalizedString" || name == u"token";
}

// The extra lexical check of the string-derived and binary types.
PVDvTypeCode TypeCodeOf(std::u16string_view name) {
  if (name == u"normalizedString") return kDvNormalizedStringCode;
  if (name == u"anyURI") return kDvAnyUriCode;
  if (name == u"Name") return kDvNameCode;
  if (name == u"NCName") return kDvNCNameCode;
  if (name == u"QName") return kDvQNameCode;
  if (name == u"hexBinary") return kDvHexBinaryCode;
  if (name == u"token") return kDvTokenCode;
  if (name == u"base64Binary") return kDvBase64BinaryCode;
  // language and NMTOKEN end here as well: their patterns do the checking instead of a code.
  return kDvNoTypeCode;
}

}  // namespace

PVDatatypeRegistry* PVDatatypeRegistry::Get() {
  if (!gRegistry) {
    try {
      // gRegistry is assigned only once the constructor has returned, so a failure leaves it null.
      // The exception is thrown as a pointer and has to be deleted by its catcher; one of another
      // kind passes out.
      gRegistry = new PVDatatypeRegistry();
    } catch (xercesc::XMLException* failure) {
      delete failure;
    }
  }
  return gRegistry;
}

void PVDatatypeRegistry::Delete() {
  // The validators in the map go too, so pointers got from GetValidator must not be used after
  // this.
  delete gRegistry;
  gRegistry = nullptr;
}

PVDatatypeRegistry::PVDatatypeRegistry()
    : plain_(PatternTable(nullptr)),
      language_(PatternTable(kLanguagePattern)),
      nmtoken_(PatternTable(kNmtokenPattern)) {}

PVDatatypeRegistry::~PVDatatypeRegistry() = default;

PVDatatypeValidator* PVDatatypeRegistry::GetValidator(const PVWChar* typeName) {
  if (!typeName) return nullptr;
  const auto found = validators_.find(std::u16string(typeName));
  return found != validators_.end() ? found->second.get() : CreateValidator(typeName);
}

PVDatatypeValidator* PVDatatypeRegistry::CreateValidator(const PVWChar* typeName) {
  if (!typeName) return nullptr;
  const std::u16string_view name(typeName);
  std::unique_ptr<PVDatatypeValidator> made(MakeBuiltIn(name));
  if (!made) return nullptr;
  // Copying a validator copies its code and kind, so both are set for every type made here, even
  // to none and false: language, derived from string, must not stay a string kind.
  made->SetTypeCode(TypeCodeOf(name));
  made->SetStringKind(IsStringKindName(name));
  // Taken before release() empties made.
  PVDatatypeValidator* validator = made.get();
  RegisterValidator(made.release());
  return validator;
}

void PVDatatypeRegistry::RegisterValidator(PVDatatypeValidator* validator) {
  std::unique_ptr<PVDatatypeValidator> owned(validator);
  // The key is the validator's own name. std::move is only a cast, so the name can still be read
  // before the assignment takes the pointer. A validator replaced this way is deleted, and
  // pointers to it end with it.
  if (owned) validators_[std::u16string(owned->GetName())] = std::move(owned);
}

PVDatatypeValidator* PVDatatypeRegistry::DeriveValidator(const PVWChar* typeName, PVDatatypeValidator* base,
                                                         PVDvFacetTable* facets, bool byList) {
  if (!base) return nullptr;
  if (base->IsListValidator()) {
    // A list of a date or time type, or a restriction of such a list, is a
    // list validator; any other restriction makes a new validator of the
    // base's own kind, where the kind allows it.
    std::unique_ptr<PVDatatypeValidator> derived(byList ? new PVDvListValidator(base, facets, true)
                                                        : base->NewInstance(base, facets, false));
    // The base class's NewInstance returns null, so a kind that does not override it cannot be
    // restricted, and the null is passed on.
    if (derived) derived->SetName(typeName);
    return derived.release();
  }
  // The facets go into a copy, which leaves a base shared by other types as it was.
  std::unique_ptr<PVDatatypeValidator> derived(base->Clone());
  if (!derived) return nullptr;
  // Must come before SetFacets: the atomic validators decide by this flag whether the facets
  // restrict the list or its items, and which facets are allowed. The name is set first too, as a
  // refused facet is reported with the type's name. If SetFacets throws, the smart pointer deletes
  // the unfinished copy.
  derived->SetDerivedByList(byList);
  derived->SetName(typeName);
  if (facets) derived->SetFacets(*facets);
  return derived.release();
}

PVDatatypeValidator* PVDatatypeRegistry::DeriveFromBuiltIn(std::u16string_view name, const PVWChar* baseName,
                                                           PVDvFacetTable& facets, bool byList) {
  // A string_view need not end in a null character, so the name is copied to get one.
  const std::u16string text(name);
  return DeriveValidator(text.c_str(), GetValidator(baseName), &facets, byList);
}

PVDatatypeValidator* PVDatatypeRegistry::DeriveBounded(std::u16string_view name, const PVWChar* baseName,
                                                       const PVWChar* maxInclusive, const PVWChar* minInclusive) {
  // A bound left null sets no facet, and the base's own stays: unsignedByte passes only 255 and
  // keeps the 0 that nonNegativeInteger set.
  PVDvFacetTable bounds;
  if (maxInclusive) bounds.SetFacet(u"maxInclusive", maxInclusive);
  if (minInclusive) bounds.SetFacet(u"minInclusive", minInclusive);
  return DeriveFromBuiltIn(name, baseName, bounds);
}

// The result is not yet registered and belongs to the caller; only the bases fetched on the way
// enter the map.
PVDatatypeValidator* PVDatatypeRegistry::MakeBuiltIn(std::u16string_view name) {
  if (name == u"decimal") return new PVDvDecimalValidator();
  if (name == u"integer") {
    auto* integer = new PVDvIntegerValidator();
    integer->SetFacets(*plain_);
    return integer;
  }
  if (name == u"string") return new PVDvStringValidator();
  if (name == u"boolean") return new PVDvBooleanValidator();
  if (name == u"float") return new PVDvFloatValidator();
  if (name == u"double") return new PVDvDoubleValidator();
  if (name == u"hexBinary") return new PVDvHexBinaryValidator();
  if (name == u"anyURI") return new PVDvAnyUriValidator();
  if (name == u"QName") return new PVDvQNameValidator();
  if (name == u"duration") return new PVDurationValidator();
  if (name == u"dateTime") return new PVDateTimeTypeValidator();
  if (name == u"time") return new PVTimeValidator();
  if (name == u"date") return new PVDateValidator();
  if (name == u"gYearMonth") return new PVGYearMonthValidator();
  if (name == u"gYear") return new PVGYearValidator();
  if (name == u"gMonthDay") return new PVGMonthDayValidator();
  if (name == u"gDay") return new PVGDayValidator();
  if (name == u"gMonth") return new PVGMonthValidator();
  if (name == u"language") return DeriveFromBuiltIn(name, u"string", *language_);
  // The name types' checks are their type codes' rules.
  if (name == u"Name") return DeriveFromBuiltIn(name, u"string", *plain_);
  if (name == u"NCName") return DeriveFromBuiltIn(name, u"string", *plain_);
  // The first bound is the upper one: nonPositiveInteger ends at 0 and gets no lower bound.
  if (name == u"nonPositiveInteger") return DeriveBounded(name, u"integer", u"0");
  if (name == u"negativeInteger") return DeriveBounded(name, u"nonPositiveInteger", u"-1");
  if (name == u"long") return DeriveBounded(name, u"integer", u"9223372036854775807", u"-9223372036854775808");
  // These bounds lie within those of long, so they win when the stricter value is kept: 2147483647
  // takes the place of 9223372036854775807.
  if (name == u"int") return DeriveBounded(name, u"long", u"2147483647", u"-2147483648");
  if (name == u"short") return DeriveBounded(name, u"int", u"32767", u"-32768");
  if (name == u"byte") return DeriveBounded(name, u"short", u"127", u"-128");
  if (name == u"nonNegativeInteger") return DeriveBounded(name, u"integer", nullptr, u"0");
  if (name == u"unsignedLong") return DeriveBounded(name, u"nonNegativeInteger", u"18446744073709551615");
  if (name == u"unsignedInt") return DeriveBounded(name, u"unsignedLong", u"4294967295");
  if (name == u"unsignedShort") return DeriveBounded(name, u"unsignedInt", u"65535");
  if (name == u"unsignedByte") return DeriveBounded(name, u"unsignedShort", u"255");
  // positiveInteger has no upper bound.
  if (name == u"positiveInteger") return DeriveBounded(name, u"nonNegativeInteger", nullptr, u"1");
  if (name == u"normalizedString") return DeriveFromBuiltIn(name, u"string", *plain_);
  // token's own check is its type code: a name pattern would refuse its blanks.
  if (name == u"token") return DeriveFromBuiltIn(name, u"string", *plain_);
  if (name == u"ID") return new PVDvIdValidator();
  if (name == u"IDREF") return new PVDvIdrefValidator();
  if (name == u"ENTITY") return new PVDvEntityValidator();
  if (name == u"NOTATION") return new PVDvNotationValidator();
  // With true the base becomes the item type: IDREFS is a list of IDREF values, with no facets on
  // the list.
  if (name == u"IDREFS") return DeriveFromBuiltIn(name, u"IDREF", *plain_, true);
  if (name == u"ENTITIES") return DeriveFromBuiltIn(name, u"ENTITY", *plain_, true);
  if (name == u"NMTOKEN") return DeriveFromBuiltIn(name, u"string", *nmtoken_);
  // The pattern of nmtoken_ belongs to the item type, so the list itself is given the empty table.
  if (name == u"NMTOKENS") return DeriveFromBuiltIn(name, u"NMTOKEN", *plain_, true);
  if (name == u"base64Binary") return new PVDvBase64BinaryValidator();
  return nullptr;
}
