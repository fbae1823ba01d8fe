// Simple type definitions: the built-in types of the XML Schema grammar,
// attribute type codes, enumerations, facets, dependencies and the values
// they accept.

#include "DatatypeValidatorLib/pvdatatypemodule.h"
#include "schema/pvschemaatomictype.h"
#include "schema/pvschemabuiltintypes.h"
#include "schema/pvschemadecltable.h"
#include "schema/pvschemalisttype.h"
#include "schema/pvschemauniontype.h"

#include "schema_test_util.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <optional>
#include <string>

namespace {

constexpr std::u16string_view kXsdNs = u"http://www.w3.org/2001/XMLSchema";

// Both pointers are dereferenced unchecked, so the reference has to name a simple type that is in
// the table.
const PVSchemaSimpleType& SimpleAt(const PVSchemaDeclTable& table, PVSchemaRef ref) {
  return *table.GetTypeDef(ref)->AsSimpleType();
}

// Each test starts with a fresh table whose grammar 0 holds the built-in types. The helpers add
// user types to that same grammar and hand out references rather than pointers, so types can be
// linked to each other, cycles included.
class SchemaBuiltIns : public ::testing::Test {
protected:
  void SetUp() override { table.AddSchemaNamespace(kXsdNs); }
  PVSchemaRef Builtin(std::u16string_view name) const { return table.FindTypeRef(name, 0); }
  // The base is set before the type moves into the table. A base that does not exist yet is passed
  // as None and filled in later through Atomic.
  PVSchemaRef AddUserAtomic(std::u16string_view name, PVSchemaRef base) {
    auto type = std::make_unique<PVSchemaAtomicType>(name, PVSchemaSimpleType::kDefinedBySchema);
    type->baseType = base;
    return table.AddTypeDef(std::move(type), 0);
  }
  // The cast is unchecked: the reference must name an atomic type, since a list or a union would
  // make the access undefined.
  PVSchemaAtomicType& Atomic(PVSchemaRef ref) {
    return static_cast<PVSchemaAtomicType&>(*table.GetTypeDef(ref)->AsSimpleType());
  }
  PVSchemaDeclTable table;
};

TEST_F(SchemaBuiltIns, AnyTypeFirstThenEveryBuiltInAtIndexPlusOne) {
  const PVSchemaGrammar& grammar = *table.GetGrammar(0);
  ASSERT_EQ(grammar.GetTypeCount(), 46u);
  EXPECT_EQ(grammar.GetTypeDef(0)->name, u"anyType");
  EXPECT_EQ(grammar.GetTypeDef(0)->GetKind(), PVSchemaTypeDef::kAnyType);
  for (PVInt32 index = 0; index < kPVSchemaBuiltInCount; ++index) {
    SCOPED_TRACE(index);
    // Item 0 is taken by anyType, so the built-in with index 0, anySimpleType, is item 1, and item
    // 45 is the built-in with index 44.
    const PVSchemaSimpleType* type = grammar.GetTypeDef(PVUInt16(index + 1))->AsSimpleType();
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->name, pvSchemaBuiltInName(index));
    EXPECT_TRUE(type->IsBuiltIn());
    const bool isList = index == 24 || index == 29 || index == 31;
    EXPECT_EQ(type->GetVariety(), isList ? PVSchemaSimpleType::kList : PVSchemaSimpleType::kAtomic);
    if (isList) {
      const auto& list = static_cast<const PVSchemaListType&>(*type);
      EXPECT_EQ(list.builtInIndex, index);
      // The item number equals the list's own index because of the shift by one: the list with
      // index 24 sits at item 25, and its item type at item 24 is the built-in with index 23.
      EXPECT_EQ(list.itemType, PVSchemaRef(0, PVUInt16(index)));  // the atomic type just before
    } else {
      EXPECT_EQ(static_cast<const PVSchemaAtomicType&>(*type).builtInIndex, index);
    }
  }
  EXPECT_EQ(grammar.GetTypeDef(1)->name, u"anySimpleType");
  EXPECT_EQ(grammar.GetTypeDef(45)->name, u"positiveInteger");
}

