/*
 * Builds a list type from its facets and its base, then checks values against the result. The
 * constructor reads the facets, tests them against each other and the base, and last copies in
 * what only a base list defines, so a finished validator needs no look back up the chain for its
 * list facets. The bits in facetsDefined_ say which fields hold a real facet and steer both
 * phases. Validation splits the trimmed value once, applies the list's own facets and then hands
 * the items to the item type. Every refusal is a thrown pointer.
 */
#include "DatatypeValidatorLib/pvdvlistvalidator.h"

#include "DatatypeValidatorLib/pvdvfacetflags.h"
#include "DatatypeValidatorLib/pvdvmessagetext.h"
#include "DatatypeValidatorLib/regex/pvdvregex.h"
#include "DatatypeValidatorLib/util/pvdvexceptions.h"
#include "DatatypeValidatorLib/util/pvdvtokenizer.h"

#include <algorithm>
#include <limits>
#include <span>
#include <vector>

namespace {

// The three texts named after a length facet are openings: ReadLength puts the offending value
// after them and then the reason, kLengthNotANumber or kLengthNegative.
constexpr PVUInt16 kLengthFacet = 31029;
constexpr PVUInt16 kLengthNotANumber = 31030;
constexpr PVUInt16 kLengthNegative = 31031;
constexpr PVUInt16 kMinLengthFacet = 31032;
constexpr PVUInt16 kMaxLengthFacet = 31033;
constexpr PVUInt16 kLengthWithMaxLength = 31034;
constexpr PVUInt16 kLengthWithMinLength = 31035;
constexpr PVUInt16 kMinAboveMax = 31036;
constexpr PVUInt16 kEnumerationNotOfLength = 31037;
constexpr PVUInt16 kEnumerationOutsideLengths = 31038;
constexpr PVUInt16 kBaseFixesLength = 31039;
constexpr PVUInt16 kLengthDiffersFromBase = 31040;
constexpr PVUInt16 kMinLengthBelowBase = 31041;
constexpr PVUInt16 kMaxLengthBelowBaseMin = 31042;
constexpr PVUInt16 kLengthWithBaseMinLength = 31043;
constexpr PVUInt16 kMinLengthAboveBaseMax = 31044;
constexpr PVUInt16 kMaxLengthAboveBase = 31045;
constexpr PVUInt16 kLengthWithBaseMaxLength = 31046;
// From here to kExactly the texts are pieces that CheckItemCount joins around the value, its item
// count and the limit.
constexpr PVUInt16 kListValue = 31047;
constexpr PVUInt16 kHas = 31048;
constexpr PVUInt16 kItems = 31049;
constexpr PVUInt16 kAtMost = 31050;
constexpr PVUInt16 kAtLeast = 31051;
constexpr PVUInt16 kExactly = 31052;
constexpr PVUInt16 kNoPatternMatch = 31053;
constexpr PVUInt16 kNotEnumerated = 31054;
constexpr PVUInt16 kFacetNotTaken = 32032;

[[noreturn]] void RefuseFacet(PVUInt16 message) { throw new InvalidDatatypeFacetException(pvDvMessage(message)); }

std::vector<PVDvStringRef> Items(const PVDvString& text) {
  std::vector<PVDvStringRef> items;
  PVDvStringTokenizer tokens(text);
  while (tokens.Position() >= 0) items.push_back(tokens.NextToken());
  return items;
}

// Neither text empty, and both the same items.
bool SameTokens(const PVDvString& a, const PVDvString& b) {
  if (a.IsEmpty() || b.IsEmpty()) return false;
  // Comparing item by item leaves the separators out of account, but the items themselves compare
  // as text, so "01" and "1" differ.
  const std::vector<PVDvStringRef> left = Items(a), right = Items(b);
  if (left.size() != right.size()) return false;
  for (std::size_t i = 0; i < left.size(); ++i)
    if (left[i].View() != right[i].View()) return false;
  return true;
}

// The used slots of a facet's list.
std::vector<PVDvStringRef> Texts(const PVDvStringList& list) {
  std::vector<PVDvStringRef> texts;
  for (int i = 0; i < list.Count(); ++i) texts.push_back(list.Slot(i));
  return texts;
}

}  // namespace

// The order of steps matters. Enumeration values are counted while the length fields still hold
// this type's own facets or their defaults, and inheriting comes last because CheckAgainstBaseList
// takes each bit in facetsDefined_ for a facet given here.
PVDvListValidator::PVDvListValidator(PVDatatypeValidator* base, const PVDvFacetTable* facets, bool byList) {
  base_ = base;
  derivedByList_ = byList;
  if (facets) TakeFacets(*facets);
  CheckOwnFacets();
  if (!base_) return;
  if ((facetsDefined_ & kDvEnumeration) && enumeration_.HasSlots()) CheckEnumerationValues();
  // Only a base that is itself a list shares its facets with this type. Any other base is the item
  // type, whose length or pattern speaks of one item and must not be mixed with the list's.
  if (base_->IsDerivedByList()) {
    CheckAgainstBaseList();
    InheritFromBaseList();
  }
}

