// The library as the datatype module offers it: the shared built-in
// datatypes, derivations with their refusals, and a check's errors as
// verdicts.

#include "DatatypeValidatorLib/module/pvdvlibrary.h"
#include "DatatypeValidatorLib/pvdatatyperegistry.h"
#include "DatatypeValidatorLib/pvdatatypevalidator.h"
#include "DatatypeValidatorLib/util/pvdvexceptions.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

namespace {

// Every test starts and ends without a registry and without validators.
class DvLibrary : public ::testing::Test {
protected:
  // Clears away a registry that an earlier test in the same program may have left. The fatal
  // assertion keeps the test body from running on a wrong starting count.
  void SetUp() override {
    PVDatatypeRegistry::Delete();
    ASSERT_EQ(gDvValidatorCount, 0);
  }
  // Datatypes held by a test body are destroyed before this runs, so a zero count covers their
  // validators as well as those of the built-ins.
  void TearDown() override {
    library.ReleaseBuiltIns();
    EXPECT_EQ(gDvValidatorCount, 0);
  }

  // The name must be that of a built-in: a null result is recorded as a failure but does not stop
  // the function before the pointer is used. The caller does not own the datatype.
  PVDatatype& BuiltIn(const PVWChar* name) {
    PVDatatype* type = library.GetBuiltIn(name, nullptr);
    EXPECT_NE(type, nullptr);
    return *type;
  }

