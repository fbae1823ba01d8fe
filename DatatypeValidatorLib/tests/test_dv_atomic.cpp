/*
 * Tests the twelve atomic validators as freshly built, the shared table of facet flags, and the
 * independence of clones. TheTwelve pairs a new validator of each class with its expected name and
 * facet mask, and AllowedOf reads the mask back through the concrete class. The clone tests set
 * facets on one object and check that the other keeps its own.
 */
#include "DatatypeValidatorLib/pvdvatomicvalidator.h"
#include "DatatypeValidatorLib/pvdvfacetflags.h"
#include "DatatypeValidatorLib/util/pvdvfacettable.h"

#include "dv_test_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct Instance {
  std::unique_ptr<PVDatatypeValidator> validator;
  const char16_t* name;
  int allowed;
};

template <class V>
Instance Make(const char16_t* name, int allowed) {
  return {std::make_unique<V>(), name, allowed};
}

std::vector<Instance> TheTwelve() {
  std::vector<Instance> all;
  // The masks are sums of the facet flags tested further down. 31 is the three length facets,
  // pattern and enumeration; 504 is pattern, enumeration and the four bounds; 511 is both of these
  // joined; 2040 is 504 plus totalDigits and fractionDigits.
  all.push_back(Make<PVDvStringValidator>(u"string", 511));
  all.push_back(Make<PVDvHexBinaryValidator>(u"hexBinary", 31));
  all.push_back(Make<PVDvDecimalValidator>(u"decimal", 2040));
  all.push_back(Make<PVDvIntegerValidator>(u"integer", 2040));
  all.push_back(Make<PVDvIdValidator>(u"ID", 511));
  all.push_back(Make<PVDvIdrefValidator>(u"IDREF", 511));
  all.push_back(Make<PVDvNotationValidator>(u"NOTATION", 511));
  all.push_back(Make<PVDvEntityValidator>(u"ENTITY", 511));
  all.push_back(Make<PVDvQNameValidator>(u"QName", 511));
  all.push_back(Make<PVDvAnyUriValidator>(u"anyURI", 31));
  all.push_back(Make<PVDvFloatValidator>(u"float", 504));
  all.push_back(Make<PVDvDoubleValidator>(u"double", 504));
  return all;
}

// Tries the concrete classes in turn and asks the first that fits for its mask. A validator of
// none of them gives -1, which equals no expected mask.
int AllowedOf(const PVDatatypeValidator& v) {
#define PV_TRY(T) \
  if (auto* a = dynamic_cast<const T*>(&v)) return a->GetAllowedFacets();
  PV_TRY(PVDvStringValidator) PV_TRY(PVDvHexBinaryValidator) PV_TRY(PVDvDecimalValidator)
  PV_TRY(PVDvIntegerValidator) PV_TRY(PVDvIdValidator) PV_TRY(PVDvIdrefValidator) PV_TRY(PVDvNotationValidator)
  PV_TRY(PVDvEntityValidator) PV_TRY(PVDvQNameValidator) PV_TRY(PVDvAnyUriValidator) PV_TRY(PVDvFloatValidator)
  PV_TRY(PVDvDoubleValidator)
#undef PV_TRY
  return -1;
}

TEST(DvAtomicValidator, TheTwelveInstances) {
  // Counted relative to what is alive already, so validators that exist outside this test do not
  // disturb it.
  const int alive = gDvValidatorCount;
  {
    // The inner block destroys the vector before the last check, which expects the count to be
    // back where it began.
    const std::vector<Instance> all = TheTwelve();
    EXPECT_EQ(gDvValidatorCount, alive + 12);
    for (const Instance& i : all) {
      EXPECT_EQ(std::u16string(i.validator->GetName()), i.name);
      // The label takes three characters of the name. Even "ID" has that many to read, as its
      // terminator is the third.
      EXPECT_EQ(AllowedOf(*i.validator), i.allowed) << std::string(i.name, i.name + 3);
      EXPECT_EQ(i.validator->GetFacetsDefined(), 0);
      EXPECT_FALSE(i.validator->IsDerivedByList());
      EXPECT_FALSE(i.validator->IsListValidator());
      EXPECT_FALSE(i.validator->GetSecondFlag());
      EXPECT_EQ(i.validator->GetBaseValidator(), nullptr);
      // The largest 32-bit int is what a validator reports when no maxLength was set.
      EXPECT_EQ(i.validator->GetMaxLength(), 2147483647);
      EXPECT_TRUE(i.validator->GetPattern().IsEmpty());
      // Without a base, NewInstance has nothing to derive from and gives null.
      EXPECT_EQ(i.validator->NewInstance(nullptr, nullptr, false), nullptr);
      EXPECT_FALSE(i.validator->IsStringKind());
      EXPECT_EQ(i.validator->GetTypeCode(), 0);
    }
  }
  EXPECT_EQ(gDvValidatorCount, alive);
}

