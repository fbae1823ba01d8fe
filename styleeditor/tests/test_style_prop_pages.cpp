// The font, layout and content pages of the "Style" property sheet: what
// they load from a rule and what they write back.
#include "styleeditor/propsheet/pvstylecontentpage.h"
#include "styleeditor/propsheet/pvstylefontpage.h"
#include "styleeditor/propsheet/pvstylelayoutpage.h"
#include "styleeditor/propsheet/pvstylepreviewtext.h"

#include "platform/text/pvutf.h"
#include "style/pvsheetnodes.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The rule's declarations as "name:value;", blank-separated.
std::string Declarations(const PVCssNode& rule) {
  std::string text;
  // GetPropertyName gives null past the last declaration, which ends the loop.
  for (int i = 0; const std::u16string* name = rule.GetPropertyName(i); ++i) {
    if (!text.empty()) text += ' ';
    // The value is looked up by name, not by position, so a property declared twice is printed
    // twice with the same value.
    text += pvToUtf8(*name) + ":" + pvToUtf8(*rule.GetPropertyValue(*name)) + ";";
  }
  return text;
}

// A one-rule list the page is given, and the copy it writes into.
struct Rule {
  // The parsed rows stay as they were read; Edit writes into a copy of the first one.
  PVCssRowList list;
  explicit Rule(const std::string& text) : list(PVCssTreeBuilder::ParseText(pvFromUtf8(text))) {}

  // Follows the order a page depends on: give it the rule, let Activate load the fields, change
  // them, then write to a fresh copy. An empty change function shows what loading and writing
  // alone do to the rule.
  template <class Page>
  std::string Edit(Page& page, const std::function<void(Page&)>& change) {
    page.SetRule(&list, 0);
    page.Activate();
    if (change) change(page);
    std::unique_ptr<PVCssNode> copy = list.First()->CopyRule();
    page.WriteTo(*copy);
    return Declarations(*copy);
  }
};

template <class Page>
struct PageCase {
  const char* name;
  const char* rule;
  // May change fields, only check what was loaded, or be null.
  std::function<void(Page&)> change;
  const char* written;  // the declarations afterwards
};

TEST(StyleFontPage, LoadsAndWritesItsProperties) {
  using P = PVStyleFontPage;
  // The fontStyle text covers two properties, font-weight and font-style: "bold italic" over
  // "font-weight: normal" replaces the weight and appends the style, and an empty text removes
  // both.
  const PageCase<P> cases[] = {
      {"overline loads ticked", "p { text-decoration: overline }", [](P& p) { EXPECT_TRUE(p.overline); }, "text-decoration:overline;"},
      {"overline is written with its space", "p { color: red }",
       [](P& p) {
         // Setting the field does not count as a click, so the changed flag is set with it. While
         // that flag is false the decoration in the rule is kept, as the "blink" case shows.
         p.overline = true;
         p.decorationChanged = true;
       },
       "color:red; text-decoration:overline ;"},
      {"blink stays while no box is clicked", "p { text-decoration: blink }",
       [](P& p) { EXPECT_FALSE(p.underline || p.overline || p.lineThrough || p.inheritDecoration); },
       "text-decoration:blink;"},
      {"boxes cleared after a click write none", "p { text-decoration: underline }",
       [](P& p) {
         p.underline = false;
         p.decorationChanged = true;
       },
       "text-decoration:none;"},
      {"bold italic over normal", "p { font-weight: normal }",
       [](P& p) {
         EXPECT_EQ(pvToUtf8(p.fontStyle), "normal");
         p.fontStyle = u"bold italic";
       },
       "font-weight:bold; font-style:italic;"},
      {"an untouched style text writes nothing", "p { font-weight: bold; font-style: italic }",
       [](P& p) { EXPECT_EQ(pvToUtf8(p.fontStyle), "bold italic"); }, "font-weight:bold; font-style:italic;"},
      {"an emptied style removes both", "p { font-weight: bold; font-style: italic; color: red }",
       [](P& p) { p.fontStyle.clear(); }, "color:red;"},
      {"a size takes its unit", "p { }", [](P& p) { p.size = pvWithPointUnit(u"10.5"); }, "font-size:10.5pt;"},
      {"a size with a unit is left", "p { }", [](P& p) { p.size = pvWithPointUnit(u"2em"); }, "font-size:2em;"},
  };
  for (const auto& c : cases) {
    // A new rule and a new page for each case keep changed flags and loaded fields from leaking
    // into the next one.
    Rule rule(c.rule);
    PVStyleFontPage page;
    EXPECT_EQ(rule.Edit<P>(page, c.change), c.written) << c.name;
  }
  int count = 0;
  const std::u16string* sizes = PVStyleFontPage::SizeEntries(&count);
  // A bare number gets "pt", so entry 6, "12", becomes "12pt"; a text that has a unit, such as
  // "2em", is returned unchanged.
  EXPECT_EQ(pvToUtf8(pvWithPointUnit(sizes[6])), "12pt") << "the entry 12 of the size list";
}

