// The customization file and the extension file: reading into the document
// type, writing back with unknown content kept and texts escaped.

#include "base/xml/pvxmldocument.h"
#include "base/tests/temp_folder.h"
#include "model/doctype/pvcompileddoctype.h"
#include "model/customization/pvctmreader.h"
#include "model/customization/pvctmwriter.h"
#include "model/customization/pvcustomizationstores.h"
#include "model/customization/pvelementproperties.h"
#include "model/nodes/pvreplacement.h"
#include "model/rules/pvrules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A getter that returns null shows up as the text "(null)" in a failed comparison. Building a
// std::u16string from a null pointer would be undefined behaviour instead.
std::u16string S(const PVWChar* text) { return text ? text : u"(null)"; }

// Gives each test its own rules with four mixed-content elements and the attribute role on para.
// gtest builds a new fixture for every test, so nothing read or written in one test reaches the
// next.
class CtmFile : public ::testing::Test {
protected:
  void SetUp() override {
    for (const char16_t* name : {u"book", u"section", u"para", u"title"})
      dt().AddElement(name, kPVContentMixed, 0, nullptr, false, nullptr);
    const PVWChar* values[] = {u"a", u"b"};
    // Type code 15 goes with a value list, here two values long. The Elements test expects the
    // same code for an attribute read with a Value_List.
    dt().AddAttribute(Id(u"para"), u"role", 15, values, 2, kPVDefaultImplied, nullptr, false, nullptr);
    // Marks the end of the base declarations. What a test reads later comes on top of them, and
    // the Elements test expects it to report as added.
    dt().MarkLoaded();
  }
  // The cast is unchecked, so the rules must hold a PVCompiledDocType. The pointer is fetched from
  // the rules on each call rather than kept.
  PVCompiledDocType& dt() { return *static_cast<PVCompiledDocType*>(rules.GetDocType()); }
  PVInt16 Id(const char16_t* name) { return dt().ElementIdByName(name); }
  void Read(const char16_t* text) {
    PVXmlDocument tree;
    // A fatal assertion leaves only this helper. After a parse failure the reader does not run,
    // and the calling test still goes on to its own expectations.
    ASSERT_TRUE(tree.ParseText(text));
    // The tree is local to Read, so the expectations that follow look at what the rules and the
    // document type hold after it is gone.
    PVCtmReader(rules).ReadDocument(tree);
  }

  PVRules rules;
};

