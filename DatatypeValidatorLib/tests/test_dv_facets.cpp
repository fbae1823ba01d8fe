/*
 * Sets facets on the atomic validators and checks which are taken, how they combine with inherited
 * ones and which values then pass. Apply turns a list of names and values into a facet table and
 * hands it to SetFacets; Derive does so on a clone of the base, so that a chain of calls builds a
 * chain of restrictions. Refusals are checked by exception type, and often by message too. Thrown
 * hands back the caught exception in an owning pointer, which is empty when the expected one did
 * not come.
 */
#include "DatatypeValidatorLib/pvdatatypeerrors.h"
#include "DatatypeValidatorLib/pvdvatomicvalidator.h"
#include "DatatypeValidatorLib/util/pvdvexceptions.h"
#include "DatatypeValidatorLib/util/pvdvfacettable.h"

#include "base/core/pvmessages.h"
#include "dv_test_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

using Facets = std::vector<std::pair<const char16_t*, std::vector<const char16_t*>>>;

// Facets are an ordered list of pairs, not a map, because the order of setting them decides which
// bad facet is reported. The table is gone on return, while the tests go on using the validator.
void Apply(PVDatatypeValidator& validator, const Facets& facets) {
  PVDvFacetTable table;
  for (const auto& [name, values] : facets) {
    auto* list = new PVDvStringList;
    for (const char16_t* value : values) list->AddUnique(PVDvString(value));
    table.SetFacetList(name, list);
  }
  validator.SetFacets(table);
}

// A type derived from the base by one step of facets, as the registry derives it.
template <class V>
std::unique_ptr<V> Derive(const V& base, const Facets& facets) {
  // The clone is owned before the facets are applied, so it is freed when Apply throws, as many
  // tests make it do. The cast relies on Clone giving an object of the same class as the base.
  std::unique_ptr<V> derived(static_cast<V*>(base.Clone()));
  derived->SetName(u"derived");
  Apply(*derived, facets);
  return derived;
}

// Only a refused value counts as false; any other exception leaves this function and fails the
// test. The handler deletes the exception because it is thrown as a pointer.
bool Accepts(PVDatatypeValidator& validator, const char16_t* value) {
  try {
    validator.Validate(value);
    return true;
  } catch (InvalidDatatypeValueException* failure) {
    delete failure;
    return false;
  }
}

std::u16string Coded(int code, const PVWChar* text) { return PVDatatypeValidator::GetErrorMessage(code, text); }

TEST(DvSetFacets, AnEmptyTableChangesNothing) {
  PVDvIntegerValidator v;
  Apply(v, {});
  EXPECT_EQ(v.GetFacetsDefined(), 0);
  EXPECT_EQ(v.GetListFacets(), 0);
}

// A derived bound looser than the inherited one is not an error, but the inherited one stays: 100
// over 50 leaves 50, and -50 under -5 leaves -5.
TEST(DvSetFacets, InheritedBoundsOnlyNarrow) {
  PVDvIntegerValidator integer;
  const auto base = Derive(integer, {{u"maxInclusive", {u"50"}}, {u"minInclusive", {u"-5"}}});
  const auto wider = Derive(*base, {{u"maxInclusive", {u"100"}}, {u"minInclusive", {u"-50"}}});
  EXPECT_EQ(Text(wider->MaxInclusive().Text()), u"50");
  EXPECT_EQ(Text(wider->MinInclusive().Text()), u"-5");
  EXPECT_TRUE(wider->IsFacetActive(kDvMaxInclusive));
  EXPECT_FALSE(Accepts(*wider, u"51"));
  const auto narrower = Derive(*base, {{u"maxInclusive", {u"7"}}});
  EXPECT_FALSE(Accepts(*narrower, u"8"));
  // Bounds compare values, not text, so +007 equals the limit of 7 and passes.
  EXPECT_TRUE(Accepts(*narrower, u"+007"));
}

// At the same number the exclusive bound is stricter and the inclusive one is switched off. At
// different numbers the tighter wins: at most 9 beats below 20.
TEST(DvSetFacets, OfAnInclusiveAndAnExclusiveBoundTheStricterStays) {
  PVDvIntegerValidator integer;
  const auto low = Derive(integer, {{u"minInclusive", {u"5"}}, {u"minExclusive", {u"5"}}});
  EXPECT_FALSE(low->IsFacetActive(kDvMinInclusive));
  EXPECT_TRUE(low->IsFacetActive(kDvMinExclusive));
  EXPECT_FALSE(Accepts(*low, u"5"));
  const auto high = Derive(integer, {{u"maxInclusive", {u"10"}}, {u"maxExclusive", {u"10"}}});
  EXPECT_FALSE(high->IsFacetActive(kDvMaxInclusive));
  EXPECT_TRUE(high->IsFacetActive(kDvMaxExclusive));
  const auto loose = Derive(integer, {{u"maxInclusive", {u"9"}}, {u"maxExclusive", {u"20"}}});
  EXPECT_TRUE(loose->IsFacetActive(kDvMaxInclusive));
  EXPECT_FALSE(loose->IsFacetActive(kDvMaxExclusive));
  // No value lies strictly between 10 and 10, yet equal exclusive bounds are accepted; only a
  // maximum below the minimum is a contradiction.
  EXPECT_NO_THROW(Derive(integer, {{u"minExclusive", {u"10"}}, {u"maxExclusive", {u"10"}}}));
}