PVDvListValidator::~PVDvListValidator() = default;

int PVDvListValidator::ReadLength(const PVDvString& text, PVUInt16 facetMessage) const {
  const auto refuse = [&](PVUInt16 reason) {
    throw new InvalidDatatypeFacetException(pvDvMessage(facetMessage).Concat(text).Concat(pvDvMessage(reason)));
  };
  if (!text.IsAllDigits()) refuse(kLengthNotANumber);
  long long value = 0;
  // Clamping at each digit keeps the sum far inside long long however long the text is:
  // "99999999999" reads as 2147483647, the same number that stands for no maximum.
  for (const char16_t c : text.View())
    value = std::min<long long>(value * 10 + (c - u'0'), std::numeric_limits<int>::max());
  if (value < 0) refuse(kLengthNegative);
  return int(value);
}

void PVDvListValidator::TakeFacets(const PVDvFacetTable& facets) {
  const PVDvStringList& names = facets.Names();
  for (int i = 0; i < names.Count(); ++i) {
    const PVDvStringRef name = names.Slot(i);
    const PVDvStringList values = facets.GetFacetList(name.CStr());
    // The joined text serves the length facets and the pattern's wording; enumeration and the
    // compiled pattern use the separate values.
    const PVDvStringRef text = values.Join();
    if (name.EqualsText(u"length")) {
      facetsDefined_ |= kDvLength;
      length_ = ReadLength(text, kLengthFacet);
    } else if (name.EqualsText(u"minLength")) {
      facetsDefined_ |= kDvMinLength;
      minLength_ = ReadLength(text, kMinLengthFacet);
    } else if (name.EqualsText(u"maxLength")) {
      facetsDefined_ |= kDvMaxLength;
      maxLength_ = ReadLength(text, kMaxLengthFacet);
    } else if (name.EqualsText(u"enumeration")) {
      facetsDefined_ |= kDvEnumeration;
      enumeration_ = values;
    } else if (name.EqualsText(u"pattern")) {
      facetsDefined_ |= kDvPattern;
      const std::vector<PVDvStringRef> texts = Texts(values);
      // The text is kept beside the compiled form because refusals quote it and a derived list
      // reads it through GetPattern.
      pattern_ = text;
      if (!texts.empty()) compiledPattern_ = PVDvRegex::FromSchemaPatterns(texts);
    } else {
      // Any name outside these five, such as totalDigits, ends the construction.
      RefuseFacet(kFacetNotTaken);
    }
  }
}

void PVDvListValidator::CheckOwnFacets() const {
  const bool hasMin = facetsDefined_ & kDvMinLength, hasMax = facetsDefined_ & kDvMaxLength;
  if (facetsDefined_ & kDvLength) {
    if (hasMax) RefuseFacet(kLengthWithMaxLength);
    if (hasMin) RefuseFacet(kLengthWithMinLength);
  }
  // With one bound given, the other still has its default, 0 or 2147483647, and the test cannot
  // fail. It catches only a pair such as minLength 5 with maxLength 3.
  if ((hasMin || hasMax) && minLength_ > maxLength_) RefuseFacet(kMinAboveMax);
}

// Needs a base, which the constructor makes sure of before calling.
void PVDvListValidator::CheckEnumerationValues() const {
  for (const PVDvStringRef& text : Texts(enumeration_)) {
    const std::vector<PVDvStringRef> items = Items(text);
    const int count = int(items.size());
    if ((facetsDefined_ & kDvLength) && count != length_) RefuseFacet(kEnumerationNotOfLength);
    // No facet bit is needed here, since the default bounds admit every count.
    if (count < minLength_ || count > maxLength_) RefuseFacet(kEnumerationOutsideLengths);
    // A base list takes the whole text and applies its own facets and item checks to it; an item
    // type has to be given one item at a time.
    if (base_->IsDerivedByList()) {
      base_->Validate(text.CStr());
    } else {
      for (const PVDvStringRef& item : items) base_->Validate(item.CStr());
    }
  }
}