TEST(DvAtomicValidator, FacetFlagsAreFilledOnceInTheirOrder) {
  PVDvStringValidator first;
  EXPECT_FALSE(pvDvFillFacetFlags());  // already filled by the first validator
  const struct {
    const char16_t* name;
    int flag;
  } rows[] = {{u"length", 1},        {u"minLength", 2},      {u"maxLength", 4},     {u"pattern", 8},
              {u"enumeration", 16},  {u"maxInclusive", 32},  {u"maxExclusive", 64}, {u"minInclusive", 128},
              {u"minExclusive", 256}, {u"totalDigits", 512}, {u"fractionDigits", 1024}};
  for (const auto& row : rows) {
    const int* flag = gDvFacetFlags().get(row.name);
    // Stops the test before a missing entry is dereferenced below.
    ASSERT_TRUE(flag);
    EXPECT_EQ(*flag, row.flag);
  }
  EXPECT_EQ(gDvFacetFlags().get(u"whiteSpace"), nullptr);
}

TEST(DvAtomicValidator, ACloneIsIndependent) {
  PVDvIntegerValidator base;
  base.SetTypeCode(4);
  base.SetStringKind(true);
  PVDvFacetTable facets;
  facets.SetFacet(u"maxInclusive", u"10");
  facets.SetFacet(u"pattern", u"[0-9]+");
  base.SetFacets(facets);

  // Clone returns a raw pointer that the caller owns.
  std::unique_ptr<PVDatatypeValidator> clone(base.Clone());
  // A cast to a reference throws if the clone has another class, so this line also checks its
  // type.
  auto& copy = dynamic_cast<PVDvIntegerValidator&>(*clone);
  EXPECT_EQ(std::u16string(copy.GetName()), u"integer");
  EXPECT_EQ(copy.GetTypeCode(), 4);
  EXPECT_TRUE(copy.IsStringKind());
  // "010" equals the stored "10" because the comparison is by integer value, not by text.
  EXPECT_TRUE(copy.MaxInclusive().Equal(PVDvIntegerValue(u"010", gDvPatternInteger, PVDvString(u"integer"))));
  EXPECT_EQ(copy.GetFacetsDefined(), kDvMaxInclusive | kDvPattern);
  EXPECT_EQ(copy.PatternStepCount(), 1u);

  copy.SetName(u"small");
  PVDvFacetTable narrower;
  narrower.SetFacet(u"maxInclusive", u"5");
  // Narrows the clone from 10 to 5; the checks below expect the base to keep 10 and its own name.
  copy.SetFacets(narrower);
  EXPECT_EQ(Text(base.MaxInclusive().Text()), u"10");
  EXPECT_EQ(std::u16string(base.GetName()), u"integer");
  EXPECT_EQ(Text(copy.MaxInclusive().Text()), u"5");
}

TEST(DvAtomicValidator, ACloneOfTheBuiltInStringHasNoFacets) {
  PVDvStringValidator base;
  std::unique_ptr<PVDatatypeValidator> clone(base.Clone());
  auto& copy = dynamic_cast<PVDvStringValidator&>(*clone);
  EXPECT_EQ(std::u16string(copy.GetName()), u"string");
  EXPECT_EQ(copy.GetAllowedFacets(), 511);
  EXPECT_EQ(copy.GetFacetsDefined(), 0);
  // Facet checking is on, yet with no facets defined arbitrary text passes.
  EXPECT_TRUE(copy.IsFacetChecking());
  EXPECT_NO_THROW(copy.Validate(u"anything at all"));
}

}  // namespace