// These are string validators, so the bounds c and d are ordered as text. Each case gets a new
// validator, since a refused call can leave facets behind.
TEST(DvSetFacets, ContradictionsAreRefused) {
  struct Case {
    Facets facets;
    std::u16string message;
  } cases[] = {
      {{{u"length", {u"3"}}, {u"minLength", {u"1"}}}, Message(31077)},
      {{{u"length", {u"3"}}, {u"maxLength", {u"5"}}}, Message(31078)},
      {{{u"minLength", {u"5"}}, {u"maxLength", {u"3"}}}, u"The maxLength 3 is smaller than the minLength 5."},
      {{{u"maxExclusive", {u"c"}}, {u"minInclusive", {u"d"}}}, u"The maxExclusive value c is below the minInclusive value d."},
      {{{u"maxInclusive", {u"c"}}, {u"minInclusive", {u"d"}}}, u"The maxInclusive value c is below the minInclusive value d."},
      {{{u"maxExclusive", {u"c"}}, {u"minExclusive", {u"d"}}}, u"The maxExclusive value c is below the minExclusive value d."},
      {{{u"maxInclusive", {u"c"}}, {u"minExclusive", {u"d"}}}, u"The maxInclusive value c is below the minExclusive value d."},
  };
  for (const Case& c : cases) {
    PVDvStringValidator v;
    const auto failure = Thrown<DatatypeException>([&] { Apply(v, c.facets); });
    ASSERT_TRUE(failure);
    EXPECT_EQ(Text(failure->GetMessage()), c.message);
  }
  // SetFacets is not all or nothing: both lengths are still there after it throws, so a validator
  // whose call failed cannot be taken as unchanged.
  PVDvStringValidator both;
  delete Thrown<DatatypeException>([&] { Apply(both, {{u"length", {u"3"}}, {u"minLength", {u"1"}}}); }).release();
  EXPECT_EQ(both.ItemLengths().length, 3u);  // stored before the check
  EXPECT_EQ(both.ItemLengths().minLength, 1u);
}

// Two refusals are told apart: InvalidFacetException for a facet that exists but does not suit the
// type, such as length on a float, and UnknownFacetException for a name that is not recognised,
// which here includes whiteSpace.
TEST(DvSetFacets, NamesTheTypeDoesNotTake) {
  PVDvFloatValidator floating;
  const auto notAllowed = Thrown<InvalidFacetException>([&] { Apply(floating, {{u"length", {u"1"}}}); });
  ASSERT_TRUE(notAllowed);
  EXPECT_EQ(Text(notAllowed->GetTypeName()), u"float");
  EXPECT_EQ(Text(notAllowed->GetFacetName()), u"length");
  const auto unknown = Thrown<UnknownFacetException>([&] { Apply(floating, {{u"whiteSpace", {u"collapse"}}}); });
  ASSERT_TRUE(unknown);
  EXPECT_EQ(Text(unknown->GetMessage()), u"whiteSpace");
  PVDvHexBinaryValidator hex;
  EXPECT_TRUE(Thrown<InvalidFacetException>([&] { Apply(hex, {{u"maxInclusive", {u"1"}}}); }));
  PVDvDecimalValidator decimal;
  EXPECT_TRUE(Thrown<InvalidFacetException>([&] { Apply(decimal, {{u"minLength", {u"1"}}}); }));
  EXPECT_NO_THROW(Apply(decimal, {{u"totalDigits", {u"4"}}, {u"fractionDigits", {u"2"}}}));
}

// Both orders are tried with the same two bad facets, so the result must follow the order of
// setting and not a fixed order of checks.
TEST(DvSetFacets, TheFirstBadFacetSetIsReported) {
  PVDvStringValidator v;
  EXPECT_TRUE(Thrown<UnknownFacetException>([&] { Apply(v, {{u"bogus", {u"1"}}, {u"totalDigits", {u"1"}}}); }));
  PVDvStringValidator w;
  EXPECT_TRUE(Thrown<InvalidFacetException>([&] { Apply(w, {{u"totalDigits", {u"1"}}, {u"bogus", {u"1"}}}); }));
}

