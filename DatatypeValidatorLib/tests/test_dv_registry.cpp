/*
 * Tests the registry that hands out validators for the built-in schema types by name and derives
 * restricted ones from them. Validators are made on first request together with the bases they
 * need, and belong to the registry until Delete() destroys them; derived ones belong to the
 * caller. The global validator count ties the tests together: the fixture checks that it is zero
 * before and after each test, so a validator that outlives its owner shows up as a failure.
 * Valid() turns the exceptions of a failed validation into a plain answer for the tables.
 */
#include "DatatypeValidatorLib/pvdatatyperegistry.h"
#include "DatatypeValidatorLib/pvdatatypevalidator.h"
#include "DatatypeValidatorLib/util/pvdvexceptions.h"
#include "DatatypeValidatorLib/util/pvdvfacettable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// For the failure messages; the names and values here are ASCII.
std::string Narrow(const char16_t* text) { return std::string(text, text + std::char_traits<char16_t>::length(text)); }

// Every test starts and ends without a registry and without validators.
class DvRegistry : public ::testing::Test {
protected:
  void SetUp() override {
    // Drops whatever registry an earlier test may have left, so that the exact counts in the tests
    // start from zero.
    PVDatatypeRegistry::Delete();
    ASSERT_EQ(gDvValidatorCount, 0);
    registry = PVDatatypeRegistry::Get();
    // A fatal failure here keeps the test body from running with a null registry.
    ASSERT_NE(registry, nullptr);
  }
  void TearDown() override {
    PVDatatypeRegistry::Delete();
    // Derived validators sit in the test body's own smart pointers and are destroyed before this
    // runs, so only the registry's validators are left for Delete() to remove.
    EXPECT_EQ(gDvValidatorCount, 0);
  }

  // Meant for names the registry knows. A test that expects no validator asks the registry
  // directly, because it has to see the null.
  PVDatatypeValidator& Type(const char16_t* name) {
    PVDatatypeValidator* validator = registry->GetValidator(name);
    EXPECT_NE(validator, nullptr) << Narrow(name);
    return *validator;
  }

  // Not owned by the fixture. Delete() leaves this pointer stale, so a test that calls it midway
  // must fetch the registry again before using Type().
  PVDatatypeRegistry* registry = nullptr;
};

// Only the exception for an invalid value counts as a "no". A ValueNotCheckedException is a
// sibling class, not a subclass, so it would pass through and fail the test instead of being
// mistaken for an invalid value.
bool Valid(PVDatatypeValidator& validator, const char16_t* value) {
  try {
    validator.Validate(value);
    return true;
  } catch (InvalidDatatypeValueException* failure) {
    delete failure;
    return false;
  }
}

struct BuiltIn {
  const char16_t* name;
  // The codes 1 to 7 belong to one type each; the other types share 0.
  int typeCode;
  // True for string, normalizedString and token alone; types such as language, Name and ID report
  // false.
  bool stringKind;
};

const BuiltIn kBuiltIns[] = {
    {u"decimal", 0, false},        {u"integer", 0, false},       {u"string", 0, true},
    {u"boolean", 0, false},        {u"float", 0, false},         {u"double", 0, false},
    {u"hexBinary", 6, false},      {u"anyURI", 2, false},        {u"QName", 5, false},
    {u"duration", 0, false},       {u"dateTime", 0, false},      {u"time", 0, false},
    {u"date", 0, false},           {u"gYearMonth", 0, false},    {u"gYear", 0, false},
    {u"gMonthDay", 0, false},      {u"gDay", 0, false},          {u"gMonth", 0, false},
    {u"language", 0, false},       {u"Name", 3, false},          {u"NCName", 4, false},
    {u"nonPositiveInteger", 0, false}, {u"negativeInteger", 0, false}, {u"long", 0, false},
    {u"int", 0, false},            {u"short", 0, false},         {u"byte", 0, false},
    {u"nonNegativeInteger", 0, false}, {u"unsignedLong", 0, false}, {u"unsignedInt", 0, false},
    {u"unsignedShort", 0, false},  {u"unsignedByte", 0, false},  {u"positiveInteger", 0, false},
    {u"normalizedString", 1, true}, {u"token", 7, true},         {u"ID", 0, false},
    {u"IDREF", 0, false},          {u"ENTITY", 0, false},        {u"NOTATION", 0, false},
    {u"IDREFS", 0, false},         {u"ENTITIES", 0, false},      {u"NMTOKEN", 0, false},
    {u"NMTOKENS", 0, false},
};

TEST_F(DvRegistry, EveryBuiltInNameGivesItsOwnValidatorOnce) {
  // Guards the table itself: a row lost in an edit would otherwise silently drop its type from the
  // test.
  ASSERT_EQ(std::size(kBuiltIns), 43u);
  std::vector<PVDatatypeValidator*> seen;
  for (const BuiltIn& row : kBuiltIns) {
    PVDatatypeValidator& validator = Type(row.name);
    EXPECT_EQ(std::u16string(validator.GetName()), row.name);
    EXPECT_EQ(validator.GetTypeCode(), row.typeCode) << Narrow(row.name);
    EXPECT_EQ(validator.IsStringKind(), row.stringKind);
    // A second request must return the same object, not an equal one.
    EXPECT_EQ(registry->GetValidator(row.name), &validator);
    // Compared with each validator seen so far, so no two names share an object, not even types
    // whose rules look alike.
    for (PVDatatypeValidator* other : seen) EXPECT_NE(other, &validator);
    seen.push_back(&validator);
  }
}

