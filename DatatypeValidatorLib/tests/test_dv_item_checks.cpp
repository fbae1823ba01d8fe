// The order of an atomic item's checks and the error of each, and lists of
// atomic items: every item checked, then the number of items.
#include "DatatypeValidatorLib/pvdatatypeerrors.h"
#include "DatatypeValidatorLib/pvdatatyperegistry.h"
#include "DatatypeValidatorLib/pvdatatypevalidator.h"
#include "DatatypeValidatorLib/util/pvdvexceptions.h"
#include "DatatypeValidatorLib/util/pvdvfacettable.h"
#include "dv_test_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using CheckFacets = std::vector<std::pair<const char16_t*, std::vector<const char16_t*>>>;

// Derived validators live in made and the registry is fetched anew for each test. The count check
// at the end makes a validator that outlives its test a failure of that test.
class DvItemChecks : public ::testing::Test {
protected:
  void SetUp() override { registry = PVDatatypeRegistry::Get(); }
  void TearDown() override {
    // The derived validators are destroyed while the registry they were made from still exists.
    // Both steps must come before the count is compared with zero.
    made.clear();
    PVDatatypeRegistry::Delete();
    EXPECT_EQ(gDvValidatorCount, 0);
  }

  // Gives the base's built-in type the facets through a table that lasts for this call. The
  // returned reference stays usable until TearDown: when made grows it moves the owning pointers,
  // not the validators, so a test may derive several types and keep using the first.
  PVDatatypeValidator& Derive(const char16_t* base, const CheckFacets& facets, bool byList = false) {
    PVDvFacetTable table;
    for (const auto& [name, values] : facets) {
      PVDvStringList list;
      for (const char16_t* value : values) list.AddUnique(PVDvString(value));
      table.CopyFacetList(name, list);
    }
    made.emplace_back(registry->DeriveValidator(u"t", registry->GetValidator(base), &table, byList));
    return *made.back();
  }

  // An empty result stands for a valid value. Exceptions of other types are not caught here and
  // fail the test that called.
  static std::u16string Refusal(PVDatatypeValidator& type, const char16_t* value) {
    try {
      type.Validate(value);
      return {};
    } catch (InvalidDatatypeValueException* failure) {
      // The exception is thrown as a pointer, so the handler has to delete it. The result is built
      // before owner is destroyed, which keeps the message readable while it is copied.
      const std::unique_ptr<InvalidDatatypeValueException> owner(failure);
      return Text(failure->GetMessage());
    }
  }
  // Takes the expected text from the library's own message function, so a test fixes which error
  // is raised and with which inserts, not how it is worded.
  static std::u16string Coded(int code, const char16_t* text = nullptr, const char16_t* text2 = nullptr) {
    return PVDatatypeValidator::GetErrorMessage(code, text, text2);
  }

  PVDatatypeRegistry* registry = nullptr;
  std::vector<std::unique_ptr<PVDatatypeValidator>> made;
};

// Each value fails more than one facet: the first check in order reports.
TEST_F(DvItemChecks, TheFirstFailingCheckInOrderReports) {
  // "abcd" is listed but has 4 characters against a limit of 3 and does not match a.c, so the
  // length reports. "bcd" fits the length but fails both enumeration and pattern, so the
  // enumeration reports. "ab" is short enough and listed, which leaves the pattern.
  PVDatatypeValidator& text = Derive(u"string", {{u"maxLength", {u"3"}},
                                                 {u"enumeration", {u"abc", u"abcd", u"ab"}},
                                                 {u"pattern", {u"a.c"}}});
  EXPECT_EQ(Refusal(text, u"abc"), u"");
  EXPECT_EQ(Refusal(text, u"abcd"), Coded(MaxLengthExceeded, u"abcd"));
  // The value replaces the two characters of the "%s" mark. The allowed values follow in the order
  // given, joined by commas.
  EXPECT_EQ(Refusal(text, u"bcd"), Message(31087).replace(Message(31087).find(u"%s"), 2, u"bcd") + u"abc,abcd,ab).");
  EXPECT_EQ(Refusal(text, u"ab"), Coded(DoesNotMatchPattern, u"ab", u"a.c"));
  // An empty pattern matches the empty text alone.
  PVDatatypeValidator& empty = Derive(u"string", {{u"pattern", {u""}}});
  EXPECT_EQ(Refusal(empty, u""), u"");
  EXPECT_EQ(Refusal(empty, u"a"), Coded(DoesNotMatchPattern, u"a", u""));
  // "mm" sorts after "m" and is also too long for the one-letter pattern, so the bound is seen to
  // come before the pattern. "A" sorts before "m" and fails the pattern alone.
  PVDatatypeValidator& early = Derive(u"string", {{u"maxInclusive", {u"m"}}, {u"pattern", {u"[a-z]"}}});
  EXPECT_EQ(Refusal(early, u"mm"), Coded(OutOfBounds, u"mm"));
  EXPECT_EQ(Refusal(early, u"A"), Coded(DoesNotMatchPattern, u"A", u"[a-z]"));
  // "abc" breaks both facets and the length is named. "ab" has the right length, so the pattern
  // gets its turn.
  PVDatatypeValidator& fixed = Derive(u"string", {{u"length", {u"2"}}, {u"pattern", {u"x*"}}});
  EXPECT_EQ(Refusal(fixed, u"abc"), Coded(LengthNotEqual, u"abc"));
  EXPECT_EQ(Refusal(fixed, u"ab"), Coded(DoesNotMatchPattern, u"ab", u"x*"));
  PVDatatypeValidator& least = Derive(u"string", {{u"minLength", {u"2"}}});
  EXPECT_EQ(Refusal(least, u"a"), Coded(MinLengthExceeded, u"a"));
  // The values are picked so that one facet fails at a time: 600 has three digits but is above
  // 500, 123.4 has four digits in all, and 1.25 has three digits but two of them after the point.
  PVDatatypeValidator& money = Derive(u"decimal", {{u"totalDigits", {u"3"}}, {u"fractionDigits", {u"1"}},
                                                   {u"maxInclusive", {u"500"}}});
  // Exactly at both digit limits: three digits in all, one of them a fraction digit. Neither the
  // sign nor the point counts as a digit.
  EXPECT_EQ(Refusal(money, u"-12.5"), u"");
  EXPECT_EQ(Refusal(money, u"600"), Coded(OutOfBounds, u"600"));
  EXPECT_EQ(Refusal(money, u"123.4"), Coded(totalDigitsExceeded, u"123.4"));
  EXPECT_EQ(Refusal(money, u"1.25"), Coded(fractionDigitsExceeded, u"1.25"));
  // Not of the lexical form: checked before any facet.
  EXPECT_EQ(Refusal(money, u"1,5"), Message(31086).replace(Message(31086).find(u"%s"), 2, u"1,5"));
  // The type code's rule comes after the facets.
  PVDatatypeValidator& names = Derive(u"NCName", {{u"maxLength", {u"2"}}});
  // "a:bc" is too long and also has a colon, which an NCName may not have; the length is reported.
  // "a:" fits the limit of 2, so the name rule is what refuses it.
  EXPECT_EQ(Refusal(names, u"a:bc"), Coded(MaxLengthExceeded, u"a:bc"));
  EXPECT_EQ(Refusal(names, u"a:"), Message(31022));
}