TEST_F(CtmFile, SectionsReadIntoTheDocumentType) {
  // The input mixes entries that take effect with ones that must not disturb the rest: an unknown
  // section, an entry without FollowedBy, a template for the undeclared element ghost, a second
  // ElementProperties for para and an OverrideRule word that yields no rule.
  Read(uR"(<?xml version="1.0"?>
<!DOCTYPE DTDExtensions SYSTEM "ctm.dtd">
<DTDExtensions>
  <Unknown><Name>para</Name></Unknown>
  <FollowedByList>
    <FollowedByListItem><Name>title</Name><Parent>section</Parent><FollowedBy>para</FollowedBy></FollowedByListItem>
    <FollowedByListItem><Name>para</Name><FollowedBy>para</FollowedBy></FollowedByListItem>
    <FollowedByListItem><Name>book</Name></FollowedByListItem>
  </FollowedByList>
  <Templates>
    <Template><Name>para</Name><MiniTemplate><![CDATA[<para>&amp;</para>]]></MiniTemplate></Template>
    <Template><Name>ghost</Name><MiniTemplate><![CDATA[x]]></MiniTemplate></Template>
  </Templates>
  <ElementPropertiesList>
    <GlobalPrettyPrintOptions><IndentAmount>4</IndentAmount><MaxLineLength>72</MaxLineLength></GlobalPrettyPrintOptions>
    <ElementProperties><Name>para</Name><ShortDescription>  A
       paragraph </ShortDescription><TagColor> blue </TagColor><PreserveSpace/>
      <PrettyPrintOptions><NewLineBeforeStartTag/></PrettyPrintOptions></ElementProperties>
    <ElementProperties><Name>para</Name><ShortDescription>Ignored</ShortDescription>
      <PrettyPrintOptions><IndentContent/></PrettyPrintOptions></ElementProperties>
  </ElementPropertiesList>
  <OnLoad><Lang>JScript</Lang><OnLoadScript><![CDATA[init();]]></OnLoadScript></OnLoad>
  <QFTReplacements><QFTReplacement><SelectorName>title</SelectorName><RunMode>Modeless</RunMode>
    <DisplayStyle>After</DisplayStyle><OverrideRule>Sometimes</OverrideRule></QFTReplacement></QFTReplacements>
</DTDExtensions>
)");
  const auto& custom = dt().GetCustomization();
  ASSERT_EQ(custom.followedBy.size(), 2u);  // the entry without FollowedBy is dropped
  // The first entry names section as its Parent, which makes its selector specific. Entries keep
  // the order they have in the file.
  EXPECT_TRUE(custom.followedBy[0].selector.IsSpecific());
  EXPECT_EQ(custom.followedBy[0].elementId, Id(u"para"));
  ASSERT_EQ(custom.templates.size(), 1u);
  // CDATA content is taken literally: the &amp; inside it is not decoded to a bare ampersand.
  EXPECT_EQ(custom.templates[0].text, u"<para>&amp;</para>");
  EXPECT_EQ(dt().GetIndentAmount(), 4);
  EXPECT_EQ(dt().GetMaxLineLength(), 72);
  // The leading blanks are dropped and the line break with its indentation shrinks to one blank,
  // but one trailing blank stays. The tag color below loses the blanks on both sides.
  EXPECT_EQ(S(dt().GetShortDescription(Id(u"para"))), u"A paragraph ");
  EXPECT_EQ(S(dt().GetTagColor(Id(u"para"))), u"blue");
  EXPECT_TRUE(dt().IsPreserveSpace(Id(u"para")));
  EXPECT_EQ(dt().PrettyPrintList(kPVNewLineBeforeStartTag), std::vector<std::u16string>{u"para"});
  // IndentContent stands in the second ElementProperties for para. That entry's description is
  // ignored, yet its pretty-print option still counts.
  EXPECT_EQ(dt().PrettyPrintList(kPVIndentContent), std::vector<std::u16string>{u"para"});
  EXPECT_EQ(S(rules.GetOnLoadLang()), u"JScript");
  EXPECT_EQ(S(rules.GetOnLoadScript()), u"init();");
  ASSERT_EQ(custom.customReplacements.size(), 1u);
  // The unchecked cast holds because the single replacement in the list comes from the
  // QFTReplacements section.
  const auto* form = static_cast<const PVQftReplacement*>(custom.customReplacements[0]);
  EXPECT_EQ(form->GetData().runMode, 2);
  EXPECT_EQ(form->GetData().displayStyle, 2);
  // Modeless and After both read as 2. The word Sometimes gives -1 and does not make the read
  // fail.
  EXPECT_EQ(form->GetData().overrideRule, -1);
}

TEST_F(CtmFile, NoPrettyPrintingEndsTheGlobalOptions) {
  Read(u"<DTDExtensions><ElementPropertiesList><GlobalPrettyPrintOptions><NoPrettyPrinting/>"
       u"<IndentAmount>8</IndentAmount></GlobalPrettyPrintOptions></ElementPropertiesList></DTDExtensions>");
  EXPECT_TRUE(dt().IsNoPrettyPrinting());
  // IndentAmount 8 stands after NoPrettyPrinting and is not taken over, so the amount is 2.
  EXPECT_EQ(dt().GetIndentAmount(), 2);
}

