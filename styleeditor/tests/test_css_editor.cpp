// The style sheet editor's model driven by control numbers, as its window does.
#include "styleeditor/csseditor/pvcsseditorwnd.h"

#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::string u8(const std::u16string& text) { return pvToUtf8(text); }

// "name: term term; name: term" for a rule's declarations.
std::string declarations(const PVCssRuleItem& rule) {
  // A declaration holds its property name as its selector and its terms as children. Terms are
  // joined with spaces, so commas between families do not show: "Arial, serif" reads "Arial serif"
  // in the expected texts.
  std::u16string text;
  for (int d = 0; d < rule.ChildCount(); ++d) {
    const PVCssRuleItem& declaration = *rule.Child(d);
    if (d) text += u"; ";
    text += declaration.GetSelector(0) + u":";
    for (int t = 0; t < declaration.ChildCount(); ++t) text += u" " + declaration.ChildSelector(t);
  }
  return u8(text);
}

// Drives the editor without a window: tests set fields by control number, call the handler the
// window would call, and read fields or rules back.
class CssEditorTest : public ::testing::Test {
protected:
  // Element names and sheet go in before the lists are built from them. Some tests call this
  // several times on the same editor, so each call has to replace the sheet of the one before.
  void Open(std::u16string_view css, std::u16string names = u"") {
    editor.SetElementNames(std::move(names));
    editor.LoadWorkingCopy(css);
    editor.CreatePages();
    editor.FillValueLists({});
    editor.RefreshRuleList();
  }
  // The selector must be in the sheet, because the pointer is dereferenced even after the
  // expectation has failed.
  PVCssRuleItem& Rule(std::u16string_view selector) {
    PVCssRuleItem* rule = editor.WorkingCopy().FindRuleBySelectors(selector);
    EXPECT_NE(rule, nullptr) << u8(std::u16string(selector));
    return *rule;
  }
  void Show(std::u16string_view selector) { editor.ShowRule(&Rule(selector)); }
  // Shows the rule, stores the pages back and gives its declarations.
  std::string RoundTrip(std::u16string_view selector) {
    Show(selector);
    editor.StorePagesIntoRule(selector);
    return declarations(Rule(selector));
  }
  std::string Text(int id) { return u8(editor.Fields().Text(id)); }
  std::vector<std::string> Entries(int id) {
    std::vector<std::string> entries;
    for (const auto& entry : editor.Fields()[id].entries) entries.push_back(u8(entry));
    return entries;
  }
  // A failed ASSERT leaves this helper but not the test that called it, so later expectations
  // still run.
  void SelectEntry(int id, std::u16string_view text) {
    const int entry = editor.Fields().FindExact(id, text);
    ASSERT_GE(entry, 0) << u8(std::u16string(text));
    editor.Fields().Select(id, entry);
  }

  PVCssEditorWnd editor;
};

TEST_F(CssEditorTest, RuleListRowsAndTheSimpleSelectorsOfTheElementList) {
  Open(u"@import url(a.css);\nP { color: red }\nH1, H2 { color: blue }\n.note { color: green }\nDIV P { margin: 0 }");
  // List 5095 has a row for each of the five rules, while list 5080 takes just the simple
  // selectors and so leaves out the import and the group "H1, H2".
  EXPECT_EQ(Entries(5095), (std::vector<std::string>{"@import url(a.css)", "P", "H1, H2", ".note", "DIV P"}));
  EXPECT_EQ(Entries(5080), (std::vector<std::string>{"P", ".note", "DIV P"}));

  // Simple here is not the CSS term: a descendant selector such as "DIV P" and a pseudo-class on a
  // name count, but a class or id joined to a name, a group, an at-rule and an empty text do not.
  for (auto [text, simple] : std::vector<std::pair<std::u16string, bool>>{
           {u"", false}, {u"@import", false}, {u"P", true}, {u".note", true}, {u"P.note", false}, {u"P#x", false},
           {u"H1, H2", false}, {u"DIV P", true}, {u"A:link", true}})
    EXPECT_EQ(isSimpleSelector(text), simple) << u8(text);
}

