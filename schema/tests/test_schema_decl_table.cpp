// The declaration table: grammars by namespace, components by reference and
// by name, notations across grammars, the default root name and namespaces.

#include "schema/pvschemaatomictype.h"
#include "schema/pvschemadecltable.h"

#include "schema_test_util.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr std::u16string_view kXsd = u"http://www.w3.org/2001/XMLSchema";

// Turns a null result into visible text, so null and non-null results can both be compared as
// strings. Two nulls give the same "(null)", which lets a test expect null by passing null through
// here too.
std::u16string Text(const PVWChar* text) { return text ? text : u"(null)"; }

// The grammar goes in twice, once into the declaration and once to the table to pick the list it
// joins, so both must be the same number. Leaving scope out makes a global element. Passing a
// type's reference makes the element local to that type.
PVSchemaRef AddElement(PVSchemaDeclTable& table, std::u16string_view name, PVUInt16 grammar,
                       PVSchemaRef scope = PVSchemaRef::None()) {
  return table.AddElementDecl(std::make_unique<PVSchemaElementDecl>(name, scope, grammar), grammar);
}

void AddNotation(PVSchemaDeclTable& table, std::u16string_view name, PVUInt16 grammar) {
  table.AddNotation(std::make_unique<PVSchemaNotationDecl>(PVSchemaNotationDecl{std::u16string(name), u"", u""}),
                    grammar);
}

// The value 0xFFFF stands for no grammar in all three index getters. Lookups on an empty table
// give null, or an empty name, for an index that does not exist.
TEST(SchemaDeclTable, FreshTableHasNoGrammars) {
  const PVSchemaDeclTable table;
  EXPECT_EQ(table.GetGrammarCount(), 0u);
  EXPECT_EQ(table.GetSchemaNamespaceIndex(), 0xFFFF);
  EXPECT_EQ(table.GetXmlNamespaceIndex(), 0xFFFF);
  EXPECT_EQ(table.GetMainGrammarIndex(), 0xFFFF);
  EXPECT_EQ(table.GetGrammar(0), nullptr);
  EXPECT_EQ(table.GetElementDecl(PVSchemaRef(0, 0)), nullptr);
  EXPECT_EQ(table.GetDefaultRootName(), u"");
}

TEST(SchemaDeclTable, GrammarsAreFoundAndAddedOncePerNamespace) {
  PVSchemaDeclTable table;
  table.AddSchemaNamespace(kXsd);
  table.AddSchemaNamespace(u"urn:later");  // a second call does nothing
  // The order of adding decides the indexes, and everything below counts on it: the schema
  // namespace takes 0, urn:a 1, the empty namespace 2 and the xml namespace 3.
  ASSERT_EQ(table.GetGrammarCount(), 1u);
  EXPECT_EQ(table.GetSchemaNamespaceIndex(), 0);
  EXPECT_EQ(table.GetGrammar(0)->namespaceUri, kXsd);

  EXPECT_EQ(table.GetOrAddGrammar(u"urn:a"), 1);
  EXPECT_EQ(table.GetOrAddGrammar(u"urn:a"), 1);
  EXPECT_EQ(table.GetGrammarCount(), 2u);
  EXPECT_EQ(table.GetGrammar(1)->index, 1);
  EXPECT_EQ(table.FindGrammar(u"URN:A"), 0xFFFF);  // case-sensitive
  EXPECT_EQ(table.GetOrAddGrammar(u""), 2);        // no namespace is a grammar too
  EXPECT_EQ(table.FindGrammar(u""), 2);
  EXPECT_EQ(table.GetXmlNamespaceIndex(), 0xFFFF);

  // Adding the xml namespace as a plain grammar is enough to set the xml index. It declares
  // nothing in it, unlike AddXmlNamespace on a table that lacks the grammar.
  EXPECT_EQ(table.GetOrAddGrammar(PVSchemaDeclTable::kXmlNamespace), 3);
  EXPECT_EQ(table.GetXmlNamespaceIndex(), 3);
  // The grammar exists already: no xml attributes are declared.
  table.AddXmlNamespace(PVSchemaDeclTable::kXmlNamespace);
  EXPECT_EQ(table.GetGrammar(3)->GetAttributeCount(), 0u);
  EXPECT_EQ(table.GetGrammar(3)->elementFormDefault, PVSchemaDecl::kUnqualified);
  EXPECT_EQ(table.GetGrammar(3)->attributeFormDefault, PVSchemaDecl::kUnqualified);
}

