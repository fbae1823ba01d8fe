// Lists of date and time types: item counts, the whole value's pattern and
// enumeration, the items' own checks, and restrictions of such lists.
#include "DatatypeValidatorLib/pvdatatyperegistry.h"
#include "DatatypeValidatorLib/pvdatatypevalidator.h"
#include "DatatypeValidatorLib/pvdvlistvalidator.h"
#include "DatatypeValidatorLib/util/pvdvexceptions.h"
#include "DatatypeValidatorLib/util/pvdvfacettable.h"
#include "dv_test_support.h"

#include <gtest/gtest.h>

#include <vector>
#include <memory>
#include <string>
#include <utility>

namespace {

using ListFacets = std::vector<std::pair<const char16_t*, const char16_t*>>;

// Used for failure labels; units outside ASCII are cut to a char.
std::string ListText(std::u16string_view text) { return std::string(text.begin(), text.end()); }

// Keeps what the tests derive in made and hands out plain pointers, which are good until TearDown.
// An entry may be null, since a derivation can give no validator.
class DvList : public ::testing::Test {
protected:
  void SetUp() override { registry = PVDatatypeRegistry::Get(); }
  void TearDown() override {
    made.clear();
    PVDatatypeRegistry::Delete();
    EXPECT_EQ(gDvValidatorCount, 0);
  }

  // A list of dates, or a restriction of the base, with the facets; owned by the test.
  PVDatatypeValidator* Derive(PVDatatypeValidator* base, bool byList, ListFacets facets) {
    PVDvFacetTable table;
    for (const auto& [name, value] : facets) {
      // Starts from the values already stored under the name, so a facet given twice in the list,
      // such as two enumeration values, adds to the first and does not replace it.
      PVDvStringList values = table.GetFacetList(name);
      values.AddUnique(PVDvString(value));
      table.CopyFacetList(name, values);
    }
    // If the derivation throws, made is left unchanged, as the exception leaves before anything is
    // appended. FacetError depends on this.
    made.emplace_back(registry->DeriveValidator(u"list", base, &table, byList));
    return made.back().get();
  }
  PVDatatypeValidator* Dates(ListFacets facets = {}) { return Derive(registry->GetValidator(u"date"), true, facets); }

  // The refusal's text; empty when the value is valid.
  static std::u16string Refusal(PVDatatypeValidator& list, const char16_t* value) {
    try {
      list.Validate(value);
      return {};
    } catch (InvalidDatatypeValueException* failure) {
      const std::unique_ptr<InvalidDatatypeValueException> owner(failure);
      return Text(failure->GetMessage());
    }
  }
  // The facet error's text of a derivation.
  std::u16string FacetError(PVDatatypeValidator* base, bool byList, ListFacets facets) {
    // A derivation that succeeds leaves its validator in made and gives an empty text. An error
    // about a value, as opposed to a facet, is not caught here and passes to the caller.
    try {
      Derive(base, byList, facets);
      return {};
    } catch (InvalidDatatypeFacetException* failure) {
      const std::unique_ptr<InvalidDatatypeFacetException> owner(failure);
      return Text(failure->GetMessage());
    }
  }