TEST_F(CtmFile, ElementsRootAddsElementsAttributesAndValues) {
  // The input also varies the letter case: the first entry is spelled element and its content type
  // rcdata, and both are still understood.
  Read(uR"(<Elements Version='0.1'>
  <element><Name>aside</Name><Description>Side note</Description>
    <Inclusion_On><Parent>section</Parent><Parent>nosuch</Parent></Inclusion_On>
    <Declared_Content Type='rcdata'/>
    <Attributes><Attribute><Name>kind</Name><Value_List><Name>x</Name><Name>y</Name></Value_List>
      <Default_Value>y</Default_Value><Help_String></Help_String></Attribute>
      <Attribute><Name>note</Name><Value_Type/></Attribute>
      <Attribute><Name>skipped</Name></Attribute></Attributes></element>
  <Element><Name>orphan</Name><Declared_Content Type='ANY'/><Inclusion_On><Parent>nosuch</Parent></Inclusion_On></Element>
  <Element><Name>para</Name><Attributes><Attribute><Name>role</Name>
    <Value_List><Name>b</Name><Name>c</Name></Value_List></Attribute></Attributes></Element>
</Elements>)");
  const PVInt16 aside = Id(u"aside");
  ASSERT_NE(aside, -1);
  // The only parent orphan names is undeclared, so the element is not added. One known parent is
  // enough: aside also lists nosuch but goes in under section.
  EXPECT_EQ(Id(u"orphan"), -1);
  EXPECT_TRUE(dt().IsAddedElement(aside));
  EXPECT_EQ(dt().GetContentKind(aside), kPVContentRCData);
  EXPECT_EQ(S(dt().GetElementDescription(aside)), u"Side note");
  // Three attributes are listed and two arrive: kind has a Value_List and note an empty
  // Value_Type, which reads as type 0. The one named skipped has neither.
  EXPECT_EQ(dt().GetAttributeCount(aside), 2);
  const PVInt16 kind = dt().AttributeIdByName(u"kind", aside, true);
  EXPECT_EQ(dt().GetAttributeType(kind), 15);
  EXPECT_EQ(dt().GetDefaultKind(kind), kPVDefaultValue);
  EXPECT_EQ(S(dt().GetDefaultValue(kind)), u"y");
  EXPECT_EQ(dt().GetAttributeType(dt().AttributeIdByName(u"note", aside, true)), 0);
  const PVInt16 role = dt().AttributeIdByName(u"role", Id(u"para"), true);
  // The role attribute starts with a and b. Reading b and c adds just c, because b is already
  // there, so the count is 3 and not 4.
  EXPECT_EQ(dt().GetValueCount(role), 3);
  EXPECT_GE(dt().FindValue(role, u"c"), 0);
  EXPECT_TRUE(dt().HasAddedValues(role));
}

