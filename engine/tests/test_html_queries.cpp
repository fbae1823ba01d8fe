// The questions the HTML tools ask of a page: inline element ids, the
// nearest aligned block, elements by attribute value, image maps and the
// walk over the page's style-sheet links.
#include "editor_test_support.h"
#include "engine/host/pvenginebase.h"
#include "engine/html/pvhtmlqueries.h"
#include "engine/tests/engine_startup_fixture.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

namespace {

// DIV declares no ALIGN here, P and TD do.
constexpr char kPage[] = R"(<!DOCTYPE HTML [
<!ELEMENT HTML (HEAD, BODY)>
<!ELEMENT HEAD (LINK*)>
<!ELEMENT LINK EMPTY>
<!ATTLIST LINK REL CDATA #IMPLIED HREF CDATA #IMPLIED>
<!ELEMENT BODY (DIV | P | MAP | TABLE)*>
<!ELEMENT DIV (P | DIV)*>
<!ELEMENT P (#PCDATA | B | IMG | INPUT)*>
<!ATTLIST P ALIGN CDATA #IMPLIED>
<!ELEMENT B (#PCDATA)>
<!ELEMENT IMG EMPTY>
<!ATTLIST IMG SRC CDATA #IMPLIED USEMAP CDATA #IMPLIED ISMAP CDATA #IMPLIED>
<!ELEMENT INPUT EMPTY>
<!ELEMENT MAP EMPTY>
<!ATTLIST MAP NAME CDATA #IMPLIED>
<!ELEMENT TABLE (TD*)>
<!ELEMENT TD (DIV)*>
<!ATTLIST TD ALIGN CDATA #IMPLIED>
]>
<HTML><HEAD>
<LINK REL="icon" HREF="a.ico"/><LINK REL="StyleSheet" HREF="one.css"/><LINK REL="stylesheet" HREF="css/two.css"/>
</HEAD><BODY>
<DIV><P ALIGN="center">x<B>bold</B><IMG SRC="m.gif" USEMAP="#Nav" ISMAP="ISMAP"/><INPUT/></P></DIV>
<TABLE><TD ALIGN="right"><DIV><DIV/></DIV></TD></TABLE>
<MAP NAME="nav"/><MAP NAME="Other"/>
</BODY></HTML>)";

// Loads a page with its own DTD, so which elements and attributes count as declared depends on
// that page alone. Members are built in order and destroyed in reverse: the engine holds a pointer
// to the host, so host has to stand before it.
class HtmlQueries : public testing::Test {
protected:
  void SetUp() override { edtest::load(editor, kPage); }
  PVDocument& document() { return *editor.GetDocument(); }
  PVNode* find(const char16_t* name, int skip = 0) { return edtest::find(document(), name, skip); }