TEST(SchemaDeclTable, XmlNamespaceDeclaresSpaceLangAndBaseOnce) {
  PVSchemaDeclTable table;
  table.AddSchemaNamespace(kXsd);
  // These lookups need AddSchemaNamespace first, since the built-in types live in the grammar it
  // creates, here index 0. The references are kept to check what the xml attributes point to.
  const PVSchemaRef string = table.FindTypeRef(u"string", 0);
  const PVSchemaRef language = table.FindTypeRef(u"language", 0);
  const PVSchemaRef anyUri = table.FindTypeRef(u"anyURI", 0);
  table.AddXmlNamespace(PVSchemaDeclTable::kXmlNamespace);
  table.AddXmlNamespace(PVSchemaDeclTable::kXmlNamespace);
  const PVUInt16 xml = table.GetXmlNamespaceIndex();
  ASSERT_EQ(xml, 1);
  const PVSchemaGrammar& grammar = *table.GetGrammar(xml);
  // Three attributes after two calls show that the second call adds nothing. The single type is
  // the one made for xml:space; lang and base use built-in types directly.
  ASSERT_EQ(grammar.GetAttributeCount(), 3u);
  ASSERT_EQ(grammar.GetTypeCount(), 1u);

  // The item number is the position in the grammar's own type list, so 0 is the first and only
  // type. The static cast relies on that type being an atomic one.
  const auto* space = static_cast<const PVSchemaAtomicType*>(grammar.GetTypeDef(0));
  EXPECT_EQ(space->name, u"space");
  EXPECT_EQ(space->baseType, string);
  const PVSchemaEnumeration* values = space->GetEnumeration(&table);
  ASSERT_NE(values, nullptr);
  ASSERT_EQ(values->GetCount(), 2u);
  EXPECT_EQ(values->GetAt(0), u"default");
  EXPECT_EQ(values->GetAt(1), u"preserve");

  const PVSchemaAttributeDecl* spaceAttribute = table.FindAttributeDecl(u"space", xml, PVSchemaRef::None());
  ASSERT_NE(spaceAttribute, nullptr);
  EXPECT_EQ(spaceAttribute->type, PVSchemaRef(xml, 0));
  EXPECT_EQ(table.FindAttributeDecl(u"lang", xml, PVSchemaRef::None())->type, language);
  EXPECT_EQ(table.FindAttributeDecl(u"base", xml, PVSchemaRef::None())->type, anyUri);
  EXPECT_EQ(Text(table.GetNamespaceURI(*spaceAttribute)), PVSchemaDeclTable::kXmlNamespace);
}