TEST_F(CtmFile, WritingKeepsUnknownContentAndEscapesTexts) {
  TempFolder folder;
  const std::string original =
      "<?xml version=\"1.0\"?>\r\n"
      "<!-- kept: a comment -->\r\n"
      "<DTDExtensions>\r\n"
      "  <Mystery a=\"1 &amp; 2\">x &lt; y<Deep/></Mystery>\r\n"
      "  <ElementPropertiesList>\r\n"
      "    <ElementProperties><Name>title</Name><HideInNormalView/></ElementProperties>\r\n"
      "  </ElementPropertiesList>\r\n"
      "  <Paragraphs><Paragraph><Name>para</Name></Paragraph></Paragraphs>\r\n"
      "</DTDExtensions>\r\n";
  folder.Write("rules.ctm", original);
  // The rules are given the .rlx path, while the customization is read from and written to the
  // file of the same name with the extension .ctm.
  rules.SetPaths(folder.Wide("rules.rlx").c_str(), nullptr);
  rules.ReloadCustomization();
  EXPECT_TRUE(dt().IsHiddenInNormalView(Id(u"title")));

  const PVWChar* values[] = {u"<x>", u"a&b"};
  // The fixture does not declare quote, so the fresh document type further down can know it only
  // from the written files. The parent array is a temporary that ends with this statement.
  dt().AddElement(u"quote", kPVContentCData, 2, u"Say \"<hi>\" & 'bye'", true,
                  std::vector<const PVWChar*>{u"para", nullptr}.data());
  dt().AddAttribute(Id(u"quote"), u"how", 15, values, 2, kPVDefaultValue, u"a&b", false, u"1 < 2");
  dt().MakePropertiesFresh();
  dt().SetElementProperties(PVSelector(PVQName(u"*", u"para")), u"P & <Q>", nullptr, u"\"red\"", false, false);
  ASSERT_TRUE(rules.WriteCustomization());

  const std::string written = folder.Read("rules.ctm");
  EXPECT_NE(written.find("<!-- kept: a comment -->\r\n"), std::string::npos);
  // The ampersand in the attribute and the "<" in the text must come back escaped exactly once, in
  // a section the reader has no use for.
  EXPECT_NE(written.find("  <Mystery a=\"1 &amp; 2\">x &lt; y<Deep/></Mystery>\r\n"), std::string::npos);
  EXPECT_NE(written.find("  <Paragraphs><Paragraph><Name>para</Name></Paragraph></Paragraphs>\r\n"),
            std::string::npos);
  EXPECT_NE(written.find("<ShortDescription>P &amp; &lt;Q&gt;</ShortDescription>"), std::string::npos);
  // Regenerated once from the records: the old entry is gone, its state stays.
  EXPECT_EQ(written.find("<ElementProperties><Name>title</Name>"), std::string::npos);
  // The original entry stood on one line. Finding the flag on a line of its own shows that it
  // comes from the regenerated section.
  EXPECT_NE(written.find("    <HideInNormalView/>\r\n"), std::string::npos);
  // Both searches give the first match, so equal positions mean that the section opens directly
  // with GlobalPrettyPrintOptions, which the original did not contain.
  EXPECT_EQ(written.find("\r\n  <ElementPropertiesList>\r\n    <GlobalPrettyPrintOptions>"),
            written.find("\r\n  <ElementPropertiesList>"));

  // Both files read back into a fresh document type give what was written.
  PVRules again;
  // The base elements have to be declared again before the files are read. Without para, the
  // element quote would have no known parent and would be dropped like orphan in the test above.
  auto& fresh = *static_cast<PVCompiledDocType*>(again.GetDocType());
  for (const char16_t* name : {u"book", u"section", u"para", u"title"})
    fresh.AddElement(name, kPVContentMixed, 0, nullptr, false, nullptr);
  const PVWChar* roleValues[] = {u"a", u"b"};
  fresh.AddAttribute(fresh.ElementIdByName(u"para"), u"role", 15, roleValues, 2, kPVDefaultImplied, nullptr,
                     false, nullptr);
  fresh.MarkLoaded();
  again.SetPaths(folder.Wide("rules.rlx").c_str(), nullptr);
  again.ReloadCustomization();
  const PVInt16 quote = fresh.ElementIdByName(u"quote");
  ASSERT_NE(quote, -1);
  EXPECT_EQ(S(fresh.GetElementDescription(quote)), u"Say \"<hi>\" & 'bye'");
  EXPECT_EQ(fresh.GetContentKind(quote), kPVContentCData);
  EXPECT_TRUE(fresh.IsPreserveSpace(quote));
  const PVInt16 how = fresh.AttributeIdByName(u"how", quote, true);
  ASSERT_NE(how, -1);
  EXPECT_EQ(S(fresh.GetDefaultValue(how)), u"a&b");
  EXPECT_GE(fresh.FindValue(how, u"<x>"), 0);
  EXPECT_EQ(S(fresh.GetShortDescription(fresh.ElementIdByName(u"para"))), u"P & <Q>");
  EXPECT_EQ(S(fresh.GetTagColor(fresh.ElementIdByName(u"para"))), u"\"red\"");
}

TEST_F(CtmFile, NewCustomizationFileHasTheFixedFrameAndNoEmptyParagraphs) {
  TempFolder folder;
  rules.SetPaths(folder.Wide("new.rlx").c_str(), nullptr);
  ASSERT_TRUE(rules.WriteCustomization());
  const std::string written = folder.Read("new.ctm");
  // Searching backwards from position 0 can match only at the start, so this checks a prefix.
  EXPECT_EQ(written.rfind("<?xml version=\"1.0\"?>\r\n<!DOCTYPE DTDExtensions SYSTEM \"ctm.dtd\">\r\n"
                          "<DTDExtensions>\r\n  <ElementPropertiesList>\r\n",
                          0),
            0u);
  EXPECT_EQ(written.find("Paragraphs"), std::string::npos);
  // The closing tag has 16 characters and CR LF adds two, which makes 18.
  EXPECT_EQ(written.substr(written.size() - 18), "</DTDExtensions>\r\n");
  // The extension file is written even when no element was added, and then holds just its empty
  // root.
  EXPECT_EQ(folder.Read("new.ux"), "<Elements Version='0.1'>\r\n</Elements>\r\n");
}

}  // namespace