TEST_F(DvRegistry, OtherNamesGiveNoneAndRegisterNothing) {
  const int alive = gDvValidatorCount;
  // Names are matched exactly: case counts and a prefix is not stripped. A failed lookup must
  // leave no validator behind, which the count afterwards confirms.
  for (const char16_t* name : {u"Integer", u"STRING", u"anySimpleType", u"", u"xs:int"})
    EXPECT_EQ(registry->GetValidator(name), nullptr);
  EXPECT_EQ(gDvValidatorCount, alive);
}

// Starting from zero validators, the request for byte walks up its chain of bases and makes those
// that are missing.
TEST_F(DvRegistry, AskingForByteMakesItsBasesButNotDecimal) {
  PVDatatypeValidator& byte = Type(u"byte");
  // integer, long, int, short and byte itself, each registered once.
  EXPECT_EQ(gDvValidatorCount, 5);
  for (const char16_t* value : {u"127", u"-128", u"0", u"+5"}) EXPECT_TRUE(Valid(byte, value));
  // 128 and -129 lie one step outside the range, while 1.5 and x already fail the integer form.
  for (const char16_t* value : {u"128", u"-129", u"1.5", u"x"}) EXPECT_FALSE(Valid(byte, value));
  Type(u"integer");
  Type(u"long");
  // integer and long were made as bases of byte, so asking for them by name finds the existing
  // objects and the count stays at five.
  EXPECT_EQ(gDvValidatorCount, 5);
}

// The rows probe the bounds at their edges: 9223372036854775807 is the last long and
// 9223372036854775808 the first value refused. The limit of unsignedLong needs a comparison by
// digits, since 18446744073709551616 no longer fits into 64 bits and could wrap round to 0.
TEST_F(DvRegistry, TheIntegerFamilyHasItsBounds) {
  struct Case {
    const char16_t* type;
    const char16_t* value;
    bool valid;
  };
  const Case cases[] = {
      {u"nonPositiveInteger", u"0", true},  {u"nonPositiveInteger", u"1", false},
      {u"negativeInteger", u"-1", true},    {u"negativeInteger", u"0", false},
      {u"long", u"9223372036854775807", true}, {u"long", u"9223372036854775808", false},
      {u"int", u"-2147483648", true},       {u"int", u"-2147483649", false},
      {u"short", u"32768", false},          {u"nonNegativeInteger", u"-1", false},
      {u"unsignedLong", u"18446744073709551615", true}, {u"unsignedLong", u"18446744073709551616", false},
      {u"unsignedInt", u"4294967296", false}, {u"unsignedShort", u"65535", true},
      {u"unsignedByte", u"256", false},     {u"positiveInteger", u"0", false},
      {u"positiveInteger", u"1", true},
      // positiveInteger has no upper bound.
      {u"positiveInteger", u"18446744073709551616", true},
      {u"positiveInteger", u"99999999999999999999999999999999", true},
  };
  for (const Case& c : cases) EXPECT_EQ(Valid(Type(c.type), c.value), c.valid) << Narrow(c.type) << " " << Narrow(c.value);
}

TEST_F(DvRegistry, BooleanTakesExactlyItsFourLexicalValues) {
  PVDatatypeValidator& boolean = Type(u"boolean");
  for (const char16_t* value : {u"true", u"1", u"false", u"0"}) EXPECT_TRUE(Valid(boolean, value));
  // Case matters, and the empty text is refused. "truefalse" would slip through if the check
  // merely searched for one of the accepted words.
  for (const char16_t* value : {u"TRUE", u"yes", u"2", u"", u"truefalse"}) EXPECT_FALSE(Valid(boolean, value));
}