// A restriction may only narrow. Over a base with minLength 2 and maxLength 5, the bounds 3 and 4
// pass, while a minLength of 1 or 6 and a maxLength of 1 or 6 are refused. Looking at the direct
// base is enough when it is of this class, because its bits already include what it inherited.
void PVDvListValidator::CheckAgainstBaseList() const {
  const int baseFacets = base_->GetFacetsDefined();
  const bool hasLength = facetsDefined_ & kDvLength, hasMin = facetsDefined_ & kDvMinLength,
             hasMax = facetsDefined_ & kDvMaxLength;
  if (baseFacets & kDvLength) {
    if (hasMin || hasMax) RefuseFacet(kBaseFixesLength);
    if (hasLength && length_ != base_->GetLength()) RefuseFacet(kLengthDiffersFromBase);
  }
  if (baseFacets & kDvMinLength) {
    if (hasMin && minLength_ < base_->GetMinLength()) RefuseFacet(kMinLengthBelowBase);
    if (hasMax && maxLength_ < base_->GetMinLength()) RefuseFacet(kMaxLengthBelowBaseMin);
    if (hasLength) RefuseFacet(kLengthWithBaseMinLength);
  }
  if (baseFacets & kDvMaxLength) {
    if (hasMin && minLength_ > base_->GetMaxLength()) RefuseFacet(kMinLengthAboveBaseMax);
    if (hasMax && maxLength_ > base_->GetMaxLength()) RefuseFacet(kMaxLengthAboveBase);
    if (hasLength) RefuseFacet(kLengthWithBaseMaxLength);
  }
}

void PVDvListValidator::InheritFromBaseList() {
  const int baseFacets = base_->GetFacetsDefined();
  // Facets the base has and this type lacks. A base with length and enumeration (1 + 16) under a
  // type with its own enumeration (16) leaves 1, so the length is copied and the enumeration stays
  // this type's own.
  const int missing = baseFacets & ~facetsDefined_;
  if (missing & kDvLength) length_ = base_->GetLength();
  if (missing & kDvMinLength) minLength_ = base_->GetMinLength();
  if (missing & kDvMaxLength) maxLength_ = base_->GetMaxLength();
  if (missing & kDvEnumeration) enumeration_ = base_->GetEnumeration();
  if (missing & kDvPattern) {
    pattern_ = base_->GetPattern();
    if (!pattern_.IsEmpty()) {
      // The base hands out only the pattern's text, so it is compiled again here, as a single
      // pattern.
      const PVDvStringRef texts[] = {pattern_};
      compiledPattern_ = PVDvRegex::FromSchemaPatterns(texts);
    }
  }
  // The mask keeps out bits of facets for which nothing was copied above.
  facetsDefined_ |= missing & (kDvLength | kDvMinLength | kDvMaxLength | kDvEnumeration | kDvPattern);
}

void PVDvListValidator::CheckItemCount(const PVDvString& value, int count) const {
  const auto refuse = [&](PVUInt16 bound, int limit) {
    const PVDvString items = pvDvMessage(kItems);
    throw new InvalidDatatypeValueException(pvDvMessage(kListValue)
                                                .Concat(value)
                                                .Concat(pvDvMessage(kHas))
                                                .Concat(PVDvString::FromInt(count))
                                                .Concat(items)
                                                .Concat(pvDvMessage(bound))
                                                .Concat(PVDvString::FromInt(limit))
                                                .Concat(items));
  };
  // Limits are inclusive: with maxLength 3, three items pass and four are refused.
  if ((facetsDefined_ & kDvMaxLength) && count > maxLength_) refuse(kAtMost, maxLength_);
  if ((facetsDefined_ & kDvMinLength) && count < minLength_) refuse(kAtLeast, minLength_);
  if ((facetsDefined_ & kDvLength) && count != length_) refuse(kExactly, length_);
}

bool PVDvListValidator::IsEnumerated(const PVDvString& value) const {
  for (const PVDvStringRef& text : Texts(enumeration_))
    if (SameTokens(text, value)) return true;
  return false;
}

// Starts at the base, so a restriction of a restricted list steps over both lists to the item
// type. Null when the chain ends first.
PVDatatypeValidator* PVDvListValidator::ItemValidator() const {
  PVDatatypeValidator* item = base_;
  while (item && item->IsDerivedByList()) item = item->GetBaseValidator();
  return item;
}

// Success is the return of 0 and failure an exception; one thrown by the item's validator passes
// through unchanged. The second parameter is not used.
int PVDvListValidator::ValidateString(const PVDvString& value, void*) {
  const PVDvString trimmed = value.Trim();
  const std::vector<PVDvStringRef> items = Items(trimmed);
  CheckItemCount(trimmed, int(items.size()));
  // The compiled pattern is null when the facet came without values, and then nothing is matched.
  if ((facetsDefined_ & kDvPattern) && !pattern_.IsEmpty() && compiledPattern_ &&
      !compiledPattern_->Matches(trimmed.View()))
    throw new InvalidDatatypeValueException(
        pvDvMessage(kListValue).Concat(trimmed).Concat(pvDvMessage(kNoPatternMatch)).Concat(pattern_));
  if ((facetsDefined_ & kDvEnumeration) && enumeration_.HasSlots() && !IsEnumerated(trimmed))
    throw new InvalidDatatypeValueException(pvDvMessage(kListValue).Concat(trimmed).Concat(pvDvMessage(kNotEnumerated)));
  // Without an item validator only the list's own facets count.
  if (PVDatatypeValidator* item = ItemValidator())
    for (const PVDvStringRef& text : items) item->Validate(text.CStr());
  return 0;
}
