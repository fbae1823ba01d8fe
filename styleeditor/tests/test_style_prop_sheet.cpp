// The "Style" property sheet without its window: what it offers for an
// element or a selector, and the copy of the chosen rule it hands back.
#include "styleeditor/propsheet/pvstylepropsheet.h"

#include "platform/buildpaths/pvbuildpaths.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvnode.h"
#include "style/tests/styletestsupport.h"

#include <gtest/gtest.h>

namespace {

std::string fixture(const std::string& name) { return std::string(QN_TESTDATA) + "/styleeditor/" + name; }

// Each test works on its own copy of the style sheet in a temporary folder, next to a document
// opened from the test data. The sheets get the path when they are made, so a changed sheetPath_
// reaches only those made afterwards.
class StylePropSheetTest : public ::testing::Test {
protected:
  void SetUp() override {
    document_ = openDocument(fixture("propsheet.xml"));
    sheetPath_ = folder_.Write("propsheet.css", readText(fixture("propsheet.css")));
  }

  // Holds a plain pointer into document_, which therefore has to outlive every sheet made with it.
  PVCssContext Context() const { return PVCssContext{document_->GetDocType()}; }
  // The n-th element of that name in document order.
  const PVNode* Element(std::u16string_view name, int n = 0) const {
    PVDocType* doctype = document_->GetDocType();
    for (const PVNode* node = document_->GetRoot(); node; node = node->NextInDocOrder())
      if (node->IsElement() && pvU16View(doctype->ElementName(node->GetElementId())) == name && n-- == 0)
        return node;
    ADD_FAILURE() << "no element " << pvToUtf8(name);
    return nullptr;
  }
  // The command picks the variant: 20838 the plain rule, 20839 ":before", 20840 ":after".
  std::unique_ptr<PVStylePropSheet> Sheet(int commandId) const {
    return pvMakeStylePropSheet(commandId, sheetPath_, Context());
  }
  std::string SheetText() const { return readText(pvToUtf8(sheetPath_)); }