TEST(SchemaDeclTable, ComponentsAreNamedByGrammarAndItem) {
  PVSchemaDeclTable table;
  const PVUInt16 a = table.GetOrAddGrammar(u"urn:a");
  const PVUInt16 b = table.GetOrAddGrammar(u"urn:b");
  // Types and elements are numbered in separate lists, each from 0 and in the order added. So the
  // type T and the global element both get (b, 0), and a reference means something only together
  // with the getter for its kind.
  const PVSchemaRef type = table.AddTypeDef(std::make_unique<PVSchemaTypeDef>(u"T"), b);
  const PVSchemaRef anonymous = table.AddTypeDef(std::make_unique<PVSchemaTypeDef>(), b);
  const PVSchemaRef global = AddElement(table, u"item", b);
  // The same name may stand twice in one grammar when the scopes differ. This one is local to T,
  // the one before it is global.
  const PVSchemaRef local = AddElement(table, u"item", b, type);
  const PVSchemaRef elsewhere = AddElement(table, u"item", a);
  EXPECT_EQ(type, PVSchemaRef(b, 0));
  EXPECT_EQ(anonymous, PVSchemaRef(b, 1));
  EXPECT_EQ(global, PVSchemaRef(b, 0));
  EXPECT_EQ(local, PVSchemaRef(b, 1));
  EXPECT_EQ(elsewhere, PVSchemaRef(a, 0));

  struct Case {
    std::u16string_view name;
    PVUInt16 grammar;
    PVSchemaRef scope, found;
  } cases[] = {
      {u"item", b, PVSchemaRef::None(), global},
      {u"item", b, type, local},
      {u"item", a, PVSchemaRef::None(), elsewhere},
      {u"item", a, type, PVSchemaRef::None()},
      {u"Item", b, PVSchemaRef::None(), PVSchemaRef::None()},
      {u"item", 7, PVSchemaRef::None(), PVSchemaRef::None()},
  };
  // A miss gives None, and GetElementDecl turns None into null, so the second check covers found
  // and missing cases alike. Grammar 7 does not exist and is a miss like any other, not an error.
  for (const Case& c : cases) {
    EXPECT_EQ(table.FindElementRef(c.name, c.grammar, c.scope), c.found);
    EXPECT_EQ(table.FindElementDecl(c.name, c.grammar, c.scope), table.GetElementDecl(c.found));
  }
  EXPECT_EQ(table.FindTypeRef(u"T", b), type);
  // An empty name is compared like any other, so it finds the unnamed type of b.
  EXPECT_EQ(table.FindTypeRef(u"", b), anonymous);
  EXPECT_TRUE(table.FindTypeRef(u"T", a).IsNone());
  EXPECT_EQ(table.GetTypeDef(type)->name, u"T");
  EXPECT_EQ(table.GetElementDecl(PVSchemaRef::None()), nullptr);
  EXPECT_EQ(table.GetElementDecl(PVSchemaRef(b, 9)), nullptr);

  const PVSchemaRef attribute =
      table.AddAttributeDecl(std::make_unique<PVSchemaAttributeDecl>(u"id", type, b), b);
  EXPECT_EQ(table.FindAttributeRef(u"id", b, type), attribute);
  EXPECT_TRUE(table.FindAttributeRef(u"id", b, PVSchemaRef::None()).IsNone());
}

TEST(SchemaDeclTable, NotationsAreNumberedAcrossGrammars) {
  PVSchemaDeclTable table;
  const PVUInt16 a = table.GetOrAddGrammar(u"urn:a");
  const PVUInt16 b = table.GetOrAddGrammar(u"urn:b");
  const PVUInt16 c = table.GetOrAddGrammar(u"urn:c");
  // With 0xFFFF as the grammar, notations are numbered through the grammars in index order: gif of
  // a is 0, b has none, then png and svg of c are 1 and 2. Within c alone the count starts again,
  // so svg is 1 there.
  AddNotation(table, u"gif", a);
  AddNotation(table, u"png", c);
  AddNotation(table, u"svg", c);
  EXPECT_EQ(table.GetNotationCount(0xFFFF), 3u);
  EXPECT_EQ(table.GetNotationCount(b), 0u);
  EXPECT_EQ(table.GetNotationCount(c), 2u);
  struct Case {
    PVInt32 n;
    PVUInt16 grammar;
    const char16_t* name;  // null: none
  } cases[] = {
      {0, 0xFFFF, u"gif"}, {1, 0xFFFF, u"png"}, {2, 0xFFFF, u"svg"}, {3, 0xFFFF, nullptr},
      {-1, 0xFFFF, nullptr}, {1, c, u"svg"}, {0, b, nullptr},        {0, 9, nullptr},
  };
  for (const Case& each : cases) {
    const PVSchemaNotationDecl* notation = table.GetNotation(each.n, each.grammar);
    // A null name marks a number that must give no notation: one past the end, a negative one, an
    // empty grammar or a grammar that does not exist.
    if (!each.name) {
      EXPECT_EQ(notation, nullptr) << each.n;
      continue;
    }
    ASSERT_NE(notation, nullptr) << each.n;
    EXPECT_EQ(notation->name, each.name);
  }
  // FindNotation answers in the numbering that GetNotation takes for the same grammar argument, so
  // svg is 2 across all grammars but 1 in c.
  EXPECT_EQ(table.FindNotation(u"svg", 0xFFFF), 2);
  EXPECT_EQ(table.FindNotation(u"svg", c), 1);
  EXPECT_EQ(table.FindNotation(u"gif", c), -1);
  EXPECT_EQ(table.FindNotation(u"tiff", 0xFFFF), -1);
}

