/*
 * Runs the document type class against small types built in memory through PVTestDocType. Each
 * test declares elements, attributes or namespaces first, because the declaring calls hand back
 * the ids that later lookups take, and then compares names, ids and lists. Lookups that find
 * nothing answer -1, a count of 0, false or null, so callers test the result instead of catching
 * errors. The later tests cover customization (pretty-print lists, preserve-space names, element
 * properties) and what a reset clears or keeps.
 */
#include "model/doctype/pvdoctype.h"

#include "base/encoding/pvqname.h"
#include "model/customization/pvelementproperties.h"
#include "model/writer/pvprettyprintsettings.h"
#include "testdoctype.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Turns a returned pointer into a string so that EXPECT_EQ compares characters; two raw pointers
// would be compared by address. Null becomes a visible marker, since building a std::u16string
// from null is undefined.
std::u16string Text(const PVWChar* text) { return text ? std::u16string(text) : u"(null)"; }

TEST(DocTypePseudoNames, NamesAndIdsOfPseudoElements) {
  PVTestDocType docType;
  docType.Declare(u"book");
  const struct {
    PVInt16 id;
    const PVWChar* name;
  } rows[] = {{-2, u".COMMENT"}, {-3, u".PROCINS"}, {-4, u".MARKSEC"},
              {-5, u".ENTREF"},  {-6, u".CHARREF"}, {-7, u".DOCUMENT"}};
  // Pseudo-elements share the id space with declared elements but sit below zero, so the mapping
  // must hold in both directions even though the type declares only book.
  for (const auto& row : rows) {
    EXPECT_EQ(docType.ElementIdByName(row.name), row.id);
    EXPECT_EQ(Text(docType.ElementName(row.id)), row.name);
  }
  EXPECT_EQ(Text(docType.ElementName(-1)), u".NONSGML");
  // For .NONSGML the answer -1 equals the "not found" result, so the id alone cannot tell the two
  // apart. Declared elements start at 0.
  EXPECT_EQ(docType.ElementIdByName(u".NONSGML"), -1);
  EXPECT_EQ(docType.ElementIdByName(u"book"), 0);
}

TEST(DocTypeLookups, NoneIsMinusOneOrNullAndNeverRaises) {
  PVTestDocType docType;
  const PVInt16 book = docType.Declare(u"book", kPVContentElement);
  docType.DeclareAttr(book, u"id");
  // Covers ids on both sides of the valid range: with one element declared, only 0 is valid.
  // 0x8001 becomes -32767 as a signed 16-bit value, so a check against the upper bound alone would
  // let it through.
  for (PVInt16 bad : {PVInt16(-1), PVInt16(5), PVInt16(0x8001), PVInt16(-9)}) {
    EXPECT_FALSE(docType.IsValidElementId(bad));
    EXPECT_EQ(docType.FirstAttributeIdChecked(bad), -1);
    EXPECT_EQ(docType.GetAttributeCount(bad), 0);
    EXPECT_EQ(docType.AttributeIdByName(u"id", bad, true), -1);
    // The list getters return a readable pointer even for a bad id, and its first entry is -1. A
    // loop that stops at -1 therefore runs zero times without a null check.
    EXPECT_EQ(*docType.GetParents(bad), -1);
    EXPECT_EQ(*docType.GetInclusions(bad), -1);
    EXPECT_EQ(docType.GetElementDescription(bad), nullptr);
  }
  EXPECT_EQ(docType.ElementIdByName(nullptr), -1);
  EXPECT_EQ(docType.AttributeName(-1), nullptr);
  EXPECT_EQ(docType.GetDefaultValue(77), nullptr);
  EXPECT_EQ(docType.FindValue(0, nullptr), -1);
  EXPECT_EQ(docType.FindPrefixForUri(nullptr), nullptr);
  EXPECT_EQ(docType.FindUriForPrefix(u""), nullptr);
  EXPECT_EQ(docType.FindElementByPrefixedName(nullptr), -1);
  // Properties are created on demand only for declared elements; id 9 has none, so the result must
  // be checked before writing to it.
  EXPECT_EQ(docType.MakeElementProperties(9), nullptr);
  EXPECT_EQ(docType.GetShortDescription(-3), nullptr);
}