// The exception carries the facet's name and its value exactly as given, so that a message can
// quote both.
TEST(DvSetFacets, ValuesOfTheWrongForm) {
  struct Case {
    const char16_t* facet;
    const char16_t* value;
  } cases[] = {{u"maxInclusive", u"ten"}, {u"fractionDigits", u"-1"}, {u"totalDigits", u"1.5"}, {u"minExclusive", u",5"}};
  for (const Case& c : cases) {
    PVDvIntegerValidator v;
    const auto failure = Thrown<IllegalFacetValueException>([&] { Apply(v, {{c.facet, {c.value}}}); });
    ASSERT_TRUE(failure);
    EXPECT_EQ(Text(failure->GetFacetName()), c.facet);
    EXPECT_EQ(Text(failure->GetValue()), c.value);
  }
}

TEST(DvSetFacets, AListTypeTakesItsLengthsAndEnumeration) {
  PVDvIdrefValidator idref;
  std::unique_ptr<PVDvIdrefValidator> list(static_cast<PVDvIdrefValidator*>(idref.Clone()));
  // This has to come before Apply: it sends the lengths to the list, where they count items and
  // not characters. With limits of 2 and 3, one item is too few and four are too many.
  list->SetDerivedByList(true);
  Apply(*list, {{u"minLength", {u"2"}}, {u"maxLength", {u"3"}}});
  EXPECT_EQ(list->ListLengths().minLength, 2u);
  EXPECT_EQ(list->ItemLengths().minLength, 0u);
  EXPECT_EQ(list->GetListFacets(), kDvMinLength | kDvMaxLength);
  EXPECT_EQ(list->GetFacetsDefined(), 0);
  EXPECT_TRUE(Thrown<InvalidFacetException>([&] { Apply(*list, {{u"pattern", {u"a"}}}); }));
  EXPECT_FALSE(Accepts(*list, u"a"));
  EXPECT_TRUE(Accepts(*list, u"a b"));
  EXPECT_FALSE(Accepts(*list, u"a b c d"));
  EXPECT_TRUE(list->IsDerivedByList());  // the item check puts the flag back
}

// With checking off, a facet that a string normally refuses is stored and marked active.
TEST(DvSetFacets, FacetCheckingOffTakesAnyKnownFacet) {
  PVDvStringValidator v;
  v.SetFacetChecking(false);
  Apply(v, {{u"totalDigits", {u"3"}}});
  EXPECT_EQ(v.TotalDigits(), 3u);
  EXPECT_TRUE(v.IsFacetActive(kDvTotalDigits));
}

TEST(DvSetFacets, EnumerationValuesMustBeValuesOfTheBase) {
  PVDvIntegerValidator integer;
  const auto bounded = Derive(integer, {{u"maxInclusive", {u"10"}}});
  // The value 3 is within the limit of 10, so the message has to name 11, the one that fails.
  const auto outside = Thrown<InvalidDatatypeFacetException>([&] { Derive(*bounded, {{u"enumeration", {u"3", u"11"}}}); });
  ASSERT_TRUE(outside);
  EXPECT_EQ(Text(outside->GetMessage()), Coded(InvalidEnumValue, u"11"));

  PVDvStringValidator string;
  // A derived enumeration may only pick from the base's values: c is refused, while b alone is a
  // proper restriction.
  const auto ab = Derive(string, {{u"enumeration", {u"a", u"b"}}});
  EXPECT_TRUE(Thrown<InvalidDatatypeFacetException>([&] { Derive(*ab, {{u"enumeration", {u"c"}}}); }));
  const auto onlyB = Derive(*ab, {{u"enumeration", {u"b"}}});
  EXPECT_EQ(onlyB->EnumerationCount(), 1);
  EXPECT_TRUE(Accepts(*onlyB, u"b"));
  EXPECT_FALSE(Accepts(*onlyB, u"a"));  // the restriction replaces the inherited values

  // Enumeration values are held to the base's pattern as well, and below to its basic form: 1.5 is
  // no integer.
  const auto patterned = Derive(string, {{u"pattern", {u"[a-z]"}}});
  EXPECT_TRUE(Thrown<InvalidDatatypeFacetException>([&] { Derive(*patterned, {{u"enumeration", {u"7"}}}); }));
  const auto decimal = Thrown<InvalidDatatypeFacetException>([&] { Derive(integer, {{u"enumeration", {u"1.5"}}}); });
  EXPECT_TRUE(decimal);
}