TEST_F(CssEditorTest, MetaRowOnlyWithEntries) {
  // An @meta rule without entries gets no row. The one below has a Title, and its row keeps the
  // comment that follows the keyword.
  Open(u"@meta { }\nP { color: red }");
  EXPECT_EQ(Entries(5095), (std::vector<std::string>{"P"}));
  Open(u"@meta /*about*/ { Title: \"Sheet\"; }\nP { color: red }");
  EXPECT_EQ(Entries(5095), (std::vector<std::string>{"@meta /*about*/", "P"}));
}

TEST_F(CssEditorTest, PickingAnElementTypeAppendsAnEmptyRuleAndSelectsItsRow) {
  Open(u"P { color: red }", u"P SECT TITLE");
  EXPECT_EQ(Entries(5080), (std::vector<std::string>{"P", "SECT", "TITLE"}));
  SelectEntry(5080, u"SECT");
  // The argument tells which list changed: true for the element list 5080, false for the rule list
  // 5095. SECT has no rule yet, so one without declarations is appended and its row selected.
  editor.OnSelectionChanged(true);
  EXPECT_EQ(Entries(5095), (std::vector<std::string>{"P", "SECT"}));
  EXPECT_EQ(Text(5095), "SECT");
  EXPECT_EQ(Rule(u"SECT").ChildCount(), 0);
  EXPECT_TRUE(editor.IsEditable());
  EXPECT_TRUE(editor.Fields()[5092].enabled);
  EXPECT_TRUE(editor.Fields()[5027].enabled);
}

TEST_F(CssEditorTest, SelectingARowShowsItsRuleAndAtRulesDisableThePages) {
  Open(u"@import url(a.css);\nP { font-size: 12pt }");
  // Expanding brings up the rule list 5095, in which this test selects its rows.
  editor.SetExpanded(true);
  editor.Fields().Select(5095, 1);
  editor.OnSelectionChanged(false);
  EXPECT_EQ(Text(5027), "12");
  EXPECT_EQ(Text(5080), "P");
  EXPECT_TRUE(editor.Fields()[5027].enabled);

  // Row 0 is the import, which has no declarations to edit, so the fields of all the pages are
  // disabled. Control 5092 depends on a row being selected and not on its kind, so it stays
  // enabled.
  editor.Fields().Select(5095, 0);
  editor.OnSelectionChanged(false);
  EXPECT_FALSE(editor.IsEditable());
  for (int id : {5006, 5027, 5026, 5042, 5226, 5053, 5236, 5069, 5071})
    EXPECT_FALSE(editor.Fields()[id].enabled) << id;
  EXPECT_TRUE(editor.Fields()[5003].enabled);
  EXPECT_TRUE(editor.Fields()[5092].enabled);  // a row is selected
}

// CSS does not allow inherit beside other family names, so the fields for further families are
// disabled. Field 5006 stays enabled, or the user could not replace inherit again.
TEST_F(CssEditorTest, InheritedFamilyKeepsTheFamilyFieldsDisabled) {
  Open(u"P { font-family: inherit }", u"P");
  editor.SelectElement(u"P");
  EXPECT_TRUE(editor.IsEditable());
  EXPECT_EQ(Text(5006), "inherit");
  for (int id : {5007, 5013, 5014}) EXPECT_FALSE(editor.Fields()[id].enabled) << id;
  EXPECT_TRUE(editor.Fields()[5006].enabled);
}

// The edit has already reached the working copy when Cancel comes. The result text must stay empty
// all the same, so that a caller cannot take the changed sheet for a confirmed one.
TEST_F(CssEditorTest, CancelReportsCancelledAndLeavesNoResult) {
  Open(u"P { color: red }");
  Show(u"P");
  SelectEntry(5042, u"blue");
  editor.StorePagesIntoRule(u"P");
  editor.OnCancel();
  EXPECT_TRUE(editor.WasCancelled());
  EXPECT_TRUE(editor.ResultText().empty());
}

