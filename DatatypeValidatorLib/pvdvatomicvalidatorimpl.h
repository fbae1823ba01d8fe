#pragma once

// The making, copying and value checks of the atomic validators, for the one
// file that instantiates them (pvdvatomicinstances.cpp).
#include "DatatypeValidatorLib/pvdvatomicvalidator.h"

#include "DatatypeValidatorLib/pvdatatypeerrors.h"
#include "DatatypeValidatorLib/pvdvmessagetext.h"
#include "DatatypeValidatorLib/regex/pvdvregex.h"
#include "DatatypeValidatorLib/util/pvdvexceptions.h"
#include "DatatypeValidatorLib/util/pvdvtokenizer.h"

#include <limits>

namespace {

constexpr PVUInt16 kNotOfTheLexicalForm = 31086;
constexpr PVUInt16 kNotAnEnumerationValue = 31087;

// Restores the derived-by-list flag however the item check ends.
class ListFlagOff {
public:
  explicit ListFlagOff(bool& flag) : flag_(flag), saved_(flag) { flag_ = false; }
  ~ListFlagOff() { flag_ = saved_; }
  ListFlagOff(const ListFlagOff&) = delete;
  ListFlagOff& operator=(const ListFlagOff&) = delete;

private:
  bool& flag_;
  bool saved_;
};

}  // namespace

template <class Type>
PVDvAtomicValidator<Type>::PVDvAtomicValidator()
    : typeName_(Type::kName),
      enumeration_(1),
      maxExclusive_(nullptr, Type::Pattern(), PVDvString(Type::kLabel)),
      minExclusive_(nullptr, Type::Pattern(), PVDvString(Type::kLabel)),
      maxInclusive_(nullptr, Type::Pattern(), PVDvString(Type::kLabel)),
      minInclusive_(nullptr, Type::Pattern(), PVDvString(Type::kLabel)) {
  pvDvFillFacetFlags();
}

template <class Type>
PVDvAtomicValidator<Type>::PVDvAtomicValidator(const PVDvAtomicValidator& other)
    : PVDatatypeValidator(other),
      allowedFacets_(other.allowedFacets_),
      itemFacets_(other.itemFacets_),
      listFacets_(other.listFacets_),
      typeName_(other.typeName_),
      patternText_(other.patternText_),
      enumeration_(other.enumeration_.Size()),
      enumerationCount_(other.enumerationCount_),
      patterns_(other.patterns_),
      byList_(other.byList_),
      item_(other.item_),
      list_(other.list_),
      maxExclusive_(nullptr, Type::Pattern(), PVDvString(Type::kLabel)),
      minExclusive_(nullptr, Type::Pattern(), PVDvString(Type::kLabel)),
      maxInclusive_(nullptr, Type::Pattern(), PVDvString(Type::kLabel)),
      minInclusive_(nullptr, Type::Pattern(), PVDvString(Type::kLabel)),
      totalDigits_(other.totalDigits_),
      fractionDigits_(other.fractionDigits_) {
  maxExclusive_.Assign(other.maxExclusive_);
  minExclusive_.Assign(other.minExclusive_);
  maxInclusive_.Assign(other.maxInclusive_);
  minInclusive_.Assign(other.minInclusive_);
  for (std::size_t i = 0; i < enumeration_.Size(); ++i) enumeration_[i].Assign(other.enumeration_[i]);
}

template <class Type>
PVDvAtomicValidator<Type>::~PVDvAtomicValidator() = default;

template <class Type>
typename PVDvAtomicValidator<Type>::Value PVDvAtomicValidator<Type>::MakeValue(const PVDvString& text) {
  static const PVDvStringRef label(Type::kLabel);
  return Value(text, Type::Pattern(), label);
}

template <class Type>
void PVDvAtomicValidator<Type>::ThrowValueError(int code, const PVWChar* text, const PVWChar* text2) {
  throw new InvalidDatatypeValueException(PVDvString(GetErrorMessage(code, text, text2)));
}

