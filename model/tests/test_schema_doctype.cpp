// The XML Schema document type over a small grammar built here.

#include "base/pvqname.h"
#include "model/pvschemadoctype.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::u16string S(const PVWChar* text) { return text ? text : u"(null)"; }

PVSchemaElementDecl Element(const char16_t* name, PVUInt16 schema, PVUInt32 scope, PVUInt32 type) {
  PVSchemaElementDecl decl;
  decl.name = name;
  decl.schemaIndex = schema;
  decl.enclosingScope = scope;
  decl.type = type;
  return decl;
}

PVSchemaAttributeDecl Attribute(const char16_t* name, PVUInt32 type, PVInt32 use) {
  PVSchemaAttributeDecl decl;
  decl.name = name;
  decl.scope = pvSchemaPack(0, 2);
  decl.type = type;
  decl.use = use;
  return decl;
}

// Schema 0 "urn:a" (the target) and schema 1 "urn:b".
//   urn:a: global item (complex: attributes id, lang(prohibited), kind; local
//          element note, unqualified), global code (simple, fixed "X"),
//          abstract base
//   urn:b: global item (simple)
class SchemaDocType : public ::testing::Test {
protected:
  void SetUp() override {
    PVSchemaDeclTable& g = dt.Grammar();
    g.Records().resize(2);
    g.SetTargetNamespace(0);
    PVSchemaRecord& a = g.Records()[0];
    PVSchemaRecord& b = g.Records()[1];
    a.uri = u"urn:a";
    b.uri = u"urn:b";

    PVSchemaTypeDef text;  // a[0]: string
    text.kind = PVSchemaTypeDef::kSimple;
    PVSchemaTypeDef choice;  // a[1]: enumeration
    choice.kind = PVSchemaTypeDef::kSimple;
    choice.typeCode = 15;
    choice.enumeration = {u"one", u"two"};
    PVSchemaTypeDef itemType;  // a[2]
    itemType.kind = PVSchemaTypeDef::kComplex;
    itemType.mixed = true;
    itemType.hasContent = true;
    itemType.content.kind = PVSchemaParticle::kGroup;
    itemType.content.members = {PVSchemaParticle{PVSchemaParticle::kElement, pvSchemaPack(0, 3), {}},
                                PVSchemaParticle{PVSchemaParticle::kElement, pvSchemaPack(0, 1), {}}};
    itemType.localElements = {pvSchemaPack(0, 3)};
    itemType.attributeUses = {pvSchemaPack(0, 0), pvSchemaPack(0, 1), pvSchemaPack(0, 2)};
    a.types = {text, choice, itemType};
    b.types = {text};

    a.attributes.push_back(Attribute(u"id", pvSchemaPack(0, 0), PVSchemaAttributeDecl::kRequired));
    a.attributes.push_back(Attribute(u"lang", pvSchemaPack(0, 0), PVSchemaAttributeDecl::kProhibited));
    PVSchemaAttributeDecl kind = Attribute(u"kind", pvSchemaPack(0, 1), PVSchemaAttributeDecl::kOptional);
    kind.hasDefault = true;
    kind.value = u"one";
    a.attributes.push_back(kind);

    a.elements.push_back(Element(u"item", 0, kPVSchemaNone, pvSchemaPack(0, 2)));
    PVSchemaElementDecl code = Element(u"code", 0, kPVSchemaNone, pvSchemaPack(0, 0));
    code.fixed = true;
    code.fixedValue = u"X";
    a.elements.push_back(code);
    PVSchemaElementDecl base = Element(u"base", 0, kPVSchemaNone, pvSchemaPack(0, 0));
    base.abstract = true;
    a.elements.push_back(base);
    PVSchemaElementDecl note = Element(u"note", 0, pvSchemaPack(0, 2), pvSchemaPack(0, 0));
    note.form = 1;
    a.elements.push_back(note);
    b.elements.push_back(Element(u"item", 1, kPVSchemaNone, pvSchemaPack(1, 0)));
    dt.Renumber();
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

}  // namespace