// Prefixes come from three sources: a fixed one for the XML Schema namespace, the declared or
// URI-derived one when usable, and otherwise "ns" plus a number.
TEST(DocTypeNamespaces, ListIsBuiltFromTheSchemaNamespaces) {
  PVTestDocType docType(PVDocType::kSchema);
  docType.DeclareNamespace(u"http://www.w3.org/XML/1998/namespace", u"xml");
  docType.DeclareNamespace(u"http://www.w3.org/2001/XMLSchema", u"");
  docType.DeclareNamespace(u"http://example.com/doc", u"");
  docType.DeclareNamespace(u"http://example.com/a:b", u"");
  docType.DeclareNamespace(u"http://example.com/", u"");
  docType.DeclareNamespace(u"urn:other", u"doc");  // the prefix is taken: from the URI
  EXPECT_EQ(Text(docType.FindPrefixForUri(u"http://www.w3.org/2001/XMLSchema")), u"xsd");
  EXPECT_EQ(Text(docType.FindPrefixForUri(u"http://example.com/doc")), u"doc");
  // "a:b" cannot serve as a prefix because of its colon. The number is how many namespaces were
  // listed before, leaving out xml: xsd and doc precede this one, giving ns2, and the next two
  // become ns3 and ns4.
  EXPECT_EQ(Text(docType.FindPrefixForUri(u"http://example.com/a:b")), u"ns2");
  EXPECT_EQ(Text(docType.FindPrefixForUri(u"http://example.com/")), u"ns3");
  EXPECT_EQ(Text(docType.FindPrefixForUri(u"urn:other")), u"ns4");
  // The xml namespace is kept out of the list, so it also takes no number.
  EXPECT_EQ(docType.FindPrefixForUri(u"http://www.w3.org/XML/1998/namespace"), nullptr);
  EXPECT_EQ(Text(docType.FindUriForPrefix(u"doc")), u"http://example.com/doc");
}

// The two directions differ for the default kind: AddNamespace makes the URI reachable from the
// prefix, while the search from URI to prefix still yields null.
TEST(DocTypeNamespaces, CompiledKindFindsNoPrefixEvenAfterAddNamespace) {
  PVTestDocType docType;
  docType.AddNamespace(u"m", u"urn:m");
  docType.AddNamespace(u"x", u"http://www.w3.org/2000/xmlns/");  // reserved: ignored
  EXPECT_EQ(docType.FindPrefixForUri(u"urn:m"), nullptr);
  EXPECT_EQ(Text(docType.FindUriForPrefix(u"m")), u"urn:m");
  EXPECT_EQ(docType.FindUriForPrefix(u"x"), nullptr);
}

TEST(DocTypeNamespaces, PrefixedNamesAndQNameTexts) {
  PVTestDocType docType(PVDocType::kSchema);
  docType.DeclareNamespace(u"urn:math", u"m");
  const PVInt16 plain = docType.Declare(u"para");
  const PVInt16 math = docType.Declare(u"math", kPVContentElement, u"urn:math");
  EXPECT_EQ(docType.FindElementByPrefixedName(u"m:math"), math);
  EXPECT_EQ(docType.FindElementByPrefixedName(u"q:para"), plain);  // unknown prefix: local name
  // A schema type writes the prefix it has listed for the URI. A URI it doesn't know leaves just
  // the local name, so the namespace is lost from the text.
  EXPECT_EQ(docType.QNameText(PVQName::FromParts(u"urn:math", u"math")), u"m:math");
  EXPECT_EQ(docType.QNameText(PVQName::FromParts(u"urn:unknown", u"x")), u"x");
  EXPECT_EQ(docType.QNameText(PVQName::FromQualified(u"para")), u"para");

  PVTestDocType compiled;
  // Here no namespace was declared, yet the prefix survives: this kind returns the qualified text
  // that the name was built with.
  EXPECT_EQ(compiled.QNameText(PVQName(u"urn:math", u"m:math")), u"m:math");
}

// A short description works as a second name for the element, and setting it does not stop the
// real name from being found.
TEST(DocTypeNamespaces, ShortDescriptionNamesAnElement) {
  PVTestDocType docType;
  docType.Declare(u"p");
  const PVInt16 sect = docType.Declare(u"sect1");
  docType.MakeElementProperties(sect)->shortDescription = u"Section";
  EXPECT_EQ(docType.FindElementByPrefixedName(u"Section"), sect);
  EXPECT_EQ(docType.FindElementByPrefixedName(u"sect1"), sect);
}

TEST(DocTypePreserveSpace, XmlSpaceDefaultMustBeExactlyPreserve) {
  PVTestDocType docType;
  const PVInt16 pre = docType.Declare(u"pre");
  const PVInt16 code = docType.Declare(u"code");
  const PVInt16 p = docType.Declare(u"p");
  docType.DeclareAttr(pre, u"xml:space", kPVDefaultFixed, u"preserve");
  docType.DeclareAttr(code, u"xml:space", kPVDefaultValue, u"Preserve");
  docType.DeclareAttr(p, u"xml:space", kPVDefaultImplied);
  // Fills the preserve-space list from the attribute defaults, so the attributes have to be
  // declared before this call. Case counts: "Preserve" on code does not qualify, nor does an
  // implied attribute without a default.
  docType.ResetPreserveSpaceElements();
  EXPECT_TRUE(docType.IsPreserveSpace(pre));
  EXPECT_FALSE(docType.IsPreserveSpace(code));
  EXPECT_FALSE(docType.IsPreserveSpace(p));
  // The result tells whether the name is in the list afterwards, not whether it was added; only an
  // undeclared element gives false.
  EXPECT_TRUE(docType.AddPreserveSpace(u"pre"));  // already there: no second name
  EXPECT_FALSE(docType.AddPreserveSpace(u"nosuch"));
  EXPECT_EQ(docType.PreserveSpaceNames(), std::vector<std::u16string>{u"pre"});
}