  PVDvLibrary library;
};

PVDatatype::Verdict Verdict(PVDatatype& type, const PVWChar* value) {
  std::u16string reason;
  // Each use also checks the agreement of verdict and reason, so the tests that call it need not
  // look at the text themselves.
  const PVDatatype::Verdict verdict = type.Check(value, &reason);
  EXPECT_EQ(reason.empty(), verdict != PVDatatype::kInvalid) << "an invalid value, and only one, has its reason";
  return verdict;
}

TEST_F(DvLibrary, BuiltInsAreSharedAndOtherNamesGiveNone) {
  PVDatatype& integer = BuiltIn(u"int");
  // The addresses are compared: a second request must give the same object, not an equal one.
  EXPECT_EQ(library.GetBuiltIn(u"int", nullptr), &integer);
  EXPECT_EQ(Verdict(integer, u"12"), PVDatatype::kValid);
  EXPECT_EQ(Verdict(integer, u"twelve"), PVDatatype::kInvalid);
  std::optional<std::u16string> refusal;
  // An unknown name gives null and leaves the refusal unset. This tells it apart from a derivation
  // that was refused, where null comes with a text.
  EXPECT_EQ(library.GetBuiltIn(u"integral", &refusal), nullptr);
  EXPECT_FALSE(refusal);
}

TEST_F(DvLibrary, DerivedTypesRestrictTheirBaseOrListIt) {
  PVDatatypeFacets digit;
  digit.values = {{u"minInclusive", u"0"}, {u"maxInclusive", u"9"}};
  PVDatatypeFacets letters;
  // The repeated "a" is deliberate input: a duplicate value must not stop the derivation.
  letters.enumeration = {u"a", u"b", u"a"};
  std::unique_ptr<PVDatatype> digits = library.Derive(u"digit", BuiltIn(u"int"), digit, false, nullptr);
  std::unique_ptr<PVDatatype> letter = library.Derive(u"letter", BuiltIn(u"token"), letters, false, nullptr);
  std::unique_ptr<PVDatatype> numbers = library.Derive(u"numbers", BuiltIn(u"int"), {}, true, nullptr);
  ASSERT_TRUE(digits && letter && numbers);
  // A restriction of a list restricts the list.
  PVDatatypeFacets pair;
  pair.values = {{u"maxLength", u"2"}};
  // The list flag is false, yet the limit of 2 counts items because the base is already a list. "1
  // 2" passes and "1 2 3" does not.
  std::unique_ptr<PVDatatype> twoNumbers = library.Derive(u"two", *numbers, pair, false, nullptr);
  ASSERT_TRUE(twoNumbers);

  // The last case checks the base after "digit" was derived from it with a maximum of 9: the
  // shared int must still accept 10.
  const struct {
    PVDatatype* type;
    const PVWChar* value;
    PVDatatype::Verdict verdict;
  } cases[] = {
      {digits.get(), u"5", PVDatatype::kValid},       {digits.get(), u"10", PVDatatype::kInvalid},
      {letter.get(), u"b", PVDatatype::kValid},       {letter.get(), u"c", PVDatatype::kInvalid},
      {numbers.get(), u"1 2 3", PVDatatype::kValid},  {numbers.get(), u"1 x", PVDatatype::kInvalid},
      {twoNumbers.get(), u"1 2", PVDatatype::kValid}, {twoNumbers.get(), u"1 2 3", PVDatatype::kInvalid},
      {&BuiltIn(u"int"), u"10", PVDatatype::kValid},
  };
  for (const auto& c : cases) {
    // The trace shows the index of the failing case, worked out from its address. This needs c to
    // be a reference into the array, not a copy.
    SCOPED_TRACE(&c - cases);
    EXPECT_EQ(Verdict(*c.type, c.value), c.verdict);
  }
}

TEST_F(DvLibrary, FacetsTheBaseRefusesAreARefusalWithTheLibrarysText) {
  PVDatatypeFacets badPattern;
  // The character class is never closed, so the pattern cannot be read. The refusal has to quote
  // it, so that a user can find the facet at fault.
  badPattern.values = {{u"pattern", u"[a-"}};
  std::optional<std::u16string> refusal;
  EXPECT_EQ(library.Derive(u"p", BuiltIn(u"string"), badPattern, false, &refusal), nullptr);
  ASSERT_TRUE(refusal);
  EXPECT_NE(refusal->find(u"[a-"), std::u16string::npos);

  PVDatatypeFacets enumerated;
  // The value itself is a good boolean, so what is refused is the use of an enumeration on this
  // base.
  enumerated.enumeration = {u"true"};
  // Without the reset, the text from the first refusal would satisfy the last check even if the
  // second derivation set none.
  refusal.reset();
  EXPECT_EQ(library.Derive(u"b", BuiltIn(u"boolean"), enumerated, false, &refusal), nullptr);
  EXPECT_TRUE(refusal);
}

// A validator whose check raises what it is told to.
class RaisingValidator : public PVDatatypeValidator {
public:
  enum Raise { kInvalidValue, kNotChecked, kOtherException, kOutOfMemory };
  explicit RaisingValidator(Raise raise) : raise_(raise) {}
  // The library's exceptions are thrown as pointers, to be deleted by whoever catches them, while
  // bad_alloc is thrown by value as the standard library does. Check has to deal with both forms.
  void Validate(const PVWChar* text) override {
    switch (raise_) {
      case kInvalidValue: throw new InvalidDatatypeValueException(PVDvString(u"bad: ").Concat(PVDvString(text)));
      case kNotChecked: throw new ValueNotCheckedException(PVDvString(u"gave up"));
      case kOtherException: throw new InvalidFacetException(PVDvString(u"t"), PVDvString(u"f"));
      case kOutOfMemory: throw std::bad_alloc();
    }
  }
  // The remaining members give fixed answers or do nothing, so the outcome of a check depends on
  // raise_ alone.
  int GetFacetsDefined() const override { return 0; }
  bool IsDerivedByList() const override { return false; }
  bool GetSecondFlag() const override { return false; }
  bool GetThirdFlag() const override { return false; }
  bool IsListValidator() const override { return false; }
  void SetFacets(const PVDvFacetTable&) override {}
  void SetDerivedByList(bool) override {}
  const PVWChar* GetName() const override { return u"raising"; }
  void SetName(const PVWChar*) override {}

private:
  Raise raise_;
};

TEST_F(DvLibrary, ErrorsOfACheckAreVerdictsAndRunningOutOfMemoryGoesOn) {
  // The reason for a refused value is the exception's own text, here "bad: " joined with the value
  // "v". For a value that was not checked the reason stays empty, even though one of the
  // exceptions carries "gave up".
  const struct {
    RaisingValidator::Raise raise;
    PVDatatype::Verdict verdict;
    std::u16string reason;
  } cases[] = {
      {RaisingValidator::kInvalidValue, PVDatatype::kInvalid, u"bad: v"},
      {RaisingValidator::kNotChecked, PVDatatype::kNotChecked, u""},
      {RaisingValidator::kOtherException, PVDatatype::kNotChecked, u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.raise);
    // The datatype takes over the validator, and both are gone at the end of each pass. TearDown's
    // count relies on that.
    PVDvDatatype type(std::make_unique<RaisingValidator>(c.raise));
    std::u16string reason;
    EXPECT_EQ(type.Check(u"v", &reason), c.verdict);
    EXPECT_EQ(reason, c.reason);
  }
  // Running out of memory says nothing about the value, so it must leave Check as the same
  // exception and not be turned into a verdict.
  PVDvDatatype starved(std::make_unique<RaisingValidator>(RaisingValidator::kOutOfMemory));
  EXPECT_THROW(starved.Check(u"v", nullptr), std::bad_alloc);
}

TEST_F(DvLibrary, ReleasingTheBuiltInsDeletesTheirValidatorsUntilAskedAgain) {
  BuiltIn(u"byte");
  BuiltIn(u"date");
  // Shows that the requests really made validators; otherwise the zero after the release would
  // prove nothing.
  EXPECT_GT(gDvValidatorCount, 0);
  library.ReleaseBuiltIns();
  EXPECT_EQ(gDvValidatorCount, 0);
  // The type is fetched anew after the release. 128 is one above the largest byte, so the refusal
  // shows that the new validator has its bounds again.
  EXPECT_EQ(Verdict(BuiltIn(u"byte"), u"128"), PVDatatype::kInvalid);
}

}  // namespace
