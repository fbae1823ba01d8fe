// The XML Schema document type over a small grammar built here.

#include "base/encoding/pvqname.h"
#include "model/doctype/pvschemadoctype.h"
#include "schema/pvschemaatomictype.h"
#include "schema/pvschemacomplextype.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::u16string S(const PVWChar* text) { return text ? text : u"(null)"; }

// Grammar 0 "urn:a" (the target) and grammar 1 "urn:b".
//   urn:a: global item (complex: attributes id, lang (prohibited), kind;
//          local element note, unqualified), global code (simple, fixed
//          "X"), abstract base, a wildcard
//   urn:b: global item (simple)
class SchemaDocType : public ::testing::Test {
protected:
  void SetUp() override {
    PVSchemaDeclTable& table = dt.Table();
    const PVUInt16 a = table.GetOrAddGrammar(u"urn:a");
    const PVUInt16 b = table.GetOrAddGrammar(u"urn:b");
    table.SetMainGrammarIndex(a);

    const PVSchemaRef text = table.AddTypeDef(std::make_unique<PVSchemaAtomicType>(u"string", 1), a);
    auto choice = std::make_unique<PVSchemaAtomicType>(u"", PVSchemaAtomicType::kDefinedBySchema);
    choice->baseType = text;
    choice->AddEnumeration(u"one");
    choice->AddEnumeration(u"two");
    const PVSchemaRef choiceType = table.AddTypeDef(std::move(choice), a);
    auto item = std::make_unique<PVSchemaComplexType>(u"");
    const PVSchemaRef itemType(a, 2);
    const PVSchemaRef note(a, 3), code(a, 1);
    item->mixed = true;
    item->contentModel.BeginGroup(PVSchemaGroupParticle::kSequence, 1, 1);
    item->contentModel.AddElement(note, 1, 1);
    item->contentModel.AddElement(code, 0, 1);
    item->contentModel.EndGroup();
    item->localElements.Add(note);
    ASSERT_EQ(table.AddTypeDef(std::move(item), a), itemType);
    table.AddTypeDef(std::make_unique<PVSchemaAtomicType>(u"string", 1), b);

    PVSchemaComplexType& itemDef = *table.GetTypeDef(itemType)->AsComplexType();
    itemDef.attributeUses.Add(Attribute(u"id", itemType, text, PVSchemaAttributeDecl::kRequired));
    itemDef.attributeUses.Add(Attribute(u"lang", itemType, text, PVSchemaAttributeDecl::kProhibited));
    itemDef.attributeUses.Add(Attribute(u"kind", itemType, choiceType, PVSchemaAttributeDecl::kOptional));
    PVSchemaAttributeDecl& kind = *table.GetAttributeDecl(itemDef.attributeUses[2]);
    kind.hasDefault = true;
    kind.value = u"one";

    Element(u"item", a, PVSchemaRef::None(), itemType);
    PVSchemaElementDecl& codeDecl = Element(u"code", a, PVSchemaRef::None(), text);
    codeDecl.fixed = codeDecl.hasDefault = true;
    codeDecl.value = u"X";
    Element(u"base", a, PVSchemaRef::None(), text).abstract = true;
    Element(u"note", a, itemType, text).form = PVSchemaDecl::kUnqualified;
    Element(u"{any}", a, itemType, PVSchemaRef::None()).SetWildcard(std::make_unique<PVSchemaWildcard>());
    Element(u"item", b, PVSchemaRef::None(), PVSchemaRef(b, 0));
    dt.Renumber();
  }

  PVSchemaElementDecl& Element(const char16_t* name, PVUInt16 grammar, PVSchemaRef scope, PVSchemaRef type) {
    auto decl = std::make_unique<PVSchemaElementDecl>(name, scope, grammar);
    decl->type = type;
    return *dt.Table().GetElementDecl(dt.Table().AddElementDecl(std::move(decl), grammar));
  }

  PVSchemaRef Attribute(const char16_t* name, PVSchemaRef scope, PVSchemaRef type, PVInt32 use) {
    auto decl = std::make_unique<PVSchemaAttributeDecl>(name, scope, 0);
    decl->type = type;
    decl->use = use;
    return dt.Table().AddAttributeDecl(std::move(decl), 0);
  }

  PVSchemaDocType dt;
};