  FakeEngineHost host;
  PVEngineBase engine{&host};
  PVDocEditor editor;
};

TEST_F(HtmlQueries, InlineIdsAreTheDeclaredOnesInTheirOrder) {
  const std::vector<PVInt16> ids = pvInlineElementIds(document());
  ASSERT_EQ(ids.size(), 2u) << "IMG and B of the 21 names are declared";
  // IMG comes first although the DTD declares B before it, so the order is that of the built-in
  // names and not that of the document type.
  EXPECT_EQ(ids[0], pvHtmlElementId(document(), u"IMG"));
  EXPECT_EQ(ids[1], pvHtmlElementId(document(), u"B"));
  EXPECT_TRUE(pvIsInlineElementId(ids, find(u"B")->GetElementId()));
  EXPECT_FALSE(pvIsInlineElementId(ids, find(u"P")->GetElementId()));
  // -1 is the answer for an undeclared name, as for FONT below, and must never pass as an inline
  // element.
  EXPECT_FALSE(pvIsInlineElementId(ids, -1));
  EXPECT_EQ(pvHtmlElementId(document(), u"FONT"), -1);
  EXPECT_TRUE(pvIsFormField(document(), find(u"INPUT")));
  EXPECT_FALSE(pvIsFormField(document(), find(u"IMG")));
}

TEST_F(HtmlQueries, TheAlignedAncestorSkipsBlocksThatDeclareNoAlign) {
  EXPECT_EQ(pvAlignedAncestor(document(), find(u"B")), find(u"P"));
  // Skipping two finds the innermost DIV, in the table. The way up passes the DIV around it and
  // ends at TD, the first that declares ALIGN.
  EXPECT_EQ(pvAlignedAncestor(document(), find(u"DIV", 2)), find(u"TD")) << "two DIVs without ALIGN skipped";
  // Above the first DIV stand only BODY and HTML, which declare no ALIGN either, so the search
  // runs out and gives null.
  EXPECT_EQ(pvAlignedAncestor(document(), find(u"DIV")), nullptr);
  EXPECT_EQ(pvAlignedAncestor(document(), nullptr), nullptr);
}

TEST_F(HtmlQueries, ElementsAreFoundByAttributeValueWithoutRegardToCase) {
  EXPECT_EQ(pvFindElementWithValue(document(), u"MAP", u"NAME", u"OTHER"), find(u"MAP", 1));
  // The # is dropped and NAV matches "nav" in any case. With two of them, the name left over is
  // "#nav", which no MAP has.
  EXPECT_EQ(pvFindMapByName(document(), u"#NAV"), find(u"MAP"));
  EXPECT_EQ(pvFindMapByName(document(), u"##nav"), nullptr) << "only one leading # is dropped";
  // AREA is not declared in this DTD, which gives null just as a value that is not found does.
  EXPECT_EQ(pvFindElementWithValue(document(), u"AREA", u"NAME", u"nav"), nullptr);
  // The leading # is removed, but the name keeps the case it has in the page.
  EXPECT_EQ(pvUsemapOf(document(), find(u"IMG")), u"Nav");
  EXPECT_TRUE(pvHasIsmap(document(), find(u"IMG")));
  EXPECT_FALSE(pvHasIsmap(document(), find(u"P")));
}

// The position is kept between calls, so the order of these lines matters. Zero or a positive
// number picks a style sheet by index, and -1 goes on to the next. Only style-sheet links count:
// the icon is passed over, so index 0 is one.css and 1 is css/two.css. Addresses are resolved
// against the folder of the base page.
TEST_F(HtmlQueries, TheStyleSheetWalkRestartsAtZeroAndMatchesRelInAnyCase) {
  const std::u16string base = u"file:///site/pages/index.htm";
  EXPECT_EQ(pvNextStyleSheetLink(document(), base, 0), u"file:///site/pages/one.css");
  EXPECT_EQ(pvNextStyleSheetLink(document(), base, -1), u"file:///site/pages/css/two.css");
  EXPECT_EQ(pvNextStyleSheetLink(document(), base, -1), std::nullopt);
  EXPECT_EQ(pvNextStyleSheetLink(document(), base, 1), u"file:///site/pages/css/two.css");
  EXPECT_EQ(pvNextStyleSheetLink(document(), base, 0), u"file:///site/pages/one.css") << "0 restarts the walk";
  // Another negative number finds nothing and resets the position. Without that, the next -1 would
  // give css/two.css, since the call before stopped at one.css.
  EXPECT_EQ(pvNextStyleSheetLink(document(), base, -7), std::nullopt);
  EXPECT_EQ(pvNextStyleSheetLink(document(), base, -1), u"file:///site/pages/one.css") << "reset: from the first";
}

}  // namespace

namespace {

constexpr char kFontPage[] = R"(<!DOCTYPE HTML [
<!ELEMENT HTML (P)*>
<!ELEMENT P (#PCDATA | FONT)*>
<!ELEMENT FONT (#PCDATA | FONT)*>
<!ATTLIST FONT FACE CDATA #IMPLIED COLOR CDATA #IMPLIED SIZE CDATA #IMPLIED>
]>
<HTML><P><FONT FACE="Serif" COLOR="red"><FONT FACE="" SIZE="2">x</FONT></FONT></P><P>y</P></HTML>)";

TEST(HtmlFontQuery, TheNearestFontThatGivesTheAttributeAnswers) {
  FakeEngineHost host;
  PVEngineBase engine{&host};
  PVDocEditor editor;
  edtest::load(editor, kFontPage);
  PVNode* inner = edtest::find(*editor.GetDocument(), u"FONT", 1);
  ASSERT_NE(inner, nullptr);
  // An empty selection behind the "x", inside the inner FONT, from where the search goes outwards.
  editor.SelectSpan(PVSpan(inner, 1, 1));
  struct Case {
    const char16_t* attribute;
    std::optional<std::u16string> value;
  } cases[] = {{u"SIZE", u"2"}, {u"face", u"Serif"}, {u"COLOR", u"red"}, {u"CLASS", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(pvNearestFontAttribute(editor, c.attribute), c.value) << pvToUtf8(c.attribute);
  // The second paragraph has no FONT around it, and fonts elsewhere in the page must not answer.
  editor.SelectSpan(PVSpan(edtest::find(*editor.GetDocument(), u"P", 1), 0, 0));
  EXPECT_EQ(pvNearestFontAttribute(editor, u"FACE"), std::nullopt);
}

}  // namespace