TEST_F(CssEditorTest, ConfirmingWritesEveryRuleIntoTheResultText) {
  Open(u"@import url(a.css);\nP { color: red }");
  Show(u"P");
  SelectEntry(5042, u"blue");
  editor.StorePagesIntoRule(u"P");
  EXPECT_TRUE(editor.SaveEnabled());
  // Passing true moves the working copy into the result text, which is read after this call.
  editor.DoDataExchange(true);
  // Lines end in CRLF, declarations are indented by two spaces and the last one has its semicolon
  // too. The import gets an empty line before and after it.
  EXPECT_EQ(u8(editor.ResultText()), "\r\n@import url(a.css);\r\n\r\nP {\r\n  color: blue;\r\n}\r\n");
}

TEST_F(CssEditorTest, LengthsShowNumberAndUnit) {
  struct Case {
    std::u16string css;
    std::string number;
    std::string unitPrefix;
    std::string written;
  };
  // A number without a unit, or with an unknown one, is taken as points: "12furlongs" comes back
  // as 12pt. A keyword such as larger has no number, so it stands in the unit field 5026 and 5027
  // stays empty.
  for (const Case& c : std::vector<Case>{
           {u"font-size: 12", "12", "pt (", "font-size: 12pt"},
           {u"font-size: 12furlongs", "12", "pt (", "font-size: 12pt"},
           {u"font-size: 50%", "50", "% (", "font-size: 50%"},
           {u"font-size: 1.5em", "1.5", "em (", "font-size: 1.5em"},
           {u"font-size: larger", "", "larger", "font-size: larger"},
       }) {
    Open(u"P { " + c.css + u" }");
    EXPECT_EQ(RoundTrip(u"P"), c.written) << u8(c.css);
    EXPECT_EQ(Text(5027), c.number) << u8(c.css);
    // Unit entries go on after the bracket, so just their beginning is compared.
    EXPECT_EQ(Text(5026).substr(0, c.unitPrefix.size()), c.unitPrefix) << u8(c.css);
  }
}

// Unlike a font size, a line height without a unit must not become points. CSS multiplies a factor
// by the font size of each element that inherits it, whereas a length is inherited unchanged.
TEST_F(CssEditorTest, ABareLineHeightStaysAFactor) {
  Open(u"P { line-height: 1.5 }");
  EXPECT_EQ(RoundTrip(u"P"), "line-height: 1.5");
  EXPECT_EQ(Text(5051), "1.5");
}

// With both boxes checked none wins and underline is dropped, because CSS does not allow none
// beside another decoration. Underline and blink may stand together and both come back.
TEST_F(CssEditorTest, NoneWithUnderlineWritesNone) {
  Open(u"P { color: red }");
  Show(u"P");
  editor.Fields().Check(5036, true);
  editor.Fields().Check(5039, true);
  editor.StorePagesIntoRule(u"P");
  EXPECT_EQ(declarations(Rule(u"P")), "color: red; text-decoration: none");
  Open(u"P { text-decoration: underline blink }");
  EXPECT_EQ(RoundTrip(u"P"), "text-decoration: underline blink");
}

// Covers a property from each group of fields, some given as shorthands. Storing cleared pages
// takes the declarations away but leaves the rule and its row, so the user can go on filling it
// in.
TEST_F(CssEditorTest, AllFieldsNotSetRemoveTheGroupsButKeepTheRule) {
  Open(u"P { font: bold 12pt serif; color: red; margin: 1pt; border: thin solid; background-color: red;"
       u" display: block; list-style: square; text-indent: 2em }");
  Show(u"P");
  editor.ClearPages();
  editor.StorePagesIntoRule(u"P");
  EXPECT_EQ(Rule(u"P").ChildCount(), 0);
  EXPECT_EQ(Entries(5095), (std::vector<std::string>{"P"}));
}