TEST(StyleLayoutPage, LoadsAndWritesItsProperties) {
  using P = PVStyleLayoutPage;
  // Values the page has no box or entry for, such as list-item and pre-wrap, must survive a load
  // and write. In the fields used here align[2] is centre and margins[0] is the left margin.
  const PageCase<P> cases[] = {
      {"list-item stays", "p { display: list-item }",
       [](P& p) { EXPECT_FALSE(p.displayInline || p.displayBlock); }, "display:list-item;"},
      {"justify stays", "p { text-align: justify }", nullptr, "text-align:justify;"},
      {"block unticked removes it", "p { display: block; margin-top: 1pt }",
       [](P& p) { p.displayBlock = false; }, "margin-top:1pt;"},
      {"inline ticked", "p { display: block }",
       [](P& p) {
         // Inline and block are separate fields that do not clear each other here, so the change
         // sets both.
         p.displayBlock = false;
         p.displayInline = true;
       },
       "display:inline;"},
      {"centre", "p { }", [](P& p) { p.align[2] = true; }, "text-align:center;"},
      {"a margin emptied", "p { margin-left: 2pt }", [](P& p) { p.margins[0].clear(); }, ""},
      {"an unlisted white-space stays", "p { white-space: pre-wrap }", nullptr, "white-space:pre-wrap;"},
      {"white-space chosen", "p { }",
       [](P& p) {
         // Index 3 is "nowrap". The index is written together with its changed flag; with the flag
         // left false, an unlisted value like pre-wrap stays in the rule.
         p.whiteSpace = 3;
         p.whiteSpaceChanged = true;
       },
       "white-space:nowrap;"},
  };
  for (const auto& c : cases) {
    Rule rule(c.rule);
    PVStyleLayoutPage page;
    EXPECT_EQ(rule.Edit<P>(page, c.change), c.written) << c.name;
  }

  // A rule without white-space after one with "nowrap": the empty entry.
  PVCssRowList rows = PVCssTreeBuilder::ParseText(u"a { white-space: nowrap }\nb { }\n");
  // One page is used for both rules on purpose: the second Activate has to bring the index back
  // from 3 to 0, not keep the value of the rule before.
  PVStyleLayoutPage page;
  page.SetRule(&rows, 0);
  page.Activate();
  EXPECT_EQ(page.whiteSpace, 3);
  page.SetRule(&rows, 1);
  page.Activate();
  EXPECT_EQ(page.whiteSpace, 0);
}

TEST(StyleContentPage, ANewRuleGetsAnEmptyStringAndTheLastContentWins) {
  Rule fresh("p:before { }");
  PVStyleContentPage before(false);
  // The content declaration is written although the rule had none and nothing was changed, unlike
  // the other pages, which leave an untouched rule alone.
  EXPECT_EQ(fresh.Edit<PVStyleContentPage>(before, nullptr), "content:\"\";");
  EXPECT_EQ(before.EditControl(), 1029);
  Rule given("p:after { content: \"w\"; content: \"x\" }");
  PVStyleContentPage after(true);
  // The field keeps the quotes of the CSS string. The last of the two declarations, "x", is the
  // one loaded, and the lookup by name then prints it for both.
  EXPECT_EQ(given.Edit<PVStyleContentPage>(after, [](PVStyleContentPage& p) { EXPECT_EQ(pvToUtf8(p.content), "\"x\""); }),
            "content:\"x\"; content:\"x\";");
  EXPECT_EQ(after.Template(), 1710);
}

TEST(StylePreviewPage, TheRuleAndTheSampleCannotAddMarkupOrScript) {
  // The font name would close the style element if it reached the page as it stands, and the bare
  // size 12 needs a unit to count.
  PVCssRowList rows = PVCssTreeBuilder::ParseText(u"p { font-size: 12; font-family: \"</style><script>\" }");
  const std::string page = pvToUtf8(pvStylePreviewPage(*rows.First(), u"<b>a & b</b> \u00E9\u2192"));
  EXPECT_NE(page.find("font-size : 12pt;"), std::string::npos);
  EXPECT_EQ(page.find("</style><script>"), std::string::npos);
  // The "<" becomes the CSS escape \3C, and the blank after it ends the escape. CSS still reads
  // the same character inside the string, while the HTML parser finds no tag.
  EXPECT_NE(page.find("\\3C /style>\\3C script>"), std::string::npos);
  // The sample is text, so its markup characters become entities. Letters outside ASCII stay as
  // UTF-8 bytes, which is why the page has to name its charset.
  EXPECT_NE(page.find("<P>&lt;b&gt;a &amp; b&lt;/b&gt; \u00E9\u2192</P>"), std::string::npos);
  EXPECT_NE(page.find("script-src 'none'"), std::string::npos);
  EXPECT_NE(page.find("charset=\"utf-8\""), std::string::npos);
}

}  // namespace