TEST_F(DvItemChecks, EmptyTextsQualifiedNamesAndSignedInfinity) {
  // The empty text is no number, but is a string and a reference to the document itself.
  for (const char16_t* number : {u"integer", u"decimal", u"float", u"double", u"long", u"unsignedByte"})
    EXPECT_EQ(Refusal(*registry->GetValidator(number), u""), Message(31086).replace(Message(31086).find(u"%s"), 2, u""))
        << std::string(number, number + std::char_traits<char16_t>::length(number));
  EXPECT_EQ(Refusal(*registry->GetValidator(u"string"), u""), u"");
  EXPECT_EQ(Refusal(*registry->GetValidator(u"anyURI"), u""), u"");
  // The length facets say nothing about qualified names and notations.
  PVDatatypeValidator& qname = Derive(u"QName", {{u"length", {u"1"}}});
  // Five characters pass a length of 1, so the facet has no effect here. The type's own rule still
  // applies, as the missing local part in "a:" shows.
  EXPECT_EQ(Refusal(qname, u"foofo"), u"");
  EXPECT_EQ(Refusal(qname, u"a:"), Message(31023));
  PVDatatypeValidator& notation = Derive(u"NOTATION", {{u"maxLength", {u"2"}}});
  EXPECT_EQ(Refusal(notation, u"mpeg"), u"");
  // "+INF" is positive infinity.
  PVDatatypeValidator& huge = Derive(u"float", {{u"minInclusive", {u"1e38"}}});
  EXPECT_EQ(Refusal(huge, u"+INF"), u"");
  EXPECT_EQ(Refusal(huge, u"INF"), u"");
  // -INF lies below the bound and "++INF" has one sign too many. The assertions ask for a refusal
  // without fixing which message it carries.
  EXPECT_NE(Refusal(huge, u"-INF"), u"");
  EXPECT_NE(Refusal(huge, u"++INF"), u"");
}

TEST_F(DvItemChecks, AnAtomicListChecksEveryItemThenCountsThem) {
  // With the list flag set, the length facets count items: one item is below 2 and four are above
  // 3. "1a" is both too few items and a bad name, and the name's message shows that items are
  // checked first.
  PVDatatypeValidator& refs = Derive(u"IDREFS", {{u"minLength", {u"2"}}, {u"maxLength", {u"3"}}}, true);
  EXPECT_EQ(Refusal(refs, u"a b"), u"");
  EXPECT_EQ(Refusal(refs, u"a"), Coded(MinListLengthExceeded));
  EXPECT_EQ(Refusal(refs, u"a b c d"), Coded(MaxListLengthExceeded));
  // An item that fails its own check is reported before the count.
  EXPECT_EQ(Refusal(refs, u"1a"), Message(31022));
  EXPECT_TRUE(refs.IsDerivedByList());
  // The value "x y" has three characters but two items, so a length of 2 accepts it.
  PVDatatypeValidator& pair = Derive(u"NMTOKENS", {{u"length", {u"2"}}}, true);
  EXPECT_EQ(Refusal(pair, u"x y"), u"");
  EXPECT_EQ(Refusal(pair, u"x"), Coded(ListLengthNotEqual));
  // The items' own facets stay with the items.
  PVDatatypeValidator& shortItems = Derive(u"NMTOKEN", {{u"maxLength", {u"2"}}});
  PVDvFacetTable none;
  made.emplace_back(registry->DeriveValidator(u"l", &shortItems, &none, true));
  EXPECT_EQ(Refusal(*made.back(), u"ab cd"), u"");
  EXPECT_EQ(Refusal(*made.back(), u"ab cde"), Coded(MaxLengthExceeded, u"cde"));
}

}  // namespace