TEST_F(CssEditorTest, ShorthandsBecomeLonghands) {
  struct Case {
    std::u16string css;
    std::string written;
  };
  // Sides are written as top, left, right, bottom, while CSS reads a shorthand as top, right,
  // bottom, left. So "1pt 2pt 3pt 4pt" comes out as 1, 4, 2, 3, and with three values left and
  // right share the second.
  for (const Case& c : std::vector<Case>{
           {u"margin: 1pt 2pt 3pt", "margin-top: 1pt; margin-left: 2pt; margin-right: 2pt; margin-bottom: 3pt"},
           {u"margin: 1pt", "margin-top: 1pt; margin-left: 1pt; margin-right: 1pt; margin-bottom: 1pt"},
           {u"padding: 1pt 2pt", "padding-top: 1pt; padding-left: 2pt; padding-right: 2pt; padding-bottom: 1pt"},
           {u"padding: 1pt 2pt 3pt 4pt", "padding-top: 1pt; padding-left: 4pt; padding-right: 2pt; padding-bottom: 3pt"},
           {u"font: italic bold 12pt/14pt Arial, serif",
            "font-family: Arial serif; font-size: 12pt; line-height: 14pt; font-style: italic; font-weight: bold"},
           {u"list-style: square inside", "list-style-type: square; list-style-position: inside"},
       }) {
    Open(u"P { " + c.css + u" }");
    EXPECT_EQ(RoundTrip(u"P"), c.written) << u8(c.css);
  }
  Open(u"P { margin: 1pt 2pt 3pt }");
  Show(u"P");
  // Field 5045 is the top and 3331 the bottom; 5029 and 5031 are the two sides, which share 2pt
  // here.
  EXPECT_EQ((std::vector<std::string>{Text(5045), Text(5029), Text(3331), Text(5031)}),
            (std::vector<std::string>{"1", "2", "3", "2"}));
}

// The first family has its own field, 5006, and loses its quotes there; the others go to list 5047
// with their quotes. Storing joins field and list again in that order.
TEST_F(CssEditorTest, FirstFamilyLosesItsQuotesFurtherFamiliesKeepThem) {
  Open(u"P { font-family: \"Arial\", \"Times New Roman\", serif }");
  Show(u"P");
  EXPECT_EQ(Text(5006), "Arial");
  EXPECT_EQ(Entries(5047), (std::vector<std::string>{"\"Times New Roman\"", "serif"}));
  editor.StorePagesIntoRule(u"P");
  EXPECT_EQ(declarations(Rule(u"P")), "font-family: Arial \"Times New Roman\" serif");
}

TEST_F(CssEditorTest, BorderSides) {
  Open(u"P { border: thin solid red }");
  // Terms are written as width, colour, style, whatever order they were read in.
  EXPECT_EQ(RoundTrip(u"P"), "border: thin red solid");

  Open(u"P { border: thin solid red }");
  Show(u"P");
  // Sides count from 0 as top, right, bottom, left, so 2 is the bottom. While the four sides
  // agree, one border declaration is enough; a blue bottom makes them differ and each side is
  // written separately.
  editor.ShowBorderSide(2);
  SelectEntry(5227, u"blue");
  editor.StorePagesIntoRule(u"P");
  EXPECT_EQ(declarations(Rule(u"P")), "border-top: thin red solid; border-right: thin red solid; "
                                      "border-bottom: thin blue solid; border-left: thin red solid");

  Open(u"P { border-width: thin thick }");
  Show(u"P");
  EXPECT_TRUE(editor.Fields().Checked(5220));
  EXPECT_EQ(Text(5224).substr(0, 5), "thick");
  // Two values stand for top and bottom, then right and left, which gives thin, thick, thin, thick
  // by side number.
  const char* widths[] = {"thin", "thick", "thin", "thick"};
  for (int side = 0; side < 4; ++side) EXPECT_EQ(u8(editor.BorderSide(side).width.GetSelector(0)), widths[side]);

  // The border shorthand comes last but names just a colour. The model then sets the colour and
  // keeps the style and width read before it.
  Open(u"P { border-style: solid; border-width: thin; border: red }");
  Show(u"P");
  for (int side = 0; side < 4; ++side) {
    EXPECT_EQ(u8(editor.BorderSide(side).color.GetSelector(0)), "red");
    EXPECT_EQ(u8(editor.BorderSide(side).style.GetSelector(0)), "solid");
    EXPECT_EQ(u8(editor.BorderSide(side).width.GetSelector(0)), "thin");
  }
  EXPECT_TRUE(editor.Fields().Checked(5219));

  // With one side set, that side alone is written, and the others get no declaration.
  Open(u"P { border-left: 2pt dotted #102030 }");
  EXPECT_EQ(RoundTrip(u"P"), "border-left: 2pt #102030 dotted");
}