template <class Type>
void PVDvAtomicValidator<Type>::CheckBounds(const Value& value) const {
  const bool aboveUpper = IsFacetActive(kDvMaxInclusive)   ? !value.LessOrEqual(maxInclusive_)
                          : IsFacetActive(kDvMaxExclusive) ? !value.Less(maxExclusive_)
                                                           : false;
  const bool belowLower = IsFacetActive(kDvMinInclusive)   ? !value.GreaterOrEqual(minInclusive_)
                          : IsFacetActive(kDvMinExclusive) ? !value.Greater(minExclusive_)
                                                           : false;
  if (aboveUpper || belowLower) ThrowValueError(OutOfBounds, value.Text().CStr());
}

template <class Type>
void PVDvAtomicValidator<Type>::CheckItem(const PVWChar* text) {
  const ListFlagOff itemFacets(byList_);
  const PVDvStringRef item(text);
  const Value value = [&] {
    try {
      if (!Type::kTakesEmptyText && item.IsEmpty()) throw new FormatException(item, PVDvString(Type::kLabel));
      return MakeValue(item);
    } catch (FormatException* failure) {
      delete failure;
      throw new InvalidDatatypeValueException(pvDvMessage(kNotOfTheLexicalForm, {item.CStr()}));
    }
  }();
  if constexpr (Type::kLengthFacetsApply) {
    const PVUInt32 length = Type::LengthOf(item.View());
    if (IsFacetActive(kDvLength) && length != item_.length) ThrowValueError(LengthNotEqual, text);
    if (IsFacetActive(kDvMinLength) && length < item_.minLength) ThrowValueError(MinLengthExceeded, text);
    if (IsFacetActive(kDvMaxLength) && length > item_.maxLength) ThrowValueError(MaxLengthExceeded, text);
  }
  if (IsFacetActive(kDvEnumeration)) {
    bool found = false;
    for (int i = 0; i < enumerationCount_ && !found; ++i) found = EnumerationValue(i).Equal(value);
    if (!found) {
      PVDvStringRef message = pvDvMessage(kNotAnEnumerationValue, {item.CStr()});
      for (int i = 0; i < enumerationCount_; ++i)
        message = message.Concat(EnumerationValue(i).Text()).Concat(PVDvString(i + 1 < enumerationCount_ ? u"," : u")."));
      throw new InvalidDatatypeValueException(message);
    }
  }
  CheckBounds(value);
  constexpr PVUInt32 kNeverFits = std::numeric_limits<PVUInt32>::max();
  const PVUInt32 total = Type::kCountsDigits ? PVUInt32(value.TotalDigits()) : kNeverFits;
  const PVUInt32 fraction = Type::kCountsDigits ? PVUInt32(value.FractionDigits()) : kNeverFits;
  if (IsFacetActive(kDvTotalDigits) && total > totalDigits_) ThrowValueError(totalDigitsExceeded, text);
  if (IsFacetActive(kDvFractionDigits) && fraction > fractionDigits_) ThrowValueError(fractionDigitsExceeded, text);
  if (IsFacetActive(kDvPattern)) {
    if (patterns_.empty()) ThrowValueError(DoesNotMatchPattern, text, patternText_.CStr());
    for (const auto& pattern : patterns_)
      if (!pattern->Matches(item.View())) ThrowValueError(DoesNotMatchPattern, text, patternText_.CStr());
  }
}

template <class Type>
void PVDvAtomicValidator<Type>::CheckLexicalRules(const PVWChar* text) const {
  CheckTypeCode(text);
  if constexpr (Type::kOwnRule != kDvNoTypeCode) CheckLexicalRule(Type::kOwnRule, text);
}

template <class Type>
void PVDvAtomicValidator<Type>::Validate(const PVWChar* text) {
  if (!byList_) {
    CheckItem(text);
    CheckLexicalRules(text);
    return;
  }
  PVDvStringTokenizer tokens{PVDvString(text)};
  PVUInt32 count = 0;
  while (tokens.Position() >= 0) {
    const PVDvStringRef token = tokens.NextToken();
    CheckItem(token.CStr());
    CheckLexicalRules(token.CStr());
    ++count;
  }
  if ((listFacets_ & kDvLength) && count != list_.length) ThrowValueError(ListLengthNotEqual, nullptr);
  if ((listFacets_ & kDvMinLength) && count < list_.minLength) ThrowValueError(MinListLengthExceeded, nullptr);
  if ((listFacets_ & kDvMaxLength) && count > list_.maxLength) ThrowValueError(MaxListLengthExceeded, nullptr);
}