// Several rows differ in one detail. "abcdefghi" has nine letters where a language part may have
// eight, "abc" has an odd number of hex digits, and the empty text is a valid hexBinary but no
// NMTOKEN. A NOTATION may hold one colon with a name on both sides, whereas NCName and IDREF take
// none. In the list types each item is checked, so "a 1b" fails on its second item.
TEST_F(DvRegistry, NameTypesAndHexBinaryCheckTheirLexicalForm) {
  struct Case {
    const char16_t* type;
    const char16_t* value;
    bool valid;
  };
  const Case cases[] = {
      {u"language", u"en", true},       {u"language", u"en-GB", true},     {u"language", u"ast", true},
      {u"language", u"de-1996", true},  {u"language", u"i-klingon", true}, {u"language", u"x-foo-bar", true},
      {u"language", u"", false},        {u"language", u"en_GB", false},    {u"language", u"abcdefghi", false},
      {u"language", u"en-", false},     {u"Name", u"a:b", true},           {u"Name", u"_x.y-z", true},
      {u"Name", u"1a", false},          {u"Name", u"a b", false},          {u"NCName", u"ab", true},
      {u"NCName", u"a:b", false},       {u"NMTOKEN", u"1a:b", true},       {u"NMTOKEN", u"a b", false},
      {u"NMTOKEN", u"", false},         {u"token", u"a b", true},          {u"string", u" any text ", true},
      {u"ID", u"x1", true},             {u"ID", u"1x", false},             {u"ID", u"a b", false},
      {u"IDREF", u"a:b", false},        {u"ENTITY", u"pic", true},         {u"ENTITY", u"", false},
      {u"NOTATION", u"n:gif", true},    {u"NOTATION", u"n:", false},       {u"NOTATION", u"a:b:c", false},
      {u"hexBinary", u"", true},        {u"hexBinary", u"0aFf", true},     {u"hexBinary", u"abc", false},
      {u"hexBinary", u"0g", false},     {u"IDREFS", u"a b", true},        {u"IDREFS", u"a 1b", false},       {u"NMTOKENS", u"1 2", true},
  };
  for (const Case& c : cases) EXPECT_EQ(Valid(Type(c.type), c.value), c.valid) << Narrow(c.type) << " " << Narrow(c.value);
}

TEST_F(DvRegistry, IdrefsIsAListCloneOfIdref) {
  PVDatatypeValidator& idrefs = Type(u"IDREFS");
  EXPECT_TRUE(idrefs.IsDerivedByList());
  // Making the list type must not mark its item type as a list; both come from the same registry,
  // but the flag belongs to the clone.
  EXPECT_FALSE(Type(u"IDREF").IsDerivedByList());
  EXPECT_NE(&idrefs, &Type(u"IDREF"));
  // The value is split at the spaces and each part is checked as an IDREF.
  EXPECT_TRUE(Valid(idrefs, u"a b c"));
  EXPECT_TRUE(Type(u"NMTOKENS").IsDerivedByList());
}

TEST_F(DvRegistry, DerivingRestrictsAndBelongsToTheCaller) {
  PVDvFacetTable facets;
  facets.SetFacet(u"maxInclusive", u"10");
  // The caller owns the result, and the smart pointer destroys it before TearDown() counts the
  // validators.
  std::unique_ptr<PVDatatypeValidator> small(registry->DeriveValidator(u"small", &Type(u"int"), &facets, false));
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(std::u16string(small->GetName()), u"small");
  EXPECT_TRUE(Valid(*small, u"10"));
  EXPECT_FALSE(Valid(*small, u"11"));
  // The new facet sets only an upper bound; this value fails on the lower bound inherited from
  // int.
  EXPECT_FALSE(Valid(*small, u"-2147483649"));
  // The base keeps its own range: 11 is refused by the derived type but not by int.
  EXPECT_TRUE(Valid(Type(u"int"), u"11"));
  // Deriving does not enter the new name into the registry.
  EXPECT_EQ(registry->GetValidator(u"small"), nullptr);
  // Without a base the answer is null, not an exception.
  EXPECT_EQ(registry->DeriveValidator(u"none", nullptr, &facets, false), nullptr);
}

TEST_F(DvRegistry, RestrictingADateGivesANewDate) {
  PVDvFacetTable facets;
  facets.SetFacet(u"minInclusive", u"2000-01-01");
  PVDatatypeValidator& date = Type(u"date");
  std::unique_ptr<PVDatatypeValidator> recent(registry->DeriveValidator(u"recent", &date, &facets, false));
  ASSERT_NE(recent, nullptr);
  // The restriction has to go into a new object. Were the registry's own date changed, each later
  // user of date would get the bound too, which the last check rules out.
  EXPECT_NE(recent.get(), &date);
  EXPECT_EQ(std::u16string(recent->GetName()), u"recent");
  EXPECT_TRUE(Valid(*recent, u"2001-02-03"));
  EXPECT_FALSE(Valid(*recent, u"1999-12-31"));
  EXPECT_TRUE(Valid(date, u"1999-12-31"));
}

TEST_F(DvRegistry, AFacetErrorOfADerivationPassesToTheCaller) {
  PVDvFacetTable facets;
  // boolean does not take an enumeration, so the error arises while the new validator is being set
  // up. The count in TearDown() then also shows whether a half-made validator was left behind.
  facets.SetFacet(u"enumeration", u"true");
  try {
    // The delete takes effect only if nothing is thrown, and then keeps the unexpected result from
    // leaking.
    delete registry->DeriveValidator(u"bad", &Type(u"boolean"), &facets, false);
    ADD_FAILURE() << "nothing was thrown";
  } catch (xercesc::XMLException* failure) {
    delete failure;
  }
}

TEST_F(DvRegistry, AfterDeletingALaterRequestBuildsANewRegistry) {
  Type(u"string");
  PVDatatypeRegistry::Delete();
  EXPECT_EQ(gDvValidatorCount, 0);
  // The old pointer became invalid with Delete(), and Type() reads this member, so it has to be
  // replaced first.
  registry = PVDatatypeRegistry::Get();
  ASSERT_NE(registry, nullptr);
  EXPECT_TRUE(Valid(Type(u"string"), u"x"));
}

}  // namespace