// The defaults follow from content type and allowed parents, which is why the Allow calls come
// before ApplyDefaultPrettyPrint.
TEST(DocTypePrettyPrint, DefaultsWithoutCustomization) {
  PVTestDocType docType;
  const PVInt16 section = docType.Declare(u"section", kPVContentElement);
  const PVInt16 para = docType.Declare(u"para", kPVContentMixed);
  const PVInt16 br = docType.Declare(u"br", kPVContentEmpty);
  const PVInt16 em = docType.Declare(u"em", kPVContentMixed);
  docType.Allow(para, section);
  docType.Allow(br, section);
  docType.Allow(em, para);
  docType.ApplyDefaultPrettyPrint(true);

  using List = std::vector<std::u16string>;
  // section and para start on new lines. br is empty and em is allowed only inside mixed para, so
  // neither is listed; a break around em would add white space to running text.
  EXPECT_EQ(docType.PrettyPrintList(kPVNewLineBeforeStartTag), (List{u"section", u"para"}));
  EXPECT_EQ(docType.PrettyPrintList(kPVIndentContent), (List{u"section", u"para"}));
  // Only section holds elements alone. A new line before the end tag of mixed para would become
  // part of its text.
  EXPECT_EQ(docType.PrettyPrintList(kPVNewLineBeforeEndTag), (List{u"section"}));
  EXPECT_TRUE(docType.PrettyPrintList(kPVBlankLineAfterEndTag).empty());
  EXPECT_TRUE(docType.IsNoPrettyPrinting());

  PVPrettyPrintSettings settings;
  docType.GetPrettyPrintOptions(settings);
  EXPECT_EQ(settings.newLineBeforeEndTag, (List{u"section"}));
  EXPECT_EQ(settings.indentAmount, 2);
  EXPECT_EQ(settings.maxLineLength, 80);
  EXPECT_TRUE(settings.noPrettyPrinting);
}

TEST(DocTypePrettyPrint, FlagsAndResetCustomization) {
  PVTestDocType docType;
  const PVInt16 pre = docType.Declare(u"pre");
  std::array<bool, kPVPrettyPrintListCount> flags{};
  flags[kPVBlankLineBeforeStartTag] = true;
  flags[kPVIndentContent] = true;
  // Each flag puts the element into the list with the same index, so pre ends up in exactly the
  // two lists set above.
  docType.SetPrettyPrintFlags(u"pre", flags);
  docType.SetGlobalPrettyPrint(4, 72, true);
  docType.AddPreserveSpace(u"pre");
  docType.MakeElementProperties(pre)->tagColor = u"red";
  docType.AddNamespace(u"a", u"urn:a");

  PVPrettyPrintSettings settings;
  docType.GetPrettyPrintOptions(settings);
  EXPECT_EQ(settings.blankLineBeforeStartTag, std::vector<std::u16string>{u"pre"});
  EXPECT_EQ(settings.indentContent, std::vector<std::u16string>{u"pre"});
  EXPECT_EQ(settings.preserveSpace, std::vector<std::u16string>{u"pre"});
  EXPECT_EQ(settings.indentAmount, 4);

  // Clears the lists and preserve-space names and brings back the defaults, so the indent goes
  // from 4 to 2 and the line length from 72 to 80.
  docType.ResetCustomization();
  EXPECT_TRUE(docType.PrettyPrintList(kPVIndentContent).empty());
  EXPECT_FALSE(docType.IsPreserveSpace(pre));
  EXPECT_EQ(docType.GetIndentAmount(), 2);
  EXPECT_EQ(docType.GetMaxLineLength(), 80);
  EXPECT_FALSE(docType.IsNoPrettyPrinting());
  // Element properties and namespaces outlive a reset.
  EXPECT_EQ(docType.GetElementProperties(pre)->tagColor, u"red");
  EXPECT_EQ(Text(docType.FindUriForPrefix(u"a")), u"urn:a");
}

TEST(DocTypeValues, ListedValuesAreFoundByText) {
  PVTestDocType docType;
  const PVInt16 list = docType.Declare(u"list");
  const PVInt16 attr = docType.DeclareAttr(list, u"type", kPVDefaultValue, u"bullet",
                                           {u"bullet", u"number"});
  // The result is the zero-based place in the declared list: bullet is 0 and number is 1. Index 2
  // is therefore one past the end and gives null.
  EXPECT_EQ(docType.FindValue(attr, u"number"), 1);
  EXPECT_EQ(docType.FindValue(attr, u"roman"), -1);
  EXPECT_EQ(docType.GetValue(attr, 2), nullptr);
  EXPECT_EQ(docType.GetAttributeType(attr), 15);
}

}  // namespace