// A type code is not simply inherited. NMTOKEN itself gives 8, a plain restriction of it gives 0,
// and a restriction with an enumeration gives 15. The built-in boolean also gives 15, and it
// reports four enumeration values although no facet was set on it here.
TEST_F(SchemaBuiltIns, AttributeTypeCodes) {
  const PVSchemaRef nmtoken = Builtin(u"NMTOKEN");
  const PVSchemaRef restricted = AddUserAtomic(u"color", nmtoken);
  Atomic(restricted).SetFacet(kPVSchemaFacetEnumeration, u"red");
  const PVSchemaRef plainRestriction = AddUserAtomic(u"word", nmtoken);
  const struct {
    PVSchemaRef type;
    PVUInt8 code;
  } cases[] = {
      {Builtin(u"string"), 0},   {Builtin(u"ENTITY"), 1}, {Builtin(u"ENTITIES"), 2}, {Builtin(u"ID"), 3},
      {Builtin(u"IDREF"), 4},    {Builtin(u"IDREFS"), 5}, {nmtoken, 8},             {Builtin(u"NMTOKENS"), 9},
      {Builtin(u"NOTATION"), 10}, {Builtin(u"boolean"), 15}, {restricted, 15},      {plainRestriction, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type.Item());
    EXPECT_EQ(SimpleAt(table, c.type).GetAttributeTypeCode(&table), c.code);
  }
  const PVSchemaEnumeration* values = SimpleAt(table, Builtin(u"boolean")).GetEnumeration(&table);
  ASSERT_NE(values, nullptr);
  ASSERT_EQ(values->GetCount(), 4u);
  EXPECT_EQ(values->GetAt(0), u"true");
  EXPECT_EQ(values->GetAt(1), u"false");
  EXPECT_EQ(values->GetAt(2), u"1");
  EXPECT_EQ(values->GetAt(3), u"0");
}

TEST_F(SchemaBuiltIns, FacetsByNumberAndName) {
  EXPECT_EQ(pvSchemaFacetName(0), u"length");
  EXPECT_EQ(pvSchemaFacetName(11), u"fractionDigits");
  // Facet numbers run from 0 to 11. The number 12 stands for an unknown facet in both directions:
  // it has no name, and looking up an unknown name returns it.
  EXPECT_EQ(pvSchemaFacetName(12), u"");
  EXPECT_EQ(pvSchemaFacetNumber(u"whiteSpace"), 5);
  EXPECT_EQ(pvSchemaFacetNumber(u"WhiteSpace"), 12);  // case-sensitive
  EXPECT_FALSE(pvSchemaFacetCanBeFixed(kPVSchemaFacetPattern));
  EXPECT_FALSE(pvSchemaFacetCanBeFixed(kPVSchemaFacetEnumeration));
  EXPECT_TRUE(pvSchemaFacetCanBeFixed(kPVSchemaFacetMaxLength));

  PVSchemaAtomicType& type = Atomic(AddUserAtomic(u"short", Builtin(u"string")));
  // Setting a facet again normally replaces its value, so the maximum length ends as 3.
  // Enumeration values accumulate instead, one for each call.
  type.SetFacet(kPVSchemaFacetMaxLength, u"5");
  type.SetFacet(kPVSchemaFacetMaxLength, u"3");  // replaces
  type.SetFacet(kPVSchemaFacetEnumeration, u"a");
  type.SetFacet(kPVSchemaFacetEnumeration, u"b");  // appends
  // A number beyond the facets must leave the type untouched: the maximum length still reads 3
  // below, and the enumeration still has two values.
  type.SetFacet(40, u"ignored");
  type.SetFacetFixed(kPVSchemaFacetMaxLength, true);
  EXPECT_EQ(type.GetFacet(kPVSchemaFacetMaxLength), u"3");
  EXPECT_TRUE(type.IsFacetFixed(kPVSchemaFacetMaxLength));
  EXPECT_FALSE(type.IsFacetFixed(kPVSchemaFacetLength));
  ASSERT_NE(type.GetOwnEnumeration(), nullptr);
  EXPECT_EQ(type.GetOwnEnumeration()->GetCount(), 2u);
}

