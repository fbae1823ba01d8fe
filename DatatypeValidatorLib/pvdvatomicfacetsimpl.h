/*
 * Narrows an atomic validator by the facets of one derivation step. SetFacets walks the facet
 * table: FacetFlagFor admits a name, and MergeFacet stores its value beside or in place of the
 * inherited one. Then the weaker of two bounds on the same side is dropped, the remaining facets
 * are checked against each other, and the enumeration is taken last. The validator is changed in
 * place, so one whose SetFacets threw may be half changed and should be discarded, as the registry
 * does with its copy.
 */
#pragma once

// How the atomic validators take the facets of a derivation step, for the
// one file that instantiates them (pvdvatomicinstances.cpp).
#include "DatatypeValidatorLib/pvdatatypeerrors.h"
#include "DatatypeValidatorLib/pvdvatomicvalidator.h"
#include "DatatypeValidatorLib/pvdvmessagetext.h"
#include "DatatypeValidatorLib/regex/pvdvregex.h"
#include "DatatypeValidatorLib/util/pvdvexceptions.h"
#include "DatatypeValidatorLib/util/pvdvfacettable.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr PVUInt16 kLengthWithMinLength = 31077;
constexpr PVUInt16 kLengthWithMaxLength = 31078;
constexpr PVUInt16 kMinLengthAboveMaxLength = 31079;
constexpr PVUInt16 kMaxExclusiveBelowMinInclusive = 31082;
constexpr PVUInt16 kMaxInclusiveBelowMinInclusive = 31083;
constexpr PVUInt16 kMaxExclusiveBelowMinExclusive = 31084;
constexpr PVUInt16 kMaxInclusiveBelowMinExclusive = 31085;

// A length or digit count: a non-negative integer, held in 32 bits (a larger
// one stands for the largest, which no text reaches).
PVUInt32 ReadCount(const PVDvString& text) {
  const PVDvIntegerValue count(text.CStr(), gDvPatternUnsigned, PVDvString(u"positive integer"));
  // The comparison is made in 64 bits before the cast: 4294967296 becomes 4294967295, where a bare
  // cast would wrap it to 0.
  return PVUInt32(std::min<PVInt64>(count.Integer(), std::numeric_limits<PVUInt32>::max()));
}

// The texts fill the message's inserts in the order given; the callers here pass the upper limit
// first.
[[noreturn]] void ThrowInconsistent(PVUInt16 number, const PVDvString& first, const PVDvString& second) {
  throw new DatatypeException(pvDvMessage(number, {first.CStr(), second.CStr()}));
}

// The texts of a facet's list; one empty text for a list that holds none
// (the list's own empty slot).
std::vector<PVDvStringRef> TextsOf(const PVDvStringList& list) {
  std::vector<PVDvStringRef> texts;
  for (int i = 0; i < list.Count(); ++i) texts.push_back(list.Slot(i));
  // SetPattern reads front(), so the result must hold at least one text.
  if (texts.empty()) texts.emplace_back();
  return texts;
}

}  // namespace

template <class Type>
int PVDvAtomicValidator<Type>::FacetFlagFor(const PVDvString& name) const {
  const int* flag = gDvFacetFlags().get(name.CStr());
  // An unknown name is refused even with facet checking off; the switch only lifts the test
  // against the allowed facets.
  if (!flag) throw new UnknownFacetException(name);
  if (!facetChecking_) return *flag;
  // A list takes the list facets, whatever its item type allows.
  const int allowed = byList_ ? kDvListFacets : allowedFacets_;
  if (!(allowed & *flag)) throw new InvalidFacetException(typeName_, name);
  return *flag;
}

template <class Type>
void PVDvAtomicValidator<Type>::SetPattern(const PVDvStringList& list) {
  const std::vector<PVDvStringRef> texts = TextsOf(list);
  // One step adds one regex for its alternatives and leaves those of earlier steps in patterns_.
  // The text is only for this step: the values a and b give "a|b" and replace the text held
  // before.
  patterns_.push_back(PVDvRegex::FromSchemaPatterns(texts));
  PVDvStringRef joined = texts.front();
  for (std::size_t i = 1; i < texts.size(); ++i) joined = joined.Append(u'|').Concat(texts[i]);
  patternText_ = joined;
}