TEST(DvSetFacets, AnEnumerationOfTheEmptyTextAcceptsIt) {
  PVDvStringValidator string;
  const auto empty = Derive(string, {{u"enumeration", {u""}}});
  EXPECT_TRUE(Accepts(*empty, u""));
  EXPECT_FALSE(Accepts(*empty, u"a"));
}

// The values are listed in the order given, joined by commas without spaces.
TEST(DvSetFacets, TheEnumerationMessageListsTheValues) {
  PVDvStringValidator string;
  const auto colours = Derive(string, {{u"enumeration", {u"red", u"green"}}});
  const auto failure = Thrown<InvalidDatatypeValueException>([&] { colours->Validate(u"blue"); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(Text(failure->GetMessage()), u"The value 'blue' is not one of the allowed values (red,green).");
}

// Patterns of different steps must all match, while patterns within one step are alternatives. So
// abcd fails on the derived length of three and 12 fails on the inherited letters.
TEST(DvSetFacets, EveryStepsPatternMustMatch) {
  PVDvStringValidator string;
  const auto letters = Derive(string, {{u"pattern", {u"[a-z]+"}}});
  const auto short_ = Derive(*letters, {{u"pattern", {u".{1,3}"}}});
  EXPECT_EQ(short_->PatternStepCount(), 2u);
  EXPECT_TRUE(Accepts(*short_, u"abc"));
  EXPECT_FALSE(Accepts(*short_, u"abcd"));  // the derived pattern
  EXPECT_FALSE(Accepts(*short_, u"12"));    // the base's pattern still holds
  const auto failure = Thrown<InvalidDatatypeValueException>([&] { short_->Validate(u"12"); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(Text(failure->GetMessage()), u"The value '12' does not match the pattern '.{1,3}'.");

  // One of the alternatives has to cover the whole value: 42ab fails although each half would
  // match one of them.
  const auto either = Derive(string, {{u"pattern", {u"[0-9]+", u"[a-z]+"}}});
  EXPECT_TRUE(Accepts(*either, u"42"));
  EXPECT_TRUE(Accepts(*either, u"ab"));
  EXPECT_FALSE(Accepts(*either, u"42ab"));

  const auto empty = Derive(string, {{u"pattern", {u""}}});
  EXPECT_TRUE(Accepts(*empty, u""));
  EXPECT_FALSE(Accepts(*empty, u"a"));

  // A malformed pattern is refused when it is set, not when a value is first checked.
  EXPECT_TRUE(Thrown<InvalidDatatypeFacetException>([&] { Derive(string, {{u"pattern", {u"[a-"}}}); }));
}

// Leading zeros and trailing zeros of the fraction do not count: 0012 has two digits, and 1.50 has
// two with one in the fraction. 1.25 has three, and 0.01 needs two in the fraction.
TEST(DvSetFacets, DigitFacetsCountTheValuesDigits) {
  PVDvDecimalValidator decimal;
  const auto two = Derive(decimal, {{u"totalDigits", {u"2"}}, {u"fractionDigits", {u"1"}}});
  for (const char16_t* value : {u"0012", u"1.50", u"-1.5", u"0.1"}) EXPECT_TRUE(Accepts(*two, value));
  for (const char16_t* value : {u"123", u"1.25", u"0.01"}) EXPECT_FALSE(Accepts(*two, value));
  // As with bounds, a looser digit limit leaves the inherited one in place.
  const auto wider = Derive(*two, {{u"totalDigits", {u"5"}}});
  EXPECT_EQ(wider->TotalDigits(), 2u);
}

TEST(DvSetFacets, DecimalBoundsAreExact) {
  PVDvDecimalValidator decimal;
  const auto tenth = Derive(decimal, {{u"maxInclusive", {u"0.1"}}});
  EXPECT_TRUE(Accepts(*tenth, u"0.10000000000000000000"));
  // The excess is in the twentieth decimal place, too small for a double to tell from 0.1, so the
  // comparison has to work on the decimal digits.
  EXPECT_FALSE(Accepts(*tenth, u"0.10000000000000000001"));
  const auto failure = Thrown<InvalidDatatypeValueException>([&] { tenth->Validate(u"0.2"); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(Text(failure->GetMessage()), Coded(OutOfBounds, u"0.2"));
}

TEST(DvSetFacets, HugeLengthsStayHuge) {
  PVDvStringValidator string;
  const auto v = Derive(string, {{u"maxLength", {u"4294967296"}}});
  // The limit given is 2 to the power 32, one more than 32 bits hold, and is cut to the largest
  // value that fits. A limit of 0 would refuse abc.
  EXPECT_EQ(v->ItemLengths().maxLength, 4294967295u);  // not wrapped to 0
  EXPECT_TRUE(Accepts(*v, u"abc"));
}

}  // namespace