// The chain under test runs from the union u through its member l to the item type a and from
// there to the base string, so a single query has to follow members, item types and bases alike.
TEST_F(SchemaBuiltIns, DependsOnThroughAtomicListAndUnionChains) {
  const PVSchemaRef string = Builtin(u"string");
  const PVSchemaRef a = AddUserAtomic(u"a", string);
  auto list = std::make_unique<PVSchemaListType>(u"l", PVSchemaSimpleType::kDefinedBySchema);
  list->itemType = a;
  const PVSchemaRef l = table.AddTypeDef(std::move(list), 0);
  auto both = std::make_unique<PVSchemaUnionType>(u"u");
  both->memberTypes.Add(Builtin(u"int"));
  both->memberTypes.Add(l);
  const PVSchemaRef u = table.AddTypeDef(std::move(both), 0);
  // Two named types restricting each other, and one that restricts itself.
  const PVSchemaRef x = AddUserAtomic(u"x", PVSchemaRef::None());
  const PVSchemaRef y = AddUserAtomic(u"y", x);
  // A cycle cannot be built in one pass, as each type needs the other's reference. So x enters the
  // table without a base, y is built on x, and only then is x pointed at y.
  Atomic(x).baseType = y;
  const PVSchemaRef self = AddUserAtomic(u"self", PVSchemaRef::None());
  Atomic(self).baseType = self;
  // This type leads into the cycle but does not lie on it. Asking whether it depends on itself
  // walks x, y, x and so on without ever meeting the target, so the walk must notice the
  // repetition and end with false.
  const PVSchemaRef toCycle = AddUserAtomic(u"toCycle", x);

  const struct {
    PVSchemaRef type, target;
    bool depends;
  } cases[] = {
      {a, string, true},  {l, string, true},  {l, a, true},     {u, string, true}, {u, Builtin(u"int"), true},
      {u, Builtin(u"ID"), false}, {string, a, false}, {a, a, false}, {x, x, true},   {y, y, true},
      {self, self, true}, {toCycle, toCycle, false}, {toCycle, y, true},
  };
  // A type depends on itself only when its chain comes back to it: true for x, y and self, false
  // for a. The relation also has a direction, as a depends on string but string does not depend on
  // a.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.type.Item()) + "->" + std::to_string(c.target.Item()));
    EXPECT_EQ(SimpleAt(table, c.type).DependsOn(table, c.target), c.depends);
  }
}

// Outer white space is removed before the check for int, boolean and types based on token, so "
// 12\n" is a valid int, while the inner space of "1 2" remains and fails. The restriction dark
// sets no facet itself, yet refuses "blue" through its base.
TEST_F(SchemaBuiltIns, ValuesAreCheckedByTheirValidatorsAfterWhiteSpace) {
  const PVSchemaRef color = AddUserAtomic(u"color", Builtin(u"token"));
  Atomic(color).SetFacet(kPVSchemaFacetEnumeration, u"red");
  const PVSchemaRef dark = AddUserAtomic(u"dark", color);  // inherits the enumeration
  auto both = std::make_unique<PVSchemaUnionType>(u"u");
  both->memberTypes.Add(color);
  const PVSchemaRef u = table.AddTypeDef(std::move(both), 0);
  const struct {
    PVSchemaRef type;
    std::u16string_view value;
    PVInt32 result;
  } cases[] = {
      {Builtin(u"boolean"), u"true", 0}, {Builtin(u"boolean"), u"yes", -1}, {color, u"red", 0},
      {color, u"blue", -1},              {dark, u"blue", -1},               {u, u"blue", -1}, {u, u"red", 0},
      {Builtin(u"int"), u"twelve", -1}, {Builtin(u"int"), u" 12\n", 0}, {Builtin(u"int"), u"1 2", -1},
      {color, u" red ", 0},              {Builtin(u"string"), u" a\tb ", 0},
      {Builtin(u"boolean"), u"\ttrue ", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.value.begin(), c.value.end()));
    // The rest of the array is zero, so the text is terminated even if Validate writes nothing. A
    // refusal has to quote the refused value, which the initial "x" alone would not satisfy.
    PVWChar message[128] = {u'x'};
    EXPECT_EQ(SimpleAt(table, c.type).Validate(&table, c.value, message, 128), c.result);
    if (c.result != 0) {
      EXPECT_NE(std::u16string_view(message).find(c.value), std::u16string_view::npos);
    }
  }
  // A message longer than the buffer is cut and terminated.
  PVWChar small[6];
  EXPECT_EQ(SimpleAt(table, color).Validate(&table, u"blue", small, 6), -1);
  EXPECT_EQ(std::u16string_view(small).size(), 5u);
}

// The base string keeps white space, so kept refuses " a b", but the type spaced sets its own
// collapse and turns "  a \n b " into "a b". The type line takes replacement from
// normalizedString: "\ta\nb" becomes " a b", whose leading space matches the enumeration, whereas
// "a b" lacks it.
TEST_F(SchemaBuiltIns, AUserTypeFollowsItsOwnWhiteSpaceFacetElseItsBases) {
  const PVSchemaRef spaced = AddUserAtomic(u"spaced", Builtin(u"string"));
  Atomic(spaced).SetFacet(kPVSchemaFacetEnumeration, u"a b");
  Atomic(spaced).SetFacet(kPVSchemaFacetWhiteSpace, u"collapse");
  const PVSchemaRef kept = AddUserAtomic(u"kept", Builtin(u"string"));
  Atomic(kept).SetFacet(kPVSchemaFacetEnumeration, u"a b");
  const PVSchemaRef line = AddUserAtomic(u"line", Builtin(u"normalizedString"));
  Atomic(line).SetFacet(kPVSchemaFacetEnumeration, u" a b");
  const struct {
    PVSchemaRef type;
    std::u16string_view value;
    PVInt32 result;
  } cases[] = {
      {spaced, u"  a \n b ", 0}, {kept, u" a b", -1}, {kept, u"a b", 0}, {line, u"\ta\nb", 0}, {line, u"a b", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.value.begin(), c.value.end()));
    PVWChar message[128];
    EXPECT_EQ(SimpleAt(table, c.type).Validate(&table, c.value, message, 128), c.result);
  }
}