template <class Type>
void PVDvAtomicValidator<Type>::SetFacets(const PVDvFacetTable& facets) {
  // An empty table changes nothing and skips the checks below as well.
  if (!facets.HasEntries()) return;
  // References, so that merging and the dropping of flags act on the validator's own list or item
  // members.
  PVDvLengths& lengths = byList_ ? list_ : item_;
  int& facetSet = byList_ ? listFacets_ : itemFacets_;
  // The type as it stood before this step: the step's enumeration values
  // must be values of it.
  std::unique_ptr<PVDvAtomicValidator> base;
  // Copied before the loop, which overwrites the bounds and lengths. The copy is made only when
  // there is an enumeration to check.
  if (facets.HasFacet(u"enumeration")) base.reset(new PVDvAtomicValidator(*this));
  std::optional<PVDvStringList> enumeration;

  PVDvStringList names = facets.Names();
  while (names.Cursor() < names.Count()) {
    const PVDvStringRef name = names.Next();
    const int flag = FacetFlagFor(name);
    const PVDvStringList values = facets.GetFacetList(name.CStr());
    try {
      // The enumeration is only set aside here, because facets still to come in the loop may
      // tighten the bounds its values must meet.
      if (flag == kDvEnumeration) enumeration = values;
      else MergeFacet(flag, values, lengths);
    } catch (FormatException* failure) {
      delete failure;
      // Replaces the parse error by one that names the facet and its values. Other exceptions,
      // such as a refused facet name, pass through unchanged.
      throw new IllegalFacetValueException(name, values.Join());
    }
    // Set after the merge: MergeFacet asks whether the facet is already active, and a flag set
    // earlier would make it compare with a value that was never stored.
    facetSet |= flag;
  }

  // Comes before the consistency check, which then sees at most one lower and one upper bound.
  ResolveInclusiveExclusive(facetSet);
  CheckFacetConsistency(facetSet, lengths);
  if (enumeration && base && IsFacetActive(kDvEnumeration)) TakeEnumeration(*enumeration, *base);
}

template <class Type>
void PVDvAtomicValidator<Type>::MergeFacet(int flag, const PVDvStringList& values, PVDvLengths& lengths) {
  // A facet the type has already keeps the stricter of its two values.
  const bool present = IsFacetActive(flag);
  const PVDvStringRef text = values.Join();
  const auto narrowCount = [&](PVUInt32& count, bool keepLarger) {
    const PVUInt32 n = ReadCount(text);
    // With an inherited maxLength of 10, a step's 20 leaves 10 and a step's 5 makes it 5. Without
    // an inherited value the step's is taken as it is.
    if (!present || (keepLarger ? n > count : n < count)) count = n;
  };
  const auto narrowBound = [&](Value& bound, bool keepLarger) {
    const Value value = MakeValue(text);
    // The same rule for typed values: a lower bound only rises and an upper bound only falls.
    if (!present || (keepLarger ? value.Greater(bound) : value.Less(bound))) bound.Assign(value);
  };
  switch (flag) {
    case kDvLength: lengths.length = ReadCount(text); break;
    case kDvMinLength: narrowCount(lengths.minLength, true); break;
    case kDvMaxLength: narrowCount(lengths.maxLength, false); break;
    case kDvPattern: SetPattern(values); break;
    case kDvMaxInclusive: narrowBound(maxInclusive_, false); break;
    case kDvMaxExclusive: narrowBound(maxExclusive_, false); break;
    case kDvMinInclusive: narrowBound(minInclusive_, true); break;
    case kDvMinExclusive: narrowBound(minExclusive_, true); break;
    case kDvTotalDigits: narrowCount(totalDigits_, false); break;
    case kDvFractionDigits: narrowCount(fractionDigits_, false); break;
  }
}

