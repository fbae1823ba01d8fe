// The style rules read from a document's sheets through the editor's CSS
// objects: selector groups split, each selector once at its last place,
// the properties of general selectors merged into the specific ones, and
// the selectors the grammar refuses dropped with their declarations.
#include "output/tests/fake_editor.h"

#include <string>
#include <vector>

namespace {

using namespace outputtest;

// A rule as "pattern (specificity): name=value; ...".
std::string describe(const StyleRule& rule) {
  // B A { color: blue } is described as "B//A (2): color=blue;", and a rule without properties
  // ends at the colon, as "B (1):".
  std::string text = pvToUtf8(patternText(rule.Selector())) + " (" + std::to_string(rule.Selector().specificity) + "):";
  for (const auto& [name, value] : rule.Properties()) text += " " + pvToUtf8(name) + "=" + pvToUtf8(value) + ";";
  return text;
}

struct RulesCase {
  const char* name;
  const char* css;
  // Compared as a whole list, so the order counts, both of the rules and of the properties in
  // each.
  std::vector<std::string> rules;
};

// Take A { color: red; font-weight: bold } B A { color: blue }. A covers B A, so the specific rule
// takes font-weight=bold, which it lacks, and keeps its own color=blue. What it takes stands after
// its own properties. A > B gives nothing to A X B, where B sits deeper and the general selector
// doesn't match. A selector that comes again is one rule with the properties of both, at the last
// place.
const RulesCase kRulesCases[] = {
    {"same selector again goes to its last place", "A { color: red } B { } A { font-size: 10pt }",
     {"B (1):", "A (1): color=red; font-size=10pt;"}},
    {"the last of two values", "P { color: red; color: blue }", {"P (1): color=blue;"}},
    {"general rule first: the specific keeps its value", "A { color: red } B A { color: blue; margin-top: 1em }",
     {"A (1): color=red;", "B//A (2): color=blue; margin-top=1em;"}},
    {"general rule later: it replaces nothing", "B A { color: blue } A { color: red }",
     {"B//A (2): color=blue;", "A (1): color=red;"}},
    {"general rule gives what the specific lacks", "A { color: red; font-weight: bold } B A { color: blue }",
     {"A (1): color=red; font-weight=bold;", "B//A (2): color=blue; font-weight=bold;"}},
    {"fewer conditions cover more", "A { color: red } A[x=\"1\"] { margin-top: 1em }",
     {"A (1): color=red;", "A[x=\"1\"] (11): margin-top=1em; color=red;"}},
    {"different conditions are unrelated", "A[x=\"1\"] { color: red } A[y] { margin-top: 1em }",
     {"A[x=\"1\"] (11): color=red;", "A[y] (11): margin-top=1em;"}},
    {"a child step is covered by its element", "B { color: red } A > B { margin-top: 1em }",
     {"B (1): color=red;", "A/B (2): margin-top=1em; color=red;"}},
    {"a child step is covered by a descendant step", "A B { color: red } A > B { margin-top: 1em }",
     {"A//B (2): color=red;", "A/B (2): margin-top=1em; color=red;"}},
    {"a child step covers no deeper descendant", "A > B { color: red } A X B { margin-top: 1em }",
     {"A/B (2): color=red;", "A//X//B (3): margin-top=1em;"}},
    {"the refused attribute forms drop their declarations",
     "A[x=1] { color: red } A[x|=\"1\"] { color: green } A[x~=\"1\"] { color: blue } B { color: black }",
     {"B (1): color=black;"}},
    {"pseudo-elements and other pseudo-classes", "LI:before { content: \"x\" } LI:first-child { color: red }",
     {"LI:before (1): content=\"x\";", "LI:first-child (1): color=red;"}},
    {"child combinator with and without spaces", "A>B { color: red } A > B { margin-top: 1em }",
     {"A/B (2): color=red; margin-top=1em;"}},
    {"a value holding double quotes", "A[title='say \"hi\"'] { color: red }", {"A[title='say \"hi\"'] (11): color=red;"}},
    {"a selector group is one rule per selector", "para, simpara,formalpara { display: block }",
     {"para (1): display=block;", "simpara (1): display=block;", "formalpara (1): display=block;"}},
    {"commas inside brackets and quotes stay", "A[title=\"a,b\"], B { color: red }",
     {"A[title=\"a,b\"] (11): color=red;", "B (1): color=red;"}},
};

class StyleRulesTest : public OutputTest {};

TEST_F(StyleRulesTest, CssSnippetsGiveTheirRuleLists) {
  for (const RulesCase& c : kRulesCases) {
    FakeEditor editor(folder_);
    editor.AddSheet(c.css);
    EditorStyleSource source(editor.Application());
    StyleRulesRead read = source.readStyleRules();
    ASSERT_EQ(read.status, StyleRulesRead::kRead) << c.name;
    std::vector<std::string> rules;
    for (const StyleRule& rule : read.rules) rules.push_back(describe(rule));
    EXPECT_EQ(rules, c.rules) << c.name;
  }
}

TEST_F(StyleRulesTest, RulesOfEverySheetInOrder) {
  FakeEditor editor(folder_);
  editor.AddSheet("A { color: red }");
  // A comes back in the second sheet, so its one rule moves behind B and holds the properties of
  // both sheets, just as when a selector is repeated within one sheet.
  editor.AddSheet("B { color: blue } A { margin-top: 1em }");
  EditorStyleSource source(editor.Application());
  StyleRulesRead read = source.readStyleRules();
  ASSERT_EQ(read.status, StyleRulesRead::kRead);
  // Stops the test before the index accesses below could go past the end.
  ASSERT_EQ(read.rules.size(), 2u);
  EXPECT_EQ(describe(read.rules[0]), "B (1): color=blue;");
  EXPECT_EQ(describe(read.rules[1]), "A (1): color=red; margin-top=1em;");
}

TEST_F(StyleRulesTest, ADocumentWithoutStyleSheetsGivesAnEmptyList) {
  FakeEditor editor(folder_);
  EditorStyleSource source(editor.Application());
  StyleRulesRead read = source.readStyleRules();
  // Having no style sheets is a proper answer: kRead with an empty list, unlike having no
  // document, which gives kUnavailable.
  EXPECT_EQ(read.status, StyleRulesRead::kRead);
  EXPECT_TRUE(read.rules.empty());
}

TEST_F(StyleRulesTest, NoEditorNoDocumentOrAFailingObjectGiveNoList) {
  // Without an editor the status is kUnavailable, unless the second argument is true, which makes
  // it kModelFailed.
  EXPECT_EQ(EditorStyleSource(PVComPtr<IDispatch>()).readStyleRules().status, StyleRulesRead::kUnavailable);
  EXPECT_EQ(EditorStyleSource(PVComPtr<IDispatch>(), true).readStyleRules().status, StyleRulesRead::kModelFailed);
  FakeEditor empty(folder_);
  empty.withDocument = false;
  EXPECT_EQ(EditorStyleSource(empty.Application()).readStyleRules().status, StyleRulesRead::kUnavailable);

  PVComPtr<FakeObject> document = makeFake();
  // ViewType has to answer here. As the last case shows, a failing one gives kUnavailable, and the
  // failure of styleSheets would not be what is tested.
  document->AddLong(u"ViewType", 0);
  document->AddFailure(u"styleSheets", E_FAIL);
  PVComPtr<FakeObject> application = makeFake();
  application->AddObject(u"ActiveDocument", asDispatch(document));
  EXPECT_EQ(EditorStyleSource(asDispatch(application)).readStyleRules().status, StyleRulesRead::kModelFailed);

  PVComPtr<FakeObject> noView = makeFake();
  // A document whose view can't be read counts as unavailable, not as a failed model.
  noView->AddFailure(u"ViewType", E_FAIL);
  PVComPtr<FakeObject> viewless = makeFake();
  viewless->AddObject(u"ActiveDocument", asDispatch(noView));
  EXPECT_EQ(EditorStyleSource(asDispatch(viewless)).readStyleRules().status, StyleRulesRead::kUnavailable);
}

TEST_F(StyleRulesTest, ImageDescriptionsInTheEditorsOrder) {
  FakeEditor editor(folder_);
  editor.AddImage({u"graphic", u"fileref", u"depth", u"width", u""});
  editor.AddImage({u"inlinegraphic", u"fileref", u"", u"", u""});
  EditorStyleSource source(editor.Application());
  ImageDescriptionTable table;
  source.readImageDescriptions(table);
  ASSERT_EQ(table.size(), 2u);
  // The third field given to AddImage arrives as Height, so the attribute names have kept their
  // places on the way through the editor's objects.
  EXPECT_EQ(table[0].Height, u"depth");
  // The result points into the table and isn't a copy, so it must not be used after the table
  // changes.
  EXPECT_EQ(imageForName(table, u"inlinegraphic"), &table[1]);
  // Names are matched with their case: Graphic isn't graphic, and a name not found gives a null
  // pointer.
  EXPECT_EQ(imageForName(table, u"Graphic"), nullptr);
}

}  // namespace