// The value 2147483648 is one more than the largest int and no boolean either, so both members
// refuse it. The nested union accepts "0" through its inner union and "2001-01-01" through date.
TEST_F(SchemaBuiltIns, AUnionValueIsValidWhenOneMemberAcceptsIt) {
  auto numberOrFlag = std::make_unique<PVSchemaUnionType>(u"numberOrFlag");
  numberOrFlag->memberTypes.Add(Builtin(u"int"));
  numberOrFlag->memberTypes.Add(Builtin(u"boolean"));
  const PVSchemaRef both = table.AddTypeDef(std::move(numberOrFlag), 0);
  auto nested = std::make_unique<PVSchemaUnionType>(u"nested");
  nested->memberTypes.Add(both);
  nested->memberTypes.Add(Builtin(u"date"));
  const PVSchemaRef outer = table.AddTypeDef(std::move(nested), 0);
  auto loop = std::make_unique<PVSchemaUnionType>(u"loop");
  // The union can only contain itself once the table has given it a reference. Moving the
  // unique_ptr does not move the object, so this C++ reference still reaches the type after the
  // table has taken it.
  PVSchemaUnionType& loopType = *loop;
  const PVSchemaRef self = table.AddTypeDef(std::move(loop), 0);
  loopType.memberTypes.Add(self);
  const struct {
    PVSchemaRef type;
    std::u16string_view value;
    PVInt32 result;
  } cases[] = {
      {both, u"12", 0},  {both, u" true ", 0}, {both, u"x", -1},          {both, u"2147483648", -1},
      {outer, u"0", 0},  {outer, u"2001-01-01", 0}, {outer, u"x", -1}, {self, u"x", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.value.begin(), c.value.end()));
    // The marker text shows whether Validate wrote a message, which it must do for each refusal.
    PVWChar message[128] = u"unchanged";
    EXPECT_EQ(SimpleAt(table, c.type).Validate(&table, c.value, message, 128), c.result);
    if (c.result != 0) { EXPECT_NE(std::u16string(message), u"unchanged"); }
  }
  PVWChar message[128];
  // When no member accepts the value, the union's message is the one its last member, boolean,
  // gives on its own.
  ASSERT_EQ(SimpleAt(table, both).Validate(&table, u"x", message, 128), -1);
  PVWChar flagMessage[128];
  ASSERT_EQ(SimpleAt(table, Builtin(u"boolean")).Validate(&table, u"x", flagMessage, 128), -1);
  EXPECT_EQ(std::u16string(message), std::u16string(flagMessage));
  // A union whose single member is itself has nothing that could accept a value. The check has to
  // end, and it reports the same message as a type whose values cannot be checked.
  ASSERT_EQ(SimpleAt(table, self).Validate(&table, u"x", message, 128), -1);
  EXPECT_EQ(std::u16string(message), MessageText(8606));
}

// The value "true" is a boolean and is also listed in the enumeration, but it is refused all the
// same: a type whose facet is not accepted by its base cannot vouch for a value.
TEST_F(SchemaBuiltIns, AFacetTheBaseRefusesLeavesValuesNotChecked) {
  const PVSchemaRef odd = AddUserAtomic(u"odd", Builtin(u"boolean"));
  Atomic(odd).SetFacet(kPVSchemaFacetEnumeration, u"true");
  PVWChar message[128];
  EXPECT_EQ(SimpleAt(table, odd).Validate(&table, u"true", message, 128), -1);
  EXPECT_EQ(std::u16string(message), MessageText(8606));
}

// A datatype whose check comes to what it is told; without a verdict it
// runs out of memory.
class ToldDatatype final : public PVDatatype {
public:
  explicit ToldDatatype(std::optional<Verdict> verdict) : verdict_(verdict) {}
  // A reason is written for kInvalid alone. With kNotChecked it stays untouched, so the caller has
  // to supply the general message itself.
  Verdict Check(const PVWChar* value, std::u16string* reason) override {
    if (!verdict_) throw std::bad_alloc();
    if (*verdict_ == kInvalid) *reason = u"bad: " + std::u16string(value);
    return *verdict_;
  }

private:
  std::optional<Verdict> verdict_;
};