TEST_F(SchemaDocType, NumberingAndNamesAcrossNamespaces) {
  EXPECT_EQ(dt.GetKind(), PVDocType::kSchema);
  ASSERT_EQ(dt.GetElementCount(), 4);  // the abstract declaration has no id
  EXPECT_EQ(dt.ElementIdByName(u"item"), 0);
  EXPECT_EQ(dt.ElementIdByName(u"x:code"), 1);
  EXPECT_EQ(dt.ElementIdByQName(PVQName(u"urn:b", u"item")), 3);
  EXPECT_EQ(dt.ElementIdByQName(PVQName(u"urn:a", u"item")), 0);
  EXPECT_EQ(dt.ElementIdByQName(PVQName(u"*", u"item")), 0);
  EXPECT_EQ(dt.ElementIdByQName(PVQName(u"urn:c", u"item")), -1);
  EXPECT_EQ(S(dt.ElementName(-2)), u".COMMENT");
  EXPECT_EQ(S(dt.GetTargetNamespace()), u"urn:a");
  EXPECT_FALSE(dt.UsesOnlyOwnNamespace());
}

TEST_F(SchemaDocType, UnqualifiedLocalElementIsFoundUnderItsParent) {
  const PVInt16 note = 2;
  EXPECT_FALSE(dt.IsGlobalElement(note));
  EXPECT_EQ(dt.GetElementNamespace(note), nullptr);
  EXPECT_EQ(dt.ElementIdByNamespaceAndName(u"", u"note", 0), note);
  EXPECT_EQ(dt.ElementIdByNamespaceAndName(u"", u"note", 1), -1);  // not global
  EXPECT_EQ(dt.GetLocalElementCount(0), 1);
  EXPECT_EQ(dt.GetLocalElementId(0, 0), note);
}

// A name is looked for among the local declarations of the parent's type
// and its bases, then among the globals, then among the undeclared
// elements; the URI "*" matches every namespace, an empty or null one none.
TEST_F(SchemaDocType, NamesAreFoundInTheParentsScopeThenGloballyThenUndeclared) {
  PVSchemaDeclTable& table = dt.Table();
  const PVUInt16 a = table.FindGrammar(u"urn:a");
  auto derived = std::make_unique<PVSchemaComplexType>(u"");
  derived->baseType = PVSchemaRef(a, 2);
  const PVSchemaRef derivedType = table.AddTypeDef(std::move(derived), a);
  Element(u"derived", a, PVSchemaRef::None(), derivedType);
  dt.Renumber();
  const PVInt16 item = dt.ElementIdByQName(PVQName(u"urn:a", u"item"));
  const PVInt16 otherItem = dt.ElementIdByQName(PVQName(u"urn:b", u"item"));
  const PVInt16 derivedItem = dt.ElementIdByQName(PVQName(u"urn:a", u"derived"));
  const PVInt16 note = 2;
  ASSERT_NE(derivedItem, -1);
  const PVInt16 undeclaredItem = dt.AddUndeclaredElement(u"urn:c", u"item");
  const PVInt16 undeclaredNote = dt.AddUndeclaredElement(u"", u"note");
  ASSERT_GT(undeclaredNote, undeclaredItem);

  struct Case {
    const PVWChar* uri;
    const PVWChar* name;
    PVInt16 parent, found;
  } cases[] = {
      {u"", u"note", item, note},                // local and unqualified
      {nullptr, u"note", item, note},
      {u"", u"note", derivedItem, note},         // local to the base type
      {u"urn:a", u"note", item, -1},             // the local one has no namespace
      {u"", u"note", -1, undeclaredNote},        // no declaration in scope
      {u"*", u"note", item, note},
      {u"*", u"note", -1, undeclaredNote},
      {u"urn:a", u"item", note, item},
      {u"urn:b", u"item", item, otherItem},
      {u"*", u"item", -1, item},                 // declared before undeclared
      {u"urn:c", u"item", item, undeclaredItem},
      {u"urn:a", u"base", -1, -1},               // abstract
      {u"urn:a", u"Item", -1, -1},               // case-sensitive
      {u"urn:a", nullptr, -1, -1},
  };
  for (std::size_t n = 0; n < std::size(cases); ++n) {
    const Case& c = cases[n];
    EXPECT_EQ(dt.ElementIdByNamespaceAndName(c.uri, c.name, c.parent), c.found) << "case " << n;
  }

  // Undeclared elements added one by one are each found, however many come.
  std::vector<std::u16string> names;
  for (int n = 0; n < 300; ++n) names.push_back(u"extra" + std::u16string(1, char16_t(u'A' + n % 26)) +
                                                std::u16string(std::size_t(n / 26 + 1), u'x'));
  std::vector<PVInt16> ids;
  for (const std::u16string& name : names) ids.push_back(dt.AddUndeclaredElement(u"urn:c", name));
  for (std::size_t n = 0; n < names.size(); ++n)
    EXPECT_EQ(dt.ElementIdByNamespaceAndName(u"urn:c", names[n].c_str(), -1), ids[n]) << n;

  dt.Renumber();  // forgets the undeclared elements
  EXPECT_EQ(dt.ElementIdByNamespaceAndName(u"urn:c", u"item", -1), -1);
  EXPECT_EQ(dt.ElementIdByNamespaceAndName(u"", u"note", derivedItem), note);
}