  std::unique_ptr<PVDocument> document_;
  SheetFolder folder_;
  std::u16string sheetPath_;
};

std::vector<std::string> utf8(const std::vector<std::u16string>& texts) {
  std::vector<std::string> out;
  for (const auto& text : texts) out.push_back(pvToUtf8(text));
  return out;
}

// No rule matches the first para, so the single entry is a new rule named after the element and
// the variant, without properties.
TEST_F(StylePropSheetTest, AnElementNoRuleMatchesIsOfferedANewRuleByVariant) {
  const struct {
    int command;
    const char* entry;
  } cases[] = {{20838, "para"}, {20839, "para:before"}, {20840, "para:after"}};
  for (const auto& c : cases) {
    auto sheet = Sheet(c.command);
    sheet->OpenForElement(Element(u"para"), u"para");
    EXPECT_EQ(utf8(sheet->SelectorTexts()), std::vector<std::string>{c.entry}) << c.command;
    EXPECT_EQ(sheet->GetCandidates().First()->CountProperties(), 0);
  }
}

TEST_F(StylePropSheetTest, AnElementIsOfferedItsMatchingRulesMostSpecificFirst) {
  auto plain = Sheet(20838);
  // The second para is matched by "note para", so that rule is offered in place of a new one for
  // "para".
  plain->OpenForElement(Element(u"para", 1), u"para");
  EXPECT_EQ(utf8(plain->SelectorTexts()), std::vector<std::string>{"note para"});

  // The pseudo-element's own rules, then one new rule for each plain rule.
  auto before = Sheet(20839);
  before->OpenForElement(Element(u"section"), u"section");
  EXPECT_EQ(utf8(before->SelectorTexts()), std::vector<std::string>{"section:before"});
  auto noteBefore = Sheet(20839);
  noteBefore->OpenForElement(Element(u"para", 1), u"para");
  EXPECT_EQ(utf8(noteBefore->SelectorTexts()), std::vector<std::string>{"note para:before"});
  // For a pseudo-element the page shown first is the last one in Pages(), so the order of the
  // pages does not tell which one opens.
  EXPECT_EQ(&noteBefore->FirstPage(), noteBefore->Pages().back()) << "the content page comes first";
}

TEST_F(StylePropSheetTest, ASelectorTextOffersItsRuleOrANewOne) {
  struct Case {
    int command;
    const char* text;
    const char* entry;
    int properties;
  };
  // The property count tells an existing rule from a new one: "title" has 3 and "TITLE" has 0. A
  // dot or colon in a name is escaped, since CSS would otherwise read "a.b" as a class; with
  // 20839, "x:y" becomes "x\:y:before", while a text already ending in ":before" is not given a
  // second one.
  const Case cases[] = {
      {20838, "title", "title", 3},
      {20838, "Title", "Title", 1},  // selector texts compare with case
      {20838, "TITLE", "TITLE", 0},
      {20838, "a.b", "a\\.b", 0},
      {20838, "x:y", "x\\:y", 0},
      {20839, "note para:before", "note para:before", 1},
      {20839, "x:y", "x\\:y:before", 0},
      {20840, "para", "para:after", 0},
  };
  for (const Case& c : cases) {
    auto sheet = Sheet(c.command);
    // ASSERT and not EXPECT, because the lines below use the first candidate, which need not exist
    // after a failed open.
    ASSERT_TRUE(sheet->OpenForSelector(pvFromUtf8(c.text))) << c.text;
    EXPECT_EQ(utf8(sheet->SelectorTexts()), std::vector<std::string>{c.entry}) << c.text;
    EXPECT_EQ(sheet->GetCandidates().First()->CountProperties(), c.properties) << c.text;
  }
  EXPECT_FALSE(Sheet(20838)->OpenForSelector(u"p{")) << "a name that does not parse offers nothing";
}

TEST_F(StylePropSheetTest, OkHandsBackTheChosenEntryAndUnshownPagesLeaveItAlone) {
  auto sheet = Sheet(20839);
  sheet->OpenForElement(Element(u"para", 1), u"para");
  // Only the content page is activated. The pages left out must not write their empty fields over
  // the rule.
  sheet->FirstPage().Activate();
  sheet->Select(0);
  // Makes the result from the chosen entry and the loaded pages; it has to run before GetResult is
  // read.
  sheet->BuildResult();
  ASSERT_NE(sheet->GetResult(), nullptr);
  EXPECT_EQ(pvToUtf8(*sheet->GetResult()->GetPropertyValue(u"content")), "\"Note: \"");

  auto plain = Sheet(20838);
  ASSERT_TRUE(plain->OpenForSelector(u"note para"));
  plain->FontPage().Activate();
  plain->FontPage().color = u"red";
  plain->BuildResult();
  EXPECT_EQ(pvToUtf8(*plain->GetResult()->GetPropertyValue(u"color")), "red");
  EXPECT_EQ(pvToUtf8(*plain->GetResult()->GetPropertyValue(u"text-decoration")), "blink")
      << "a decoration the boxes cannot show stays";
  EXPECT_EQ(SheetText(), readText(fixture("propsheet.css"))) << "the sheet never writes the file";
}

TEST_F(StylePropSheetTest, ChoosingAnotherEntryReloadsOnlyThePagesShown) {
  auto sheet = Sheet(20838);
  // The added rule gives the second para two matches: "note para" as entry 0, being more specific,
  // and "para" as entry 1.
  const std::string text = readText(fixture("propsheet.css")) + "para { color: green; margin-left: 1em }\n";
  sheetPath_ = folder_.Write("two.css", text);
  // The sheet made above still has the old path, so a new one is needed to read two.css.
  sheet = Sheet(20838);
  sheet->OpenForElement(Element(u"para", 1), u"para");
  ASSERT_EQ(sheet->SelectorTexts().size(), 2u);
  sheet->FontPage().Activate();
  sheet->LayoutPage().Activate();
  // Both pages were loaded from entry 0 and now need a reload. Only the font page gets one, so the
  // layout page still reports NeedsLoad and the 9pt put into its field below is not written; the
  // rule keeps 1em.
  sheet->Select(1);
  sheet->FontPage().Activate();
  EXPECT_EQ(pvToUtf8(sheet->FontPage().color), "green");
  EXPECT_TRUE(sheet->LayoutPage().NeedsLoad());
  sheet->FontPage().color = u"red";
  sheet->LayoutPage().margins[0] = u"9pt";  // not loaded since: not written
  sheet->BuildResult();
  EXPECT_EQ(pvToUtf8(*sheet->GetResult()->GetTokenText()), "para");
  EXPECT_EQ(pvToUtf8(*sheet->GetResult()->GetPropertyValue(u"margin-left")), "1em");
  EXPECT_EQ(pvToUtf8(*sheet->GetResult()->GetPropertyValue(u"color")), "red");
  EXPECT_EQ(sheet->TakeResult().occurrence, 0);

  // Of two rules of one selector the result names the one chosen.
  sheetPath_ = folder_.Write("twice.css", "para { color: green }\npara { color: blue }\n");
  auto twice = Sheet(20838);
  twice->OpenForElement(Element(u"para"), u"para");
  ASSERT_EQ(twice->SelectorTexts().size(), 2u);
  // Entries run from the later rule to the earlier, while the occurrence counts from the top of
  // the file: entry 1 is the green rule, occurrence 0, and entry 0 the blue one, occurrence 1.
  twice->Select(1);
  twice->BuildResult();
  EXPECT_EQ(pvToUtf8(*twice->GetResult()->GetPropertyValue(u"color")), "green") << "the later rule comes first";
  EXPECT_EQ(twice->TakeResult().occurrence, 0);
  twice->Select(0);
  // A new choice shows in the result only after another BuildResult.
  twice->BuildResult();
  EXPECT_EQ(twice->TakeResult().occurrence, 1);
}

TEST_F(StylePropSheetTest, AnUnreadableSheetOffersOnlyTheNewRule) {
  // No file has this name. Opening still works, and "title", which has 3 properties in the
  // readable sheet, is offered as a new rule with none.
  sheetPath_ += u".missing";
  auto sheet = Sheet(20838);
  sheet->OpenForElement(Element(u"title"), u"title");
  EXPECT_EQ(utf8(sheet->SelectorTexts()), std::vector<std::string>{"title"});
  EXPECT_EQ(sheet->GetCandidates().First()->CountProperties(), 0);
}

}  // namespace