template <class Type>
void PVDvAtomicValidator<Type>::ResolveInclusiveExclusive(int& facets) const {
  // Equal lower bounds drop the inclusive one, as the exclusive also shuts out the bound itself: 5
  // and 5 keep minExclusive, while minInclusive 6 beside minExclusive 5 keeps minInclusive.
  if ((facets & kDvMinInclusive) && (facets & kDvMinExclusive))
    facets &= minInclusive_.LessOrEqual(minExclusive_) ? ~kDvMinInclusive : ~kDvMinExclusive;
  // maxInclusive 9 beside maxExclusive 10 keeps maxInclusive; with 10 and 10 maxExclusive is the
  // stricter and stays.
  if ((facets & kDvMaxInclusive) && (facets & kDvMaxExclusive))
    facets &= maxInclusive_.Less(maxExclusive_) ? ~kDvMaxExclusive : ~kDvMaxInclusive;
}

template <class Type>
void PVDvAtomicValidator<Type>::CheckFacetConsistency(int facets, const PVDvLengths& lengths) const {
  const auto has = [facets](int flags) { return (facets & flags) == flags; };
  // The facet set includes what earlier steps set, so a length is also refused beside an inherited
  // minLength or maxLength, whatever the numbers.
  if (has(kDvLength | kDvMinLength)) throw new DatatypeException(pvDvMessage(kLengthWithMinLength));
  if (has(kDvLength | kDvMaxLength)) throw new DatatypeException(pvDvMessage(kLengthWithMaxLength));
  // Equal lengths pass: 5 and 5 admit exactly that length.
  if (has(kDvMinLength | kDvMaxLength) && lengths.minLength > lengths.maxLength)
    ThrowInconsistent(kMinLengthAboveMaxLength, PVDvString::FromInt(lengths.maxLength),
                      PVDvString::FromInt(lengths.minLength));
  if (has(kDvMaxExclusive | kDvMinInclusive) && maxExclusive_.Less(minInclusive_))
    ThrowInconsistent(kMaxExclusiveBelowMinInclusive, maxExclusive_.Text(), minInclusive_.Text());
  if (has(kDvMaxInclusive | kDvMinInclusive) && maxInclusive_.Less(minInclusive_))
    ThrowInconsistent(kMaxInclusiveBelowMinInclusive, maxInclusive_.Text(), minInclusive_.Text());
  if (has(kDvMaxExclusive | kDvMinExclusive) && maxExclusive_.Less(minExclusive_))
    ThrowInconsistent(kMaxExclusiveBelowMinExclusive, maxExclusive_.Text(), minExclusive_.Text());
  if (has(kDvMaxInclusive | kDvMinExclusive) && maxInclusive_.Less(minExclusive_))
    ThrowInconsistent(kMaxInclusiveBelowMinExclusive, maxInclusive_.Text(), minExclusive_.Text());
}

template <class Type>
void PVDvAtomicValidator<Type>::TakeEnumeration(const PVDvStringList& list, PVDvAtomicValidator& base) {
  const std::vector<PVDvStringRef> texts = TextsOf(list);
  // Filled apart from enumeration_, so a refused value leaves the inherited enumeration in place.
  PVDvArray<Value> values(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const PVDvStringRef& text = texts[i];
    try {
      const Value value = MakeValue(text);
      // The base knows the type before this step and CheckBounds the bounds after it: with
      // maxInclusive lowered from 100 to 10, a value of 50 suits the base and is left to
      // CheckBounds.
      base.CheckItem(text.CStr());
      CheckBounds(value);
      values[i].Assign(value);
    } catch (xercesc::XMLException* failure) {
      const bool rejected = dynamic_cast<DatatypeException*>(failure) || dynamic_cast<FormatException*>(failure);
      // Only these two kinds mean that the value was refused. Anything else is rethrown as the
      // same pointer, so it must not be deleted before this line.
      if (!rejected) throw;
      delete failure;
      throw new InvalidDatatypeFacetException(PVDvString(GetErrorMessage(InvalidEnumValue, text.CStr())));
    }
  }
  // The step's values replace the inherited ones, each of which they are.
  enumeration_ = std::move(values);
  enumerationCount_ = int(texts.size());
}