  PVDatatypeRegistry* registry = nullptr;
  std::vector<std::unique_ptr<PVDatatypeValidator>> made;
};

TEST_F(DvList, AListOfDatesIsAListValidatorThatChecksEachItem) {
  PVDatatypeValidator* dates = Dates();
  ASSERT_NE(dates, nullptr);
  // Fixes which validator class serves a list of dates, something the checks on values below could
  // not tell.
  EXPECT_NE(dynamic_cast<PVDvListValidator*>(dates), nullptr);
  EXPECT_TRUE(dates->IsDerivedByList());
  EXPECT_EQ(std::u16string(dates->GetName()), u"list");
  EXPECT_EQ(Refusal(*dates, u"2001-01-01 2002-02-28"), u"");
  EXPECT_NE(Refusal(*dates, u"2001-01-01 2002-02-30"), u"");
  // The item type's own message passes out.
  EXPECT_EQ(Refusal(*dates, u"2001-01-01 x"), Refusal(*registry->GetValidator(u"date"), u"x"));
}

TEST_F(DvList, ItemCountsAreCheckedAfterTrimming) {
  // The blanks at both ends of a value must not add items: with them the value still has two and
  // passes. The refusal is put together from message pieces around the value, the number of items
  // found (3) and the limit (2).
  PVDatatypeValidator* atMostTwo = Dates({{u"maxLength", u"2"}});
  EXPECT_EQ(Refusal(*atMostTwo, u"2001-01-01 2001-01-02"), u"");
  EXPECT_EQ(Refusal(*atMostTwo, u" 2001-01-01 2001-01-02 "), u"");
  EXPECT_EQ(Refusal(*atMostTwo, u"2001-01-01 2001-01-02 2001-01-03"),
            Message(31047) + u"2001-01-01 2001-01-02 2001-01-03" + Message(31048) + u"3" + Message(31049) +
                Message(31050) + u"2" + Message(31049));
  // An empty value is one empty item: too few for minLength 2, and then not a date.
  PVDatatypeValidator* atLeastTwo = Dates({{u"minLength", u"2"}});
  EXPECT_EQ(Refusal(*atLeastTwo, u""), Message(31047) + Message(31048) + u"1" + Message(31049) + Message(31051) +
                                           u"2" + Message(31049));
  PVDatatypeValidator* exactlyOne = Dates({{u"length", u"1"}});
  EXPECT_EQ(Refusal(*exactlyOne, u"2001-01-01"), u"");
  // Looks just for the piece that belongs to the length facet, since the rest of the text has the
  // same build as in the cases above.
  EXPECT_NE(Refusal(*exactlyOne, u"2001-01-01 2001-01-02").find(Message(31052)), std::u16string::npos);
}

TEST_F(DvList, PatternAndEnumerationTakeTheWholeValue) {
  // Runs of blanks are reduced before the comparison, so the extra spaces do no harm. A single
  // date is refused although it is part of the allowed value, because the whole list is compared.
  PVDatatypeValidator* listed = Dates({{u"enumeration", u"2001-01-01 2001-01-02"}});
  EXPECT_EQ(Refusal(*listed, u" 2001-01-01   2001-01-02 "), u"");
  EXPECT_EQ(Refusal(*listed, u"2001-01-01"), Message(31047) + u"2001-01-01" + Message(31054));
  EXPECT_NE(Refusal(*listed, u""), u"");
  // The second date starts with 2002 and would fail if the pattern were applied to each item.
  // Matched against the whole value, ".*" runs across the space and takes it in.
  PVDatatypeValidator* patterned = Dates({{u"pattern", u"2001.*"}});
  EXPECT_EQ(Refusal(*patterned, u"2001-01-01 2002-01-01"), u"");
  EXPECT_EQ(Refusal(*patterned, u"2002-01-01"), Message(31047) + u"2002-01-01" + Message(31053) + u"2001.*");
}

TEST_F(DvList, FacetsThatContradictAreRefusedBeforeAnyValue) {
  PVDatatypeValidator* date = registry->GetValidator(u"date");
  // A length may not stand beside minLength or maxLength even where the numbers could agree, as
  // with length 2 and maxLength 3. The last two cases hold an enumeration value of two items
  // against a limit of one, so it is refused at derivation.
  const struct {
    ListFacets facets;
    std::u16string message;
  } cases[] = {
      {{{u"length", u"2"}, {u"maxLength", u"3"}}, Message(31034)},
      {{{u"length", u"2"}, {u"minLength", u"1"}}, Message(31035)},
      {{{u"minLength", u"3"}, {u"maxLength", u"2"}}, Message(31036)},
      {{{u"whiteSpace", u"collapse"}}, Message(32032)},
      {{{u"length", u"x"}}, Message(31029) + u"x" + Message(31030)},
      {{{u"minLength", u""}}, Message(31032) + Message(31030)},
      {{{u"length", u"1"}, {u"enumeration", u"2001-01-01 2001-01-02"}}, Message(31037)},
      {{{u"maxLength", u"1"}, {u"enumeration", u"2001-01-01 2001-01-02"}}, Message(31038)},
  };
  for (const auto& c : cases) EXPECT_EQ(FacetError(date, true, c.facets), c.message) << ListText(c.message);
  // An enumeration value the item type refuses passes out as the item's error.
  try {
    // There is no month 13. The error is about a value and not about a facet, so FacetError would
    // not catch it and the test needs its own handler.
    Derive(date, true, {{u"enumeration", u"2001-13-01"}});
    ADD_FAILURE() << "nothing was thrown";
  } catch (InvalidDatatypeValueException* failure) {
    // The exception came as a pointer and belongs to the handler. Its type is the point of the
    // test, so the text is not compared.
    delete failure;
  }
}

TEST_F(DvList, ARestrictionNarrowsItsBaseListAndInheritsTheRest) {
  // A maxLength of 4 would widen the base's 3. A length of 2 is refused as well, although it lies
  // within the limit, because the base has set a maxLength.
  PVDatatypeValidator* base = Dates({{u"maxLength", u"3"}, {u"pattern", u"[0-9 -]*"}});
  EXPECT_EQ(FacetError(base, true, {{u"maxLength", u"4"}}), Message(31045));
  EXPECT_EQ(FacetError(base, true, {{u"length", u"2"}}), Message(31046));
  // Adds a minimum of 2 and takes the maximum of 3 and the pattern from the base, so one date and
  // four dates both fail. "2001-01-01 2001-02-30" satisfies the count and the pattern, which
  // leaves the item's date check to refuse it.
  PVDatatypeValidator* narrower = Derive(base, true, {{u"minLength", u"2"}});
  EXPECT_EQ(narrower->GetMaxLength(), 3);
  EXPECT_EQ(Text(narrower->GetPattern()), u"[0-9 -]*");
  EXPECT_EQ(Refusal(*narrower, u"2001-01-01 2001-01-02"), u"");
  EXPECT_NE(Refusal(*narrower, u"2001-01-01"), u"");
  EXPECT_NE(Refusal(*narrower, u"2001-01-01 2001-01-02 2001-01-03 2001-01-04"), u"");
  // The items still go to the date type, past the list it restricts.
  EXPECT_NE(Refusal(*narrower, u"2001-01-01 2001-02-30"), u"");
  // Once the base fixes the length, even a maxLength equal to it is refused, and so is a different
  // length.
  PVDatatypeValidator* fixed = Dates({{u"length", u"2"}});
  EXPECT_EQ(FacetError(fixed, true, {{u"maxLength", u"2"}}), Message(31039));
  EXPECT_EQ(FacetError(fixed, true, {{u"length", u"3"}}), Message(31040));
  // A minLength of 1 would let in lists the base refuses, and a maxLength of 1 would leave no
  // number of items that satisfies both.
  PVDatatypeValidator* least = Dates({{u"minLength", u"2"}});
  EXPECT_EQ(FacetError(least, true, {{u"minLength", u"1"}}), Message(31041));
  EXPECT_EQ(FacetError(least, true, {{u"maxLength", u"1"}}), Message(31042));
}

TEST_F(DvList, RestrictingAListWithoutTheListFlagGivesNone) {
  PVDatatypeValidator* dates = Dates();
  // The result is null and not an exception, so a caller has to test the pointer before using it.
  EXPECT_EQ(Derive(dates, false, {}), nullptr);
}

}  // namespace