TEST_F(CssEditorTest, BackgroundPositions) {
  // Top says nothing about the horizontal position, which therefore shows as default. It is
  // written as 50%, the centre that CSS assumes for it.
  Open(u"P { background-position: top }");
  Show(u"P");
  EXPECT_EQ(Text(5054), "top");
  EXPECT_EQ(Text(5063).substr(0, 7), "default");
  editor.StorePagesIntoRule(u"P");
  EXPECT_EQ(declarations(Rule(u"P")), "background-position: 50% top");

  // Fields 5062 and 5063 hold the horizontal number and unit, 5056 and 5054 the vertical ones.
  Open(u"P { background-position: 10pt 20pt }");
  Show(u"P");
  EXPECT_EQ((std::vector<std::string>{Text(5062), Text(5063).substr(0, 4), Text(5056), Text(5054).substr(0, 4)}),
            (std::vector<std::string>{"10", "pt (", "20", "pt ("}));
  editor.StorePagesIntoRule(u"P");
  EXPECT_EQ(declarations(Rule(u"P")), "background-position: 10pt 20pt");

  // The terms are sorted into longhands by what they are, not by where they stand. Left is a
  // horizontal position already, so it is written alone, without a vertical value added.
  Open(u"P { background: url(x.png) no-repeat left red }");
  EXPECT_EQ(RoundTrip(u"P"), "background-color: red; background-repeat: no-repeat; background-image: url(x.png); "
                             "background-position: left");
}

// Red is understood and becomes background-color, but wavy is not, so the whole declaration is
// also kept in the Other list. It is written after the longhand; a browser that rejects it still
// has the colour.
TEST_F(CssEditorTest, UnknownBackgroundTermGoesToOther) {
  Open(u"P { background: red wavy }");
  Show(u"P");
  EXPECT_EQ(Entries(5069), (std::vector<std::string>{"background"}));
  EXPECT_EQ(Text(5071), "red wavy");
  editor.StorePagesIntoRule(u"P");
  EXPECT_EQ(declarations(Rule(u"P")), "background-color: red; background: red wavy");
  editor.DoDataExchange(true);
  EXPECT_EQ(u8(editor.ResultText()), "P {\r\n  background-color: red;\r\n  background: red wavy;\r\n}\r\n");
}

// Declarations with a priority go whole to the Other list, so margin is not split into its four
// sides here and the priority is not lost. The blank in "! important" disappears on writing, while
// font-size passes through its page as usual.
TEST_F(CssEditorTest, ADeclarationWithAPriorityKeepsIt) {
  Open(u"P { margin: 0 !important; color: red ! important; font-size: 12pt }");
  Show(u"P");
  EXPECT_EQ(Entries(5069), (std::vector<std::string>{"margin", "color"}));
  EXPECT_EQ(Text(5071), "0 !important");
  editor.StorePagesIntoRule(u"P");
  editor.DoDataExchange(true);
  const std::string text = u8(editor.ResultText());
  EXPECT_NE(text.find("margin: 0 !important;"), std::string::npos) << text;
  EXPECT_NE(text.find("color: red !important;"), std::string::npos) << text;
  EXPECT_NE(text.find("font-size: 12pt;"), std::string::npos) << text;
}