// A type whose validator is a told one, or is refused by the library.
class TypeWithValidator : public PVSchemaAtomicType {
public:
  explicit TypeWithValidator(std::optional<PVDatatype::Verdict> verdict, bool refused = false)
      : PVSchemaAtomicType(u"t", kDefinedBySchema), verdict_(verdict), refused_(refused) {}

protected:
  // The base validator is ignored, so the outcome depends on the constructor arguments alone. On
  // refusal the optional is given a value along with the null result, which sets a refusal apart
  // from merely having no validator; the caller must pass a valid pointer for it.
  std::unique_ptr<PVDatatype> CreateValidator(PVDatatype*, std::optional<std::u16string>* refusal) const override {
    if (!refused_) return std::make_unique<ToldDatatype>(verdict_);
    *refusal = u"";
    return nullptr;
  }

private:
  std::optional<PVDatatype::Verdict> verdict_;
  bool refused_;
};

// Only kValid yields 0 and leaves the buffer alone. An invalid value brings the datatype's own
// reason, while an unchecked value and a refused validator both end in -1 with the general
// message.
TEST(SchemaSimpleTypes, AFailedCheckIsNeverAValidValue) {
  const struct {
    std::optional<PVDatatype::Verdict> verdict;
    bool refused;
    PVInt32 result;
    std::u16string message;
  } cases[] = {
      {PVDatatype::kValid, false, 0, u"unchanged"},
      {PVDatatype::kInvalid, false, -1, u"bad: v"},
      {PVDatatype::kNotChecked, false, -1, MessageText(8606)},
      {std::nullopt, true, -1, MessageText(8606)},
  };
  for (const auto& c : cases) {
    // The pointer difference is the row's index in the table.
    SCOPED_TRACE(&c - cases);
    const TypeWithValidator type(c.verdict, c.refused);
    PVWChar message[128] = u"unchanged";
    EXPECT_EQ(type.Validate(nullptr, u"v", message, 128), c.result);
    EXPECT_EQ(std::u16string(message), c.message);
  }
  // Without a verdict and without a refusal, the validator is created and its check throws. The
  // exception has to leave Validate, as turning it into -1 would blame the value for a lack of
  // memory.
  const TypeWithValidator starved(std::nullopt);
  PVWChar message[8];
  EXPECT_THROW(starved.Validate(nullptr, u"v", message, 8), std::bad_alloc) << "running out of memory goes on";
}

TEST_F(SchemaBuiltIns, LongChainsGetAValidatorAndCyclesOfBasesNone) {
  PVSchemaRef base = Builtin(u"string");
  // With 60000 restrictions in a row, code that recursed once for each base could exhaust the
  // stack, both when building the validator and when destroying the types.
  for (int n = 0; n < 60000; ++n) base = AddUserAtomic(u"", base);
  PVSchemaRef list;
  {
    auto type = std::make_unique<PVSchemaListType>(u"l", PVSchemaSimpleType::kDefinedBySchema);
    type->itemType = base;
    list = table.AddTypeDef(std::move(type), 0);
  }
  const PVSchemaRef self = AddUserAtomic(u"self", PVSchemaRef::None());
  Atomic(self).baseType = self;
  for (const PVSchemaRef type : {base, list, self}) {
    SCOPED_TRACE(type.Item());
    // Only the type that is its own base gets no validator. It still accepts the value below,
    // unlike a type whose validator was refused, which gives -1.
    EXPECT_EQ(SimpleAt(table, type).GetValidator(&table) == nullptr, type == self);
    PVWChar message[32];
    EXPECT_EQ(SimpleAt(table, type).Validate(&table, u"v", message, 32), 0);
  }
}

TEST(SchemaSimpleTypes, LiveCountFollowsEveryVariety) {
  // The count is compared with its starting value rather than with zero, because other simple
  // types may be alive elsewhere in the process.
  const long before = PVSchemaSimpleType::GetLiveCount();
  {
    PVSchemaAtomicType atomic;
    PVSchemaListType list;
    PVSchemaUnionType both(u"u");
    EXPECT_EQ(PVSchemaSimpleType::GetLiveCount(), before + 3);
    EXPECT_FALSE(both.IsBuiltIn());
    EXPECT_FALSE(list.IsBuiltIn());
  }
  EXPECT_EQ(PVSchemaSimpleType::GetLiveCount(), before);
}

}  // namespace
