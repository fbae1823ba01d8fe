/*
 * Tests how date, time and duration validators take their facets and then judge values. The first
 * tests build validators from tables of cases, checking that the bounds of one step agree with
 * each other and stay within those of the base. The later ones cover inheritance, unusable facets,
 * and values on or near a limit. FacetFailure and Builds do the construction and catch the
 * exception; failures are recognised by their message texts, and a message of 0 stands for a case
 * that must succeed.
 */
#include "DatatypeValidatorLib/pvdvfacetflags.h"
#include "dv_datetime_support.h"

#include <gtest/gtest.h>

namespace {

std::u16string FacetFailure(DvKind kind, PVDatatypeValidator* base, const DvFacets& facets) {
  const auto table = DvTable(facets);
  // The validator is built only for the exception it throws. The table is declared outside the
  // lambda and so is alive for the whole call.
  return DvFailure<InvalidDatatypeFacetException>([&] { DvMake(kind, base, table.get()); });
}

// Only a facet exception counts as a refusal; an exception of an unrelated type passes on to the
// test.
bool Builds(DvKind kind, PVDatatypeValidator* base, const DvFacets& facets) {
  const auto table = DvTable(facets);
  try {
    DvMake(kind, base, table.get());
    return true;
  } catch (InvalidDatatypeFacetException* failure) {
    delete failure;
    return false;
  }
}

struct StepCase {
  DvFacets facets;
  PVUInt16 message;  // 0: the facets agree
};

TEST(DvDateTimeFacets, OneStepsBoundsAgree) {
  // An inclusive and an exclusive bound on the same side are refused together, whatever their
  // dates. Equal bounds agree when both are inclusive or both exclusive, but a mixed pair needs
  // the lower date to be earlier: 2000-12-31 with 2001-01-01 passes. The row with "Z" fails
  // because a zoned and an unzoned form of the same date have no definite order.
  const StepCase cases[] = {
      {{{u"maxInclusive", {u"2001-01-01"}}, {u"maxExclusive", {u"2002-01-01"}}}, 32012},
      {{{u"minInclusive", {u"2001-01-01"}}, {u"minExclusive", {u"2000-01-01"}}}, 32013},
      {{{u"minInclusive", {u"2001-01-01"}}, {u"maxInclusive", {u"2001-01-01"}}}, 0},
      {{{u"minInclusive", {u"2001-01-02"}}, {u"maxInclusive", {u"2001-01-01"}}}, 32015},
      {{{u"minInclusive", {u"2001-01-01Z"}}, {u"maxInclusive", {u"2001-01-01"}}}, 32015},
      {{{u"minExclusive", {u"2001-01-01"}}, {u"maxExclusive", {u"2001-01-01"}}}, 0},
      {{{u"minExclusive", {u"2001-01-02"}}, {u"maxExclusive", {u"2001-01-01"}}}, 32017},
      {{{u"minExclusive", {u"2001-01-01"}}, {u"maxInclusive", {u"2001-01-01"}}}, 32015},
      {{{u"minInclusive", {u"2001-01-01"}}, {u"maxExclusive", {u"2001-01-01"}}}, 32017},
      {{{u"minInclusive", {u"2000-12-31"}}, {u"maxExclusive", {u"2001-01-01"}}}, 0},
  };
  for (const StepCase& c : cases) {
    if (c.message == 0) {
      EXPECT_TRUE(Builds(DvKind::Date, nullptr, c.facets));
    } else {
      // The full message also carries the dates, so the table rows look only for the part that
      // tells the cases apart.
      EXPECT_PRED2(DvContains, FacetFailure(DvKind::Date, nullptr, c.facets), Message(c.message));
    }
  }
  // Checks one message in full. The dates appear in the validator's own form, without leading
  // zeros and with a time of zero: 2001-01-02 becomes 2001-1-2T0:0:0.0.
  EXPECT_EQ(FacetFailure(DvKind::Date, nullptr, {{u"minInclusive", {u"2001-01-02"}}, {u"maxInclusive", {u"2001-01-01"}}}),
            Message(32014) + u"2001-1-2T0:0:0.0 " + Message(32015) + u"2001-1-1T0:0:0.0 '. ");
}

struct BaseCase {
  DvFacets base;
  DvFacets step;
  PVUInt16 message;  // 0: the step stays within its base
};

TEST(DvDateTimeFacets, AStepStaysWithinItsBase) {
  // The "fixed" facet holds a mask of facet flags as text, and 32 is maxInclusive. The rows below
  // also write it in hexadecimal and octal: 0x40 is 64 for maxExclusive, 0400 is 256 for
  // minExclusive, and 128 is minInclusive.
  const char16_t* fixedMaxInclusive = u"32";
  // A fixed bound may be repeated but not changed, not even to a narrower one: 2001-05-01 under a
  // fixed 2001-06-01 is refused, and accepted when the bound is not fixed. On the same date, a
  // maxExclusive of the base allows another maxExclusive but not a maxInclusive, which would let
  // in the excluded day.
  const BaseCase cases[] = {
      {{{u"maxInclusive", {u"2001-06-01"}}, {u"fixed", {fixedMaxInclusive}}}, {{u"maxInclusive", {u"2001-06-01"}}}, 0},
      {{{u"maxInclusive", {u"2001-06-01"}}, {u"fixed", {fixedMaxInclusive}}}, {{u"maxInclusive", {u"2001-05-01"}}}, 32019},
      {{{u"maxInclusive", {u"2001-06-01"}}}, {{u"maxInclusive", {u"2001-05-01"}}}, 0},
      {{{u"maxInclusive", {u"2001-06-01"}}}, {{u"maxInclusive", {u"2001-07-01"}}}, 32021},
      {{{u"maxExclusive", {u"2001-06-01"}}}, {{u"maxInclusive", {u"2001-06-01"}}}, 32022},
      {{{u"minInclusive", {u"2001-06-01"}}}, {{u"maxInclusive", {u"2001-05-01"}}}, 32023},
      {{{u"minExclusive", {u"2001-06-01"}}}, {{u"maxInclusive", {u"2001-06-01"}}}, 32024},
      {{{u"maxExclusive", {u"2001-06-01"}}, {u"fixed", {u"0x40"}}}, {{u"maxExclusive", {u"2001-05-01"}}}, 32026},
      {{{u"maxExclusive", {u"2001-06-01"}}}, {{u"maxExclusive", {u"2001-06-01"}}}, 0},
      {{{u"maxExclusive", {u"2001-06-01"}}}, {{u"maxExclusive", {u"2001-06-02"}}}, 32022},
      {{{u"maxInclusive", {u"2001-06-01"}}}, {{u"maxExclusive", {u"2001-06-02"}}}, 32021},
      {{{u"minExclusive", {u"2001-06-01"}}}, {{u"maxExclusive", {u"2001-06-01"}}}, 32024},
      {{{u"minInclusive", {u"2001-06-01"}}}, {{u"maxExclusive", {u"2001-06-01"}}}, 32027},
      {{{u"minExclusive", {u"2001-06-01"}}, {u"fixed", {u"0400"}}}, {{u"minExclusive", {u"2001-07-01"}}}, 32028},
      {{{u"minExclusive", {u"2001-06-01"}}}, {{u"minExclusive", {u"2001-05-01"}}}, 32023},
      {{{u"maxInclusive", {u"2001-06-01"}}}, {{u"minExclusive", {u"2001-07-01"}}}, 32021},
      {{{u"minInclusive", {u"2001-06-01"}}}, {{u"minExclusive", {u"2001-05-01"}}}, 32023},
      {{{u"maxExclusive", {u"2001-06-01"}}}, {{u"minExclusive", {u"2001-06-01"}}}, 32022},
      {{{u"minInclusive", {u"2001-06-01"}}, {u"fixed", {u"128"}}}, {{u"minInclusive", {u"2001-06-01"}}}, 0},
      {{{u"minInclusive", {u"2001-06-01"}}, {u"fixed", {u"128"}}}, {{u"minInclusive", {u"2001-07-01"}}}, 32029},
      {{{u"minInclusive", {u"2001-06-01"}}}, {{u"minInclusive", {u"2001-05-01"}}}, 32023},
      {{{u"maxInclusive", {u"2001-06-01"}}}, {{u"minInclusive", {u"2001-06-02"}}}, 32021},
      {{{u"minExclusive", {u"2001-06-01"}}}, {{u"minInclusive", {u"2001-06-01"}}}, 32024},
      {{{u"maxExclusive", {u"2001-06-01"}}}, {{u"minInclusive", {u"2001-06-01"}}}, 32022},
      // A fixed bound is fixed for the types derived further on as well.
      {{{u"minInclusive", {u"2001-06-01"}}, {u"fixed", {u"128"}}}, {{u"maxInclusive", {u"2002-01-01"}}}, 0},
  };
  for (const BaseCase& c : cases) {
    // The rows share the same assertions, so the trace adds the expected message number to a
    // failure.
    SCOPED_TRACE(c.message);
    // The base is held in a variable because it has to be alive while the step is built against
    // it.
    const auto base = DvMake(DvKind::Date, nullptr, DvTable(c.base).get());
    if (c.message == 0) {
      EXPECT_TRUE(Builds(DvKind::Date, base.get(), c.step));
    } else {
      EXPECT_PRED2(DvContains, FacetFailure(DvKind::Date, base.get(), c.step), Message(c.message));
    }
  }
  const auto fixedBase = DvMake(DvKind::Date, nullptr,
                                DvTable({{u"maxInclusive", {u"2001-06-01"}}, {u"fixed", {fixedMaxInclusive}}}).get());
  // Fixes the order of the parts: the date of the step comes first, then the fixed date of the
  // base.
  EXPECT_EQ(FacetFailure(DvKind::Date, fixedBase.get(), {{u"maxInclusive", {u"2001-05-01"}}}),
            Message(32018) + u"2001-5-1T0:0:0.0 " + Message(32019) + u"2001-6-1T0:0:0.0 " + Message(32020));
  // Two steps without facets follow the fixed base. The middle type is a temporary that is gone
  // after this statement, so the next line checks what the grandchild itself reports.
  const auto grandchild = DvDerive(DvKind::Date, *DvDerive(DvKind::Date, *fixedBase, {}), {});
  EXPECT_EQ(grandchild->GetFixedFacets() & kDvMaxInclusive, kDvMaxInclusive);
}

TEST(DvDateTimeFacets, EveryStepInheritsWhatItLeavesOut) {
  // The pattern leaves no room for a time zone, which gives the test a value, 2001-06-01Z, that
  // fails on the pattern while lying well inside the bounds.
  const auto base = DvMake(DvKind::Date, nullptr,
                           DvTable({{u"maxInclusive", {u"2001-12-31"}},
                                    {u"minExclusive", {u"2001-01-01"}},
                                    {u"pattern", {u"\\d{4}-\\d{2}-\\d{2}"}}})
                               .get());
  // No facets at all: the base's limits and pattern hold.
  const auto plain = DvMake(DvKind::Date, base.get(), nullptr);
  // An empty table must act like the null one above, so both go through the same checks.
  const auto empty = DvDerive(DvKind::Date, *base, {});
  for (PVDateTimeValidator* derived : {plain.get(), empty.get()}) {
    EXPECT_TRUE(DvAccepts(*derived, u"2001-06-01"));
    // The refused values break one facet each: the day after maxInclusive, the date of
    // minExclusive itself, and a zone the pattern does not allow.
    EXPECT_PRED2(DvContains, DvValueFailure(*derived, u"2002-01-01"), Message(32007));
    EXPECT_PRED2(DvContains, DvValueFailure(*derived, u"2001-01-01"), Message(32006));
    EXPECT_PRED2(DvContains, DvValueFailure(*derived, u"2001-06-01Z"), Message(32003));
  }
  // Only minInclusive: the upper bound and the pattern come from the base, its
  // minExclusive does not.
  const auto lower = DvDerive(DvKind::Date, *base, {{u"minInclusive", {u"2001-03-01"}}});
  EXPECT_TRUE(lower->MaxInclusive());
  // The inclusive lower bound of the step replaces the exclusive one of the base. Keeping both
  // would give a pair that is refused within a single step.
  EXPECT_FALSE(lower->MinExclusive());
  EXPECT_PRED2(DvContains, DvValueFailure(*lower, u"2001-02-28"), Message(32005));
  EXPECT_PRED2(DvContains, DvValueFailure(*lower, u"2002-01-01"), Message(32007));
  EXPECT_PRED2(DvContains, DvValueFailure(*lower, u"2001-06-01Z"), Message(32003));
  // A pattern of each step must match.
  const auto narrower = DvDerive(DvKind::Date, *base, {{u"pattern", {u"2001-0.*"}}});
  EXPECT_EQ(narrower->Patterns().size(), 2u);
  EXPECT_TRUE(DvAccepts(*narrower, u"2001-06-01"));
  // 2001-11-01 matches the pattern of the base but not 2001-0.*, so it shows that both patterns
  // are applied.
  EXPECT_PRED2(DvContains, DvValueFailure(*narrower, u"2001-11-01"), Message(32003));
  // An exclusive bound of the base gives way to an inclusive one of the step.
  const auto exclusive = DvMake(DvKind::Date, nullptr, DvTable({{u"maxExclusive", {u"2001-12-31"}}}).get());
  const auto inclusive = DvDerive(DvKind::Date, *exclusive, {{u"maxInclusive", {u"2001-06-30"}}});
  // As with the lower bounds, the new type must not end up with both kinds of upper bound.
  EXPECT_FALSE(inclusive->MaxExclusive());
}

TEST(DvDateTimeFacets, FacetsThatCannotBeTaken) {
  struct Case {
    DvFacets facets;
    std::u16string message;
  };
  // The cases are an unclosed class, month 13, text that is no date, and 30 February behind a
  // valid first value. A bad pattern or bound is reported with its facet name; a bad enumeration
  // value has a message of its own.
  const Case cases[] = {
      {{{u"pattern", {u"[a-"}}}, Message(32011) + u"pattern"},
      {{{u"maxInclusive", {u"2001-13-01"}}}, Message(32011) + u"maxInclusive"},
      {{{u"minExclusive", {u"yesterday"}}}, Message(32011) + u"minExclusive"},
      {{{u"enumeration", {u"2001-01-01", u"2001-02-30"}}}, Message(32030)},
  };
  for (const Case& c : cases) EXPECT_EQ(FacetFailure(DvKind::Date, nullptr, c.facets), c.message);
  // Only a step's first pattern counts.
  const auto two = DvMake(DvKind::Date, nullptr, DvTable({{u"pattern", {u"2001.*", u"2002.*"}}}).get());
  // 2002-01-01 matches the second pattern alone, so its refusal shows that this pattern was
  // ignored.
  EXPECT_FALSE(DvAccepts(*two, u"2002-01-01"));
}

TEST(DvDateTimeFacets, AListStepTakesNoFacets) {
  // This bound would be refused in an ordinary step. Construction below succeeds because a list
  // step, marked by the third argument, does not read it.
  const auto table = DvTable({{u"maxInclusive", {u"not a date"}}});
  PVDateValidator list(nullptr, table.get(), true);
  EXPECT_TRUE(list.IsDerivedByList());
  EXPECT_EQ(list.GetFacetsDefined(), 0);
}

TEST(DvDateTimeFacets, ValuesAgainstTheFacets) {
  const auto enumerated = DvMake(DvKind::Time, nullptr, DvTable({{u"enumeration", {u"10:00:00.50", u"11:00:00Z"}}}).get());
  // Enumerated values are compared as times, not as text: 10:00:00.5 equals 10:00:00.50, and
  // 12:00:00+01:00 is 11:00:00Z.
  EXPECT_TRUE(DvAccepts(*enumerated, u"10:00:00.5"));
  EXPECT_TRUE(DvAccepts(*enumerated, u"12:00:00+01:00"));
  // Without a zone, 11:00:00 is not the same value as the enumerated 11:00:00Z.
  EXPECT_FALSE(DvAccepts(*enumerated, u"11:00:00"));
  // The zero after the point counts, so .05 differs from .5. The message quotes the value as it
  // was written.
  EXPECT_EQ(DvValueFailure(*enumerated, u"10:00:00.05"), Message(32001) + u"10:00:00.05" + Message(32004));
  // Enumerated first, then the inherited bounds.
  const auto bounded = DvMake(DvKind::Time, nullptr, DvTable({{u"maxExclusive", {u"11:00:00"}}}).get());
  // The step can be built although 11:00:00 lies outside the inherited bound; the bound takes
  // effect when a value is validated.
  const auto listed = DvDerive(DvKind::Time, *bounded, {{u"enumeration", {u"10:00:00", u"11:00:00"}}});
  EXPECT_TRUE(DvAccepts(*listed, u"10:00:00"));
  EXPECT_PRED2(DvContains, DvValueFailure(*listed, u"11:00:00"), Message(32008));
  // 10:30:00 is below the inherited bound, so the enumeration is what refuses it.
  EXPECT_PRED2(DvContains, DvValueFailure(*listed, u"10:30:00"), Message(32004));

  const auto dates = DvMake(DvKind::Date, nullptr,
                            DvTable({{u"minExclusive", {u"2001-01-01"}}, {u"maxInclusive", {u"2001-12-31"}}}).get());
  // The value is quoted as written, while the bound appears in the normalised form.
  EXPECT_EQ(DvValueFailure(*dates, u"2001-01-01"), Message(32001) + u"2001-01-01" + Message(32006) + u"2001-1-1T0:0:0.0 ");
  EXPECT_TRUE(DvAccepts(*dates, u"2001-12-31"));
  EXPECT_EQ(DvValueFailure(*dates, u"2002-01-01"), Message(32001) + u"2002-01-01" + Message(32007) + u"2001-12-31T0:0:0.0 ");
  const auto from = DvMake(DvKind::Date, nullptr, DvTable({{u"minInclusive", {u"2001-01-01"}}}).get());
  EXPECT_TRUE(DvAccepts(*from, u"2001-01-01"));
  EXPECT_PRED2(DvContains, DvValueFailure(*from, u"2000-12-31"), Message(32005));

  // An unzoned bound: a UTC value 13 hours below it is not surely below it.
  const auto before = DvMake(DvKind::DateTime, nullptr, DvTable({{u"maxExclusive", {u"2000-01-16T01:00:00"}}}).get());
  // An unzoned time may stand for a zone of up to +14:00, so the bound can be as early as
  // 2000-01-15T11:00Z. 12:00Z is not before that and is refused; 10:00Z is before it and passes.
  EXPECT_PRED2(DvContains, DvValueFailure(*before, u"2000-01-15T12:00:00Z"), Message(32008));
  EXPECT_TRUE(DvAccepts(*before, u"2000-01-15T10:00:00Z"));
}

TEST(DvDateTimeFacets, BoundsWithAZoneAreNormalised) {
  // 2000-12-31T23:30-01:00 is 2001-01-01T00:30Z; 2000-03-01T00:30+01:00 is 2000-02-29T23:30Z.
  const auto yearEnd = DvMake(DvKind::DateTime, nullptr, DvTable({{u"maxInclusive", {u"2000-12-31T23:30:00-01:00"}}}).get());
  EXPECT_TRUE(DvAccepts(*yearEnd, u"2001-01-01T00:30:00Z"));
  // Half a second above the normalised bound is enough to fail, so the fraction survives the shift
  // to UTC.
  EXPECT_PRED2(DvContains, DvValueFailure(*yearEnd, u"2001-01-01T00:30:00.5Z"), Message(32007));
  const auto leapDay = DvMake(DvKind::DateTime, nullptr, DvTable({{u"minInclusive", {u"2000-03-01T00:30:00+01:00"}}}).get());
  // Shifting this bound to UTC carries back across midnight and the month, and has to land on the
  // leap day of 2000.
  EXPECT_TRUE(DvAccepts(*leapDay, u"2000-02-29T23:30:00Z"));
  EXPECT_PRED2(DvContains, DvValueFailure(*leapDay, u"2000-02-29T23:29:59.999Z"), Message(32005));
}

TEST(DvDateTimeFacets, DurationBoundsCountTheFraction) {
  const auto upTo = DvMake(DvKind::Duration, nullptr, DvTable({{u"maxInclusive", {u"PT1S"}}}).get());
  EXPECT_TRUE(DvAccepts(*upTo, u"PT1S"));
  EXPECT_TRUE(DvAccepts(*upTo, u"PT0.999S"));
  // Half a second over the bound must fail; dropping the fraction would make PT1.5S equal to PT1S.
  EXPECT_PRED2(DvContains, DvValueFailure(*upTo, u"PT1.5S"), Message(32007));
  // A month is never surely within 30 days.
  const auto month = DvMake(DvKind::Duration, nullptr, DvTable({{u"maxInclusive", {u"P30D"}}}).get());
  // A month may last 28 to 31 days, so its order against 30 days is open, and an open order counts
  // as breaking the bound. P29D is always shorter and passes.
  EXPECT_PRED2(DvContains, DvValueFailure(*month, u"P1M"), Message(32007));
  EXPECT_TRUE(DvAccepts(*month, u"P29D"));
}

TEST(DvDateTimeFacets, NewInstanceNeedsABase) {
  // Declared before the derived validator and therefore destroyed after it, as the derived one
  // refers to it as its base.
  PVDurationValidator duration;
  EXPECT_EQ(duration.NewInstance(nullptr, nullptr, false), nullptr);
  const auto table = DvTable({{u"minInclusive", {u"P1D"}}});
  const std::unique_ptr<PVDatatypeValidator> derived(duration.NewInstance(&duration, table.get(), false));
  // Checks the class of the new object and stops the test on null, before the lines below
  // dereference it.
  ASSERT_NE(dynamic_cast<PVDurationValidator*>(derived.get()), nullptr);
  EXPECT_EQ(derived->GetBaseValidator(), &duration);
  // The name comes with the class; nothing in this test sets it.
  EXPECT_EQ(std::u16string(derived->GetName()), u"duration");
}

}  // namespace