TEST_F(SchemaDocType, AttributesSkipProhibitedUses) {
  ASSERT_EQ(dt.GetAttributeCount(0), 2);
  EXPECT_EQ(dt.AttributeIdByName(u"lang", 0, true), -1);
  const PVInt16 kind = dt.AttributeIdByName(u"KIND", 0, false);
  ASSERT_NE(kind, -1);
  EXPECT_EQ(dt.GetAttributeType(kind), 15);
  EXPECT_EQ(dt.GetDefaultKind(kind), kPVDefaultValue);
  EXPECT_EQ(S(dt.GetDefaultValue(kind)), u"one");
  EXPECT_EQ(dt.GetValueCount(kind), 2);
  EXPECT_EQ(S(dt.GetValue(kind, 1)), u"two");
  EXPECT_EQ(dt.GetDefaultKind(dt.AttributeIdByName(u"id", 0, true)), kPVDefaultRequired);
  PVWChar message[64];
  EXPECT_EQ(dt.ValidateAttributeValue(kind, u"two", message, 64), 0);
  EXPECT_EQ(dt.ValidateAttributeValue(kind, u"three", message, 64), -1);
  EXPECT_NE(std::u16string(message).find(u"three"), std::u16string::npos);
}

TEST_F(SchemaDocType, ContentKindsChildrenAndFixedText) {
  EXPECT_EQ(dt.GetContentKind(0), kPVContentMixed);
  EXPECT_EQ(dt.GetContentKind(1), kPVContentMixed);
  EXPECT_TRUE(dt.IsTextOnly(1));
  const PVInt16* children = dt.GetChildren(1);
  ASSERT_NE(children, nullptr);
  EXPECT_EQ(children[0], -2);
  EXPECT_EQ(children[1], -1);
  const PVInt16* itemChildren = dt.GetChildren(0);
  EXPECT_EQ(std::vector<PVInt16>(itemChildren, itemChildren + 4), (std::vector<PVInt16>{-2, 2, 1, -1}));
  EXPECT_EQ(dt.GetParents(1)[0], 0);
  EXPECT_EQ(dt.GetParents(1)[1], -1);
  EXPECT_EQ(dt.GetParents(99)[0], -1);

  PVWChar message[16];
  EXPECT_EQ(dt.ValidateElementText(1, u"X", message, 16), 0);
  EXPECT_EQ(dt.ValidateElementText(1, u"Y", message, 16), -1);
  EXPECT_LE(std::u16string(message).size(), 15u);  // cut to fit the buffer
  EXPECT_EQ(dt.ValidateElementText(77, u"Y", message, 16), 0);
}

TEST_F(SchemaDocType, IdsAreWrittenIntoTheDeclarations) {
  const PVSchemaDeclTable& table = dt.Table();
  struct Case {
    PVSchemaRef decl;
    PVInt16 id;
  } elements[] = {
      {PVSchemaRef(0, 0), 0}, {PVSchemaRef(0, 1), 1}, {PVSchemaRef(0, 2), kPVNoElement},  // abstract
      {PVSchemaRef(0, 3), 2}, {PVSchemaRef(0, 4), kPVNoElement},                           // wildcard
      {PVSchemaRef(1, 0), 3},
  };
  for (const Case& c : elements) EXPECT_EQ(table.GetElementDecl(c.decl)->elementTypeId, c.id) << c.decl.Item();
  EXPECT_EQ(dt.ElementIdByName(u"{any}"), kPVNoElement);
  const PVInt16 kind = dt.AttributeIdByName(u"kind", 0, true);
  EXPECT_EQ(table.GetAttributeDecl(PVSchemaRef(0, 0))->attributeId, dt.AttributeIdByName(u"id", 0, true));
  EXPECT_EQ(table.GetAttributeDecl(PVSchemaRef(0, 1))->attributeId, kPVNoAttribute);  // prohibited
  EXPECT_EQ(table.GetAttributeDecl(PVSchemaRef(0, 2))->attributeId, kind);
  EXPECT_EQ(dt.GetAttributeNamespace(kind), nullptr);  // local and unqualified
}