TEST(SchemaDeclTable, DefaultRootNameLooksFromTheMainGrammarOn) {
  PVSchemaDeclTable table;
  const PVUInt16 before = table.GetOrAddGrammar(u"urn:before");
  const PVUInt16 main = table.GetOrAddGrammar(u"urn:main");
  const PVUInt16 after = table.GetOrAddGrammar(u"urn:after");
  const PVSchemaRef type = table.AddTypeDef(std::make_unique<PVSchemaTypeDef>(u"T"), main);
  AddElement(table, u"early", before);
  table.SetMainGrammarIndex(main);
  EXPECT_EQ(table.GetDefaultRootName(), u"");  // grammars before the main one do not count

  // This element is local to T and so cannot be a root. The main grammar still offers nothing, and
  // the search goes on to the grammar after it.
  AddElement(table, u"inner", main, type);
  auto abstract = std::make_unique<PVSchemaElementDecl>(u"late", PVSchemaRef::None(), after);
  abstract->abstract = true;
  table.AddElementDecl(std::move(abstract), after);
  EXPECT_EQ(table.GetDefaultRootName(), u"late");  // abstract declarations are not skipped
  // The main grammar is searched before later ones, so its first global element replaces "late"
  // although it was added last.
  AddElement(table, u"top", main);
  EXPECT_EQ(table.GetDefaultRootName(), u"top");

  // Only grammars 0 to 2 exist. A main index past them gives an empty name.
  table.SetMainGrammarIndex(7);
  EXPECT_EQ(table.GetDefaultRootName(), u"");
}

TEST(SchemaDeclTable, NamespaceOfQualifiedAndUnqualifiedDeclarations) {
  PVSchemaDeclTable table;
  const PVUInt16 t = table.GetOrAddGrammar(u"urn:t");
  const PVUInt16 none = table.GetOrAddGrammar(u"");
  const PVSchemaRef type = table.AddTypeDef(std::make_unique<PVSchemaTypeDef>(u"T"), t);
  struct Case {
    PVUInt16 grammar;
    PVSchemaRef scope;
    PVInt32 form;
    PVUInt16 index;
    const char16_t* uri;
  } cases[] = {
      {t, PVSchemaRef::None(), PVSchemaDecl::kUnqualified, t, u"urn:t"},  // globals always qualify
      {t, type, PVSchemaDecl::kQualified, t, u"urn:t"},
      {t, type, PVSchemaDecl::kUnqualified, 0xFFFF, nullptr},
      {none, PVSchemaRef::None(), PVSchemaDecl::kQualified, none, nullptr},
  };
  for (const Case& c : cases) {
    // The declaration is never added to the table. Its scope, form and grammar index are enough
    // for the table to work out the namespace. In the last case the grammar index is real but the
    // URI is null, because the empty namespace has no URI to show.
    PVSchemaElementDecl decl(u"x", c.scope, c.grammar);
    decl.form = c.form;
    EXPECT_EQ(table.NamespaceIndexOf(decl), c.index);
    EXPECT_EQ(Text(table.GetNamespaceURI(decl)), Text(c.uri));
  }
}

TEST(SchemaDeclTable, AFullListIsASchemaError) {
  PVSchemaGrammar grammar(u"urn:a", 0);
  // Fills items 0 to 0xFFFE, 65,535 notations in all. The next one would need item 0xFFFF, so it
  // is refused with an error and the count stays as it was.
  for (PVUInt32 k = 0; k < 0xFFFF; ++k) grammar.AddNotation(std::make_unique<PVSchemaNotationDecl>());
  EXPECT_EQ(SchemaErrorOf([&] { grammar.AddNotation(std::make_unique<PVSchemaNotationDecl>()); }),
            MessageText(63602));
  EXPECT_EQ(grammar.GetNotationCount(), 0xFFFFu);
}

}  // namespace
