// Complex type derivation: inherited attribute uses, extended content,
// simple content, and chains and cycles of base types.

#include "schema/pvschemaatomictype.h"
#include "schema/pvschemacomplextype.h"
#include "schema/pvschemadecltable.h"
#include "schema/pvschemamessages.h"

#include "schema_test_util.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Builds complex types by hand in a table, without reading a document, and calls Derive on them.
// Built-in types are in grammar 0 and the test's own components in grammar g, which is 1 after
// SetUp.
class SchemaDerivation : public ::testing::Test {
protected:
  void SetUp() override {
    table.AddSchemaNamespace(u"http://www.w3.org/2001/XMLSchema");
    g = table.GetOrAddGrammar(u"urn:t");
  }

  // The base and derivation are set before the table takes the type over. A base must already have
  // a reference, so a cycle can only be closed afterwards, by changing baseType in place.
  PVSchemaRef AddComplex(std::u16string_view name, PVSchemaRef base = PVSchemaRef::None(),
                         PVInt32 derivation = PVSchemaComplexType::kRestriction) {
    auto type = std::make_unique<PVSchemaComplexType>(name);
    type->baseType = base;
    type->derivation = derivation;
    return table.AddTypeDef(std::move(type), g);
  }
  PVSchemaComplexType& Complex(PVSchemaRef ref) { return *table.GetTypeDef(ref)->AsComplexType(); }

  // An attribute use has to be entered twice: in the grammar, which owns the declaration, and in
  // the type's attributeUses, which Derive extends. The scope is the type itself, so the use is
  // local and has no namespace unless its form is qualified.
  PVSchemaRef AddUse(PVSchemaRef type, std::u16string_view name, PVInt32 use = PVSchemaAttributeDecl::kOptional) {
    auto decl = std::make_unique<PVSchemaAttributeDecl>(name, type, g);
    decl->use = use;
    const PVSchemaRef ref = table.AddAttributeDecl(std::move(decl), g);
    Complex(type).attributeUses.Add(ref);
    return ref;
  }
  PVSchemaRef AddElement(std::u16string_view name) {
    return table.AddElementDecl(std::make_unique<PVSchemaElementDecl>(name, PVSchemaRef::None(), g), g);
  }
  // Names in the order of attributeUses. The type's own uses come first and inherited ones follow,
  // so the tests can check order as well as content.
  std::vector<std::u16string> UseNames(PVSchemaRef type) {
    std::vector<std::u16string> names;
    for (const PVSchemaRef use : Complex(type).attributeUses) names.push_back(table.GetAttributeDecl(use)->name);
    return names;
  }

  PVSchemaDeclTable table;
  PVUInt16 g = 0;
};

using Names = std::vector<std::u16string>;

TEST_F(SchemaDerivation, InheritsUsesInOrderSkippingProhibitedAndRedeclared) {
  const PVSchemaRef base = AddComplex(u"base");
  AddUse(base, u"a");
  AddUse(base, u"b", PVSchemaAttributeDecl::kProhibited);
  AddUse(base, u"c");
  const PVSchemaRef derived = AddComplex(u"derived", base, PVSchemaComplexType::kExtension);
  const PVSchemaRef ownA = AddUse(derived, u"a");
  // The base offers a, b and c. Its a is dropped because the derived type declares its own, and b
  // because it is prohibited, so only c is added behind the own a.
  Complex(derived).Derive(table);
  EXPECT_EQ(UseNames(derived), (Names{u"a", u"c"}));
  // The names alone would not show which a was kept. Comparing references proves it is the derived
  // type's own.
  EXPECT_EQ(Complex(derived).attributeUses[0], ownA);
  EXPECT_TRUE(Complex(base).derived);

  // Deriving again changes nothing.
  Complex(derived).Derive(table);
  EXPECT_EQ(UseNames(derived), (Names{u"a", u"c"}));
}

TEST_F(SchemaDerivation, SameNameInAnotherNamespaceIsAnotherUse) {
  const PVSchemaRef base = AddComplex(u"base");
  // The form is changed through the table's declaration, before Derive compares uses. The base's a
  // is then in urn:t and the derived type's a in no namespace, so neither hides the other and both
  // stay.
  PVSchemaAttributeDecl& qualified = *table.GetAttributeDecl(AddUse(base, u"a"));
  qualified.form = PVSchemaDecl::kQualified;
  const PVSchemaRef derived = AddComplex(u"derived", base);
  AddUse(derived, u"a");  // local and unqualified: no namespace
  Complex(derived).Derive(table);
  EXPECT_EQ(UseNames(derived), (Names{u"a", u"a"}));
}