// These properties have no fields of their own, so their terms must return unchanged. The rgb()
// term has to stay one piece with its commas, and both kinds of quote marks must survive.
TEST_F(CssEditorTest, FreePropertiesGoBackAsTheirTerms) {
  Open(u"P { outline: 1px solid rgb(1, 2, 3); quotes: \"« »\" '<' }");
  EXPECT_EQ(RoundTrip(u"P"), "outline: 1px solid rgb(1, 2, 3); quotes: \"« »\" '<'");
  editor.DoDataExchange(true);
  EXPECT_NE(editor.ResultText().find(u"outline: 1px solid rgb(1, 2, 3);"), std::u16string::npos);
}

TEST_F(CssEditorTest, UnknownPropertyListedOnceWithItsFirstValue) {
  Open(u"P { azimuth: left; azimuth: right; cue: url(a.wav) url(b.wav) }");
  Show(u"P");
  EXPECT_EQ(Entries(5069), (std::vector<std::string>{"azimuth", "cue"}));
  // OtherValues runs parallel to the entries of list 5069: entry 1 is cue and value 1 holds both
  // its URLs. Of the two azimuth declarations the value of the first is shown.
  EXPECT_EQ(editor.OtherValues(), (std::vector<std::u16string>{u"left", u"url(a.wav) url(b.wav)"}));
  EXPECT_EQ(Text(5071), "left");
  EXPECT_TRUE(editor.Fields()[5015].enabled);
}

TEST_F(CssEditorTest, FontFamilyListsBeginWithTheGenericFamilies) {
  // The five generic families come first in a fixed order, then the given names sorted without
  // case and without repeats. Alpha therefore appears once, but serif twice, as the given names
  // are not checked against the generic ones.
  const std::u16string list = PVCssEditorWnd::BuildFontFamilyList({u"Zeta", u"serif", u"alpha", u"Beta", u"alpha"});
  EXPECT_EQ(u8(list), "monospace\nfantasy\ncursive\nsans-serif\nserif\nalpha\nBeta\nserif\nZeta");
  Open(u"");
  EXPECT_EQ(Entries(5007).front(), "monospace");
  // Entry 0 of this combo comes before the generic families and is the one selected at the start,
  // so monospace is at 1 here but first in 5007.
  EXPECT_EQ(Entries(5006).at(1), "monospace");
  EXPECT_EQ(editor.Fields().Selection(5006), 0);
}

TEST_F(CssEditorTest, LabelsOfSupportedPropertiesAreBold) {
  Open(u"");
  // A label counts with or without its colon, so "font-size:" and "color" are both found.
  // "Family:" is no property name, and azimuth is one the editor has no fields for, so neither is
  // in the result.
  editor.Fields().SetText(5018, u"font-size:");
  editor.Fields().SetText(5020, u"Family:");
  editor.Fields().SetText(5035, u"azimuth:");
  editor.Fields().SetText(5025, u"color");
  EXPECT_EQ(editor.BoldSupportedLabels(), (std::vector<int>{5018, 5025}));
}

// The pages share one store of fields, so showing a page must also hide the fields of the one
// before. The font page is up first: 5027 is shown, and it goes when the border page takes its
// place.
TEST_F(CssEditorTest, PagesShowTheirOwnControls) {
  Open(u"");
  editor.SetFileName(u"/tmp/a.css");
  editor.SetUpWindow();
  EXPECT_EQ(u8(editor.Caption()), "Cascading Style Sheet Editor - /tmp/a.css");
  EXPECT_EQ(Text(5010), "/tmp/a.css");
  EXPECT_TRUE(editor.Fields().Checked(5219));
  EXPECT_TRUE(editor.Fields()[5027].shown);
  EXPECT_FALSE(editor.Fields()[5071].shown);
  editor.ShowPage(PVCssEditorWnd::kBorderPage);
  EXPECT_TRUE(editor.Fields()[5226].shown);
  EXPECT_FALSE(editor.Fields()[5027].shown);
  // The embedded state is checked after the next ShowPage, which must leave control 5002 hidden
  // while pages still switch as before.
  editor.SetEmbedded(true);
  editor.ShowPage(PVCssEditorWnd::kFontPage);
  EXPECT_TRUE(editor.Fields()[5027].shown);
  EXPECT_FALSE(editor.Fields()[5226].shown);
  EXPECT_FALSE(editor.Fields()[5002].shown);
}