TEST_F(SchemaDocType, ContentKindsFollowTheTypes) {
  PVSchemaDeclTable& table = dt.Table();
  auto complex = [&](auto fill) {
    auto type = std::make_unique<PVSchemaComplexType>(u"");
    fill(*type);
    return table.AddTypeDef(std::move(type), 0);
  };
  const PVSchemaRef empty = complex([](PVSchemaComplexType&) {});
  const PVSchemaRef emptyMixed = complex([](PVSchemaComplexType& t) { t.mixed = true; });
  const PVSchemaRef textOnly = complex([](PVSchemaComplexType& t) { t.simpleContentType = PVSchemaRef(0, 0); });
  const PVSchemaRef elementOnly = complex([](PVSchemaComplexType& t) {
    t.contentModel.BeginGroup(PVSchemaGroupParticle::kChoice, 1, 1);
    t.contentModel.AddElement(PVSchemaRef(0, 1), 1, 1);
  });
  const PVSchemaRef anyType = table.AddTypeDef(std::make_unique<PVSchemaTypeDef>(u"anyType"), 0);
  struct Case {
    PVSchemaRef type;
    PVUInt8 kind;
    bool textOnly;
  } cases[] = {
      {empty, kPVContentEmpty, false},      {emptyMixed, kPVContentMixed, false},
      {textOnly, kPVContentMixed, true},    {elementOnly, kPVContentElement, false},
      {anyType, kPVContentAny, false},      {PVSchemaRef::None(), kPVContentAny, false},
      {PVSchemaRef(0, 0), kPVContentMixed, true},
  };
  for (const Case& c : cases) {
    Element(u"probe", 0, PVSchemaRef::None(), c.type);
    dt.Renumber();
    const PVInt16 id = dt.ElementIdByName(u"probe");
    ASSERT_NE(id, kPVNoElement);
    EXPECT_EQ(dt.GetContentKind(id), c.kind) << c.type.Item();
    EXPECT_EQ(dt.IsTextOnly(id), c.textOnly) << c.type.Item();
    table.GetElementDecl(table.FindElementRef(u"probe", 0, PVSchemaRef::None()))->name = u"used";
  }
}

// Ids are 16-bit: a table with more declarations or attribute uses than
// that numbers what fits and answers for the rest without ids.
TEST(SchemaDocTypeIds, NumberingStopsAtTheLastId) {
  PVSchemaDocType dt;
  PVSchemaDeclTable& table = dt.Table();
  const PVUInt16 g = table.GetOrAddGrammar(u"urn:many");
  const PVSchemaRef type = table.AddTypeDef(std::make_unique<PVSchemaComplexType>(u"t"), g);
  const PVSchemaRef attribute = table.AddAttributeDecl(std::make_unique<PVSchemaAttributeDecl>(u"a", type, g), g);
  for (int n = 0; n < 40000; ++n) table.GetTypeDef(type)->AsComplexType()->attributeUses.Add(attribute);
  for (int n = 0; n < 40000; ++n) {
    auto decl = std::make_unique<PVSchemaElementDecl>(u"e", PVSchemaRef::None(), g);
    decl->type = n == 0 ? type : PVSchemaRef::None();
    table.AddElementDecl(std::move(decl), g);
  }
  dt.Renumber();
  EXPECT_EQ(dt.GetElementCount(), 0x7FFF);
  EXPECT_EQ(dt.GetAttributeCount(0), 0x7FFF);
  EXPECT_EQ(dt.AttributeIdByName(u"b", 0, true), kPVNoAttribute);
  EXPECT_EQ(dt.AttributeIdByName(u"a", 0, true), 0);
  EXPECT_EQ(table.GetElementDecl(PVSchemaRef(g, 39999))->elementTypeId, kPVNoElement);
}

}  // namespace