TEST_F(SchemaDerivation, AChainDerivesItsBasesFirst) {
  const PVSchemaRef t1 = AddComplex(u"T1");
  const PVSchemaRef t2 = AddComplex(u"T2", t1, PVSchemaComplexType::kExtension);
  const PVSchemaRef t3 = AddComplex(u"T3", t2, PVSchemaComplexType::kExtension);
  AddUse(t1, u"one");
  AddUse(t2, u"two");
  AddUse(t3, u"three");
  const PVSchemaRef x = AddElement(u"x"), y = AddElement(u"y");
  // Only T1 and T3 have content. T2 has none of its own, so x can reach T3 only if T2 first takes
  // over T1's content.
  Complex(t1).contentModel.BeginGroup(PVSchemaGroupParticle::kSequence, 1, 1);
  Complex(t1).contentModel.AddElement(x, 1, 1);
  Complex(t1).contentModel.EndGroup();
  Complex(t3).contentModel.BeginGroup(PVSchemaGroupParticle::kSequence, 1, 1);
  Complex(t3).contentModel.AddElement(y, 1, 1);
  Complex(t3).contentModel.EndGroup();

  // One call on the last type derives the whole chain. Each type adds its base's finished list
  // behind its own uses, which gives three, two, one.
  Complex(t3).Derive(table);
  EXPECT_EQ(UseNames(t3), (Names{u"three", u"two", u"one"}));
  EXPECT_TRUE(Complex(t2).derived);
  EXPECT_TRUE(Complex(t1).derived);
  // T3's content: x (through T2) then y.
  const PVSchemaContentModel& model = Complex(t3).contentModel;
  ASSERT_GT(model.GetStateCount(), 0u);
  // State 0 is where content starts, and a transition of -1 means the element is not allowed
  // there. So y is refused at the start and accepted in the state that x leads to.
  const PVInt32 afterX = model.GetState(0).FindTransition(x);
  ASSERT_GE(afterX, 0);
  EXPECT_EQ(model.GetState(0).FindTransition(y), -1);
  EXPECT_GE(model.GetState(std::size_t(afterX)).FindTransition(y), 0);
}

TEST_F(SchemaDerivation, ACycleOfBaseTypesEnds) {
  const PVSchemaRef a = AddComplex(u"a");
  const PVSchemaRef b = AddComplex(u"b", a, PVSchemaComplexType::kExtension);
  // Closes the cycle, which is possible only now that b has a reference. Deriving a then derives
  // b, which meets a again while a is still under way. The walk ends there, and a gets b's y once.
  Complex(a).baseType = b;
  Complex(a).derivation = PVSchemaComplexType::kExtension;
  AddUse(a, u"x");
  AddUse(b, u"y");
  const PVSchemaRef self = AddComplex(u"self");
  // The shortest cycle, a type that is its own base. Its use z must not be added to itself a
  // second time.
  Complex(self).baseType = self;
  AddUse(self, u"z");
  Complex(a).Derive(table);
  Complex(self).Derive(table);
  EXPECT_TRUE(Complex(a).derived);
  EXPECT_TRUE(Complex(b).derived);
  EXPECT_EQ(UseNames(a), (Names{u"x", u"y"}));
  EXPECT_EQ(UseNames(self), (Names{u"z"}));
}

TEST_F(SchemaDerivation, SimpleContent) {
  const PVSchemaRef string = table.FindTypeRef(u"string", 0);
  // Simple content extending a simple type: nothing to inherit.
  const PVSchemaRef fromSimple = AddComplex(u"fromSimple", string, PVSchemaComplexType::kExtension);
  Complex(fromSimple).simpleContentType = string;
  Complex(fromSimple).Derive(table);
  EXPECT_TRUE(Complex(fromSimple).derived);
  EXPECT_EQ(Complex(fromSimple).simpleContentType, string);

  // A restriction of it: its own simple type gets the base's simple content as its base.
  auto own = std::make_unique<PVSchemaAtomicType>(u"", PVSchemaSimpleType::kDefinedBySchema);
  // The type is made without a base. Derive has to fill it in, which the baseType check below
  // shows.
  own->SetFacet(kPVSchemaFacetMaxLength, u"3");
  const PVSchemaRef ownType = table.AddTypeDef(std::move(own), g);
  const PVSchemaRef restriction = AddComplex(u"restriction", fromSimple);
  Complex(restriction).simpleContentType = ownType;
  Complex(restriction).Derive(table);
  EXPECT_EQ(Complex(restriction).simpleContentType, ownType);
  EXPECT_EQ(static_cast<PVSchemaAtomicType*>(table.GetTypeDef(ownType)->AsSimpleType())->baseType, string);

  // An extension of it takes the base's simple content type.
  const PVSchemaRef extension = AddComplex(u"extension", restriction, PVSchemaComplexType::kExtension);
  // This value is there to be replaced: the extension ends up with ownType, the content type of
  // its base, and not with the string set here.
  Complex(extension).simpleContentType = string;
  Complex(extension).Derive(table);
  EXPECT_EQ(Complex(extension).simpleContentType, ownType);

  // Simple content over element content is refused.
  const PVSchemaRef elements = AddComplex(u"elements");
  // The base has an element in its content and no simple content type, so the extension below has
  // nothing to build simple content on and Derive reports an error.
  Complex(elements).contentModel.BeginGroup(PVSchemaGroupParticle::kSequence, 1, 1);
  Complex(elements).contentModel.AddElement(AddElement(u"e"), 1, 1);
  Complex(elements).contentModel.EndGroup();
  const PVSchemaRef bad = AddComplex(u"bad", elements, PVSchemaComplexType::kExtension);
  Complex(bad).simpleContentType = string;
  EXPECT_EQ(SchemaErrorOf([&] { Complex(bad).Derive(table); }), MessageText(kPVSchemaSimpleContentOverElements));
}

TEST_F(SchemaDerivation, AnyTypeBaseInheritsNothing) {
  // The derived type keeps just its own attribute, and the open content of anyType is not copied
  // into its content model either.
  const PVSchemaRef derived = AddComplex(u"d", table.FindTypeRef(u"anyType", 0), PVSchemaComplexType::kExtension);
  AddUse(derived, u"a");
  Complex(derived).Derive(table);
  EXPECT_EQ(UseNames(derived), (Names{u"a"}));
  EXPECT_TRUE(Complex(derived).contentModel.IsEmpty());
}

}  // namespace