// The two lists take turns: 5095 when expanded, 5080 when collapsed. The button names what it will
// do next, so it reads Less while expanded. P must still be selected after going there and back.
TEST_F(CssEditorTest, MoreAndLessSwapTheLists) {
  Open(u"P { color: red }\nQ { }", u"P Q");
  editor.SelectElement(u"P");
  editor.SetInitialising(false);
  editor.SetExpanded(true);
  EXPECT_EQ(Text(57671), "Less");
  EXPECT_TRUE(editor.Fields()[5095].shown);
  EXPECT_FALSE(editor.Fields()[5080].shown);
  EXPECT_EQ(Entries(5095), (std::vector<std::string>{"P"}));  // the empty rule Q is purged
  editor.SetExpanded(false);
  EXPECT_EQ(Text(57671), "More");
  EXPECT_FALSE(editor.Fields()[5095].shown);
  EXPECT_TRUE(editor.Fields()[5080].shown);
  EXPECT_EQ(Text(5080), "P");
}

TEST_F(CssEditorTest, NamespaceRules) {
  Open(u"x|P { color: red }");
  editor.AddNamespaceRule(u"http://example.org/x", u"x");
  // The new rule goes to the front although P was there first, because CSS ignores an @namespace
  // that follows a style rule.
  EXPECT_EQ(Entries(5095).front(), "@namespace x url(http://example.org/x)");
  ASSERT_NE(editor.FindNamespaceRule(u"http://example.org/x"), nullptr);
  EXPECT_EQ(editor.FindNamespaceRule(u"http://other"), nullptr);
  // The prefix must change in the declaration and in the selectors together, otherwise y|P would
  // use a prefix that nothing declares.
  editor.RenameNamespacePrefix(u"x", u"y");
  editor.RefreshRuleList();
  EXPECT_EQ(Entries(5095), (std::vector<std::string>{"@namespace y url(http://example.org/x)", "y|P"}));
}

// Fields are found by control number, and an unknown number throws instead of adding a field. The
// count of 160 has to be raised here when a control is added.
TEST(CssEditorFields, TheStoreHoldsTheDialogsControlsByKind) {
  PVEditorFields fields;
  EXPECT_EQ(fields.All().size(), 160u);
  EXPECT_EQ(fields[5080].kind, PVEditorFieldKind::Combo);
  EXPECT_EQ(fields[5095].kind, PVEditorFieldKind::ListBox);
  EXPECT_EQ(fields[5027].kind, PVEditorFieldKind::Edit);
  EXPECT_THROW(fields[4242], std::out_of_range);
  fields.AddEntry(5080, u"Para");
  // The two searches differ in case: FindExact takes PARA for Para, while findComboText does not
  // find it.
  EXPECT_EQ(fields.FindExact(5080, u"PARA"), 0);
  EXPECT_EQ(findComboText(fields, 5080, u"PARA"), -1);
  fields.Select(5080, 0);
  EXPECT_EQ(fields.Text(5080), u"Para");
}

TEST_F(CssEditorTest, ListExtentIsTheWidestRow) {
  Open(u"P { color: red }\nLONGER, SELECTORS { color: red }");
  // The caller supplies the measure, so no font is needed here. "LONGER, SELECTORS" has 17
  // characters at 7 each, which gives 119 against 7 for P.
  EXPECT_EQ(editor.UpdateListExtent([](const std::u16string& row) { return row.size() * 7; }), 17 * 7);
}

}  // namespace
