/*
 * Checks which declarations the style engine picks for the nodes of a small test document, from
 * matching rules through the cascade to the computed record. The fixture opens the document anew
 * for each test, Engine() writes a sheet to a folder and loads it as rule set 2, and Value()
 * computes a style and prints one property of it. Some tests then parse text into other rule sets
 * or add an inline style to a node. The last two tests work on style records and declaration
 * blocks without an engine. Elements are found by tag name and occurrence, so the expected values
 * depend on the content and order of match.xml.
 */
#include "style/tests/styletestsupport.h"

#include "model/nodes/pvdocroot.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvelement.h"
#include "model/nodes/pvnodeproperty.h"
#include "style/pvpseudostyle.h"
#include "style/pvstyleengine.h"
#include "style/pvstylepool.h"

namespace {

// Each test gets a new fixture, so an inline style that one test adds to a node is not seen by the
// next. Members are destroyed in reverse order, so the document goes before the folder of sheets.
class StyleEngine : public ::testing::Test {
protected:
  void SetUp() override {
    document_ = openDocument(styleData("match.xml"));
    // Borrowed from the document: the pointer is used only while document_ lives.
    docType_ = document_->GetDocType();
    // A fatal failure in SetUp keeps the test body from running, so the tests may use docType_
    // unchecked.
    ASSERT_NE(docType_, nullptr);
  }

  // Finds the n-th element of that name in document order, counting from 1. The decrement comes
  // last in the condition, so only nodes with the right name use up the count: for n = 2 the first
  // match makes it 1 and the second makes it 0 and is returned. If there are too few, the test is
  // marked as failed and the caller goes on with a null pointer.
  PVNode* Element(const std::u16string& name, int n = 1) const {
    for (PVNode* node = document_->GetRoot(); node; node = node->NextInDocOrder())
      if (node->IsElement() && pvU16View(docType_->ElementName(node->GetElementId())) == name && --n == 0)
        return node;
    ADD_FAILURE() << "no element";
    return nullptr;
  }

  // An engine whose document-type sheet is the text (rule set 2).
  std::unique_ptr<PVStyleEngine> Engine(const std::string& sheet) {
    // Every call writes the same doc.css, so a second call in one test replaces the file behind
    // the first engine. The first keeps the rules it has loaded, but a reload would read the new
    // text.
    auto engine = std::make_unique<PVStyleEngine>(PVCssContext{docType_}, folder_.Write("doc.css", sheet));
    engine->LoadSheets(document_.get(), 0);
    return engine;
  }

  // The printed value of a property of the element's computed style; "-" when unset.
  std::string Value(const PVStyleEngine& engine, const PVNode* node, int property, int pseudo = 0) const {
    // The value is borrowed from the record, so the record is held here until the text has been
    // made.
    const std::unique_ptr<PVStyle> style = engine.ComputeStyle(node, docType_, pseudo);
    const PVStylePropValue* value = style->FindProperty(property);
    return value ? value->ToText() : "-";
  }

  SheetFolder folder_;
  std::unique_ptr<PVDocument> document_;
  PVDocType* docType_ = nullptr;
};

TEST_F(StyleEngine, SpecificityThenOrderDecide) {
  // The first p has class x, and its selector beats the two plain p rules although it stands
  // before them. The second p matches only those two, which are equally specific, so the later
  // green replaces red.
  auto engine = Engine("p.x { color: blue } p { color: red } p { color: green; font-weight: bold }");
  EXPECT_EQ(Value(*engine, Element(u"p", 1), kPropColor), "#0000FF");
  EXPECT_EQ(Value(*engine, Element(u"p", 2), kPropColor), "#008000");
  EXPECT_EQ(Value(*engine, Element(u"p", 2), kPropFontWeight), "bold");
  EXPECT_EQ(Value(*engine, Element(u"em"), kPropColor), "-");
  // An element that no rule matches still gets a record, an empty one, so the result can be used
  // without a null check.
  EXPECT_TRUE(engine->ComputeStyle(Element(u"a"), docType_, 0)->Empty());
}

// One rule of 300,000 selectors: each matching one is ranked among the
// others once, the most specific first and of equals the latest.
TEST_F(StyleEngine, ARuleOfManySelectorsRanksItsMatches) {
  std::string selectors;
  // Each round ends in a comma, which lets the em added below close the list. The single p.x sits
  // in the middle, so neither the first nor the last matching selector would give the right rank.
  for (int i = 0; i < 300000; ++i) selectors += i == 150000 ? "p.x, " : "p, ";
  auto engine = Engine(selectors + "em { color: blue } p { color: red } em { font-style: normal }");
  // Ranked by p.x, the long rule beats the later plain p rule. For the second p its best selector
  // is a plain p, which ties with the later rule and loses to red.
  EXPECT_EQ(Value(*engine, Element(u"p", 1), kPropColor), "#0000FF");
  EXPECT_EQ(Value(*engine, Element(u"p", 2), kPropColor), "#FF0000");
}

TEST_F(StyleEngine, RuleSetsCascadeInOrderAroundTheInlineStyle) {
  auto engine = Engine("p { color: red; font-style: italic }");
  // Colour goes black, red, yellow through sets 1 to 3, so yellow stays. Bold is declared in set 1
  // alone and survives, and the normal of set 4 replaces the italic of set 2.
  engine->RuleSet(1).ParseText(u"p { color: black; font-weight: bold }", u"/one.css", false);
  engine->RuleSet(3).ParseText(u"p { color: yellow }", u"/three.css", false);
  engine->RuleSet(4).ParseText(u"p { font-style: normal }", u"/four.css", false);
  PVNode* p = Element(u"p", 3);
  EXPECT_EQ(Value(*engine, p, kPropColor), "#FFFF00");
  EXPECT_EQ(Value(*engine, p, kPropFontWeight), "bold");
  EXPECT_EQ(Value(*engine, p, kPropFontStyle), "normal");
  // The inline style ranks after set 3 and before set 4: lime replaces yellow, but oblique loses
  // to normal. The unknown property "bogus" does not spoil the declarations before it.
  p->AddProperty(new PVStringProperty(kStyleStringName, u"color: lime; font-style: oblique; bogus: 1"));
  EXPECT_EQ(Value(*engine, p, kPropColor), "#00FF00");
  EXPECT_EQ(Value(*engine, p, kPropFontStyle), "normal");  // rule set 4 still wins
  const std::unique_ptr<PVStyle> style = engine->ComputeStyle(p, docType_, 0);
  // The colour came from the inline text, so the record owns that value; the weight still belongs
  // to a rule set and is only referred to.
  EXPECT_TRUE(style->IsOwned(kPropColor));
  EXPECT_FALSE(style->IsOwned(kPropFontWeight));
  EXPECT_EQ(Value(*engine, p, kPropColor, PVCssSelector::kBefore), "-");  // no inline style for :before
}

// Elements the same rules match share one pooled record; another cascade
// or an inline style of its own gets a record apart.
TEST_F(StyleEngine, EqualComputedStylesShareOnePooledRecord) {
  // The first two p elements match the first rule alone, the third also p[lang], the fourth also
  // "sec p". That makes three different cascades and three pooled records.
  auto engine = Engine("p { color: red } p[lang] { font-weight: bold } sec p { color: blue }");
  PVStylePool pool;
  const auto share = [&](const PVNode* node) { return pool.Share(engine->ComputeStyle(node, docType_, 0)); };
  const std::shared_ptr<const PVStyle> first = share(Element(u"p", 1));
  EXPECT_EQ(first, share(Element(u"p", 2)));
  EXPECT_NE(first, share(Element(u"p", 3)));  // p[lang] adds a value
  EXPECT_NE(first, share(Element(u"p", 4)));  // "sec p" gives another colour
  EXPECT_EQ(pool.Size(), 3u);
  PVNode* inlineStyled = Element(u"p", 2);
  // The inline colour equals the one from the rule on purpose: what keeps the record out of the
  // pool is that it owns a value, not that its values differ.
  inlineStyled->AddProperty(new PVStringProperty(kStyleStringName, u"color: red"));
  const std::shared_ptr<const PVStyle> own = share(inlineStyled);
  EXPECT_NE(first, own);
  EXPECT_EQ(Value(*engine, inlineStyled, kPropColor), "#FF0000");
  EXPECT_EQ(pool.Size(), 3u);  // a style with values of its own is never pooled
  EXPECT_EQ(nullptr, pool.Share(nullptr));
  pool.Clear();
  // The variable "first" still holds the old record, so its address cannot be reused and unequal
  // pointers do mean a new record.
  EXPECT_NE(first, share(Element(u"p", 1)));  // a new record once the pool let go
  EXPECT_EQ(first->FindProperty(kPropColor)->ToText(), "#FF0000");  // the old one stays whole
}

// The pooled road takes the values of the full cascade, by reference: the
// same record for elements the same rules match, one record in the pool
// whichever road made it, and an inline-styled element its own record.
TEST_F(StyleEngine, SharedStylesHoldTheValuesOfTheFullCascade) {
  auto engine = Engine("p { color: red; font-style: italic } p[lang] { font-weight: bold } sec p { color: blue } "
                       "p:before { content: \"x\" }");
  // Set 4 overrides the italic of set 2, so the comparison below also covers a value that was
  // replaced on the way.
  engine->RuleSet(4).ParseText(u"p { font-style: normal }", u"/four.css", false);
  PVStylePool pool;
  for (int n = 1; n <= 4; ++n)
    for (int pseudo : {0, int(PVCssSelector::kBefore)}) {
      const PVNode* p = Element(u"p", n);
      const std::unique_ptr<PVStyle> full = engine->ComputeStyle(p, docType_, pseudo);
      const std::shared_ptr<const PVStyle> shared = engine->ComputeSharedStyle(p, docType_, pseudo, pool);
      // Fatal, because the next line dereferences the result.
      ASSERT_TRUE(shared);
      EXPECT_TRUE(shared->SameValues(*full)) << "p " << n << " pseudo " << pseudo;
      // Pooling the full cascade's result must return the very record that the shared road gave,
      // so pointers are compared here, not values.
      EXPECT_EQ(shared, pool.Share(engine->ComputeStyle(p, docType_, pseudo)));
    }
  EXPECT_EQ(engine->ComputeSharedStyle(Element(u"p", 1), docType_, 0, pool),
            engine->ComputeSharedStyle(Element(u"p", 2), docType_, 0, pool));
  // Taken before the inline style is added: the new record must leave this number unchanged.
  const std::size_t pooled = pool.Size();
  PVNode* inlineStyled = Element(u"p", 2);
  inlineStyled->AddProperty(new PVStringProperty(kStyleStringName, u"color: lime"));
  const std::shared_ptr<const PVStyle> own = engine->ComputeSharedStyle(inlineStyled, docType_, 0, pool);
  EXPECT_TRUE(own->IsOwned(kPropColor));
  // An inline style does not cut the cascade short: the normal of set 4 is in the element's own
  // record as well.
  EXPECT_EQ(own->FindProperty(kPropFontStyle)->ToText(), "normal");
  EXPECT_EQ(pool.Size(), pooled);
}

TEST_F(StyleEngine, PseudoElementsAndSpecialNodes) {
  auto engine = Engine("p:before { content: \"\\2192  \" attr(lang) counter(n, upper-roman) } "
                       "$COMMENT { color: gray } * { display: block }");
  const PVNode* p = Element(u"p", 3);
  EXPECT_EQ(Value(*engine, p, kPropContent, PVCssSelector::kBefore),
            "\"\xE2\x86\x92  \" attr(lang) counter(n, upper-roman)");
  // A rule for :before leaves the element's own style untouched.
  EXPECT_EQ(Value(*engine, p, kPropContent), "-");
  const PVNode* comment = document_->GetRoot()->FirstElementChild()->GetFirstChild();
  // The node is found by position, so its kind is checked before the $COMMENT rule is tested on
  // it.
  ASSERT_EQ(comment->GetKind(), kKindComment);
  EXPECT_EQ(Value(*engine, comment, kPropColor), "#808080");
  EXPECT_EQ(Value(*engine, comment, kPropDisplay), "-");  // * is for elements only

  // Only a matching rule for the pseudo-element styles it.
  const PVNode* top = document_->GetRoot()->FirstElementChild();
  EXPECT_TRUE(pvHasPseudoStyle(*engine, p, docType_, PVCssSelector::kBefore));
  EXPECT_FALSE(pvHasPseudoStyle(*engine, p, docType_, PVCssSelector::kAfter));
  // The top element does match the * rule, but that rule styles the element itself and gives it no
  // :before.
  EXPECT_FALSE(pvHasPseudoStyle(*engine, top, docType_, PVCssSelector::kBefore));
  auto universal = Engine("*:after { content: \"!\" }");
  EXPECT_TRUE(pvHasPseudoStyle(*universal, top, docType_, PVCssSelector::kAfter));
  EXPECT_FALSE(pvHasPseudoStyle(*universal, top, docType_, PVCssSelector::kBefore));
}

TEST_F(StyleEngine, AtRuleSwitchesIconsAndNamespaces) {
  // At-rule names are matched without regard to case, and extra words before the semicolon do no
  // harm.
  auto engine = Engine(
      "@pv-plus-minus; @PV-START-ONLY-TAGS anything;\n"
      "@pv-node-icons { icon-opened: url(\"open.png\"); icon-leaf: url(leaf.png); other: url(\"x\") }\n"
      "@namespace q \"urn:q\";\n"
      "p { color: red }");
  EXPECT_TRUE(engine->HasPlusMinus());
  EXPECT_TRUE(engine->HasStartOnlyTags());
  EXPECT_FALSE(engine->HasStructureViewIcons());
  const PVCssRuleSet& set = engine->RuleSet(2);
  EXPECT_EQ(set.GetIcon(PVCssRuleSet::kIconOpened).url, u"open.png");
  // The icon's address is kept as written, with the sheet's name beside it as the base for a
  // relative address.
  EXPECT_EQ(set.GetIcon(PVCssRuleSet::kIconOpened).base, engine->GetSheetName());
  // Icon addresses must be quoted. An unquoted one is marked malformed, which differs from an icon
  // that was never given, such as the closed one.
  EXPECT_EQ(set.GetIcon(PVCssRuleSet::kIconLeaf).state, PVCssUrlValue::kMalformed);
  EXPECT_EQ(set.GetIcon(PVCssRuleSet::kIconClosed).state, PVCssUrlValue::kNone);
  EXPECT_EQ(set.GetNamespaces().Lookup(u"q"), u"urn:q");
  EXPECT_EQ(Value(*engine, Element(u"p"), kPropColor), "#FF0000");
  engine->RuleSet(1).ParseText(u"@pv-structure-view-icons;", u"/one.css", false);
  EXPECT_FALSE(engine->HasStructureViewIcons());  // rule set 1 is not consulted
}

TEST_F(StyleEngine, ImportsComeFirstAndLoseTies) {
  folder_.Write("base.css", "p { color: red; font-weight: bold }");
  // The rules of base.css count as standing before the sheet's own. Both p selectors are equally
  // specific, so blue wins the tie, while bold has no rival and stays.
  auto engine = Engine("@import \"base.css\";\np { color: blue }\n@import url(late.css);");
  EXPECT_EQ(Value(*engine, Element(u"p"), kPropColor), "#0000FF");
  EXPECT_EQ(Value(*engine, Element(u"p"), kPropFontWeight), "bold");
  EXPECT_EQ(engine->RuleSet(2).LoadedSheets().size(), 2u);  // late.css is after a rule: not read
}

TEST_F(StyleEngine, ImportCyclesAndMissingSheetsAreReported) {
  // Made before any sheet is loaded, so that the messages shown during loading are recorded.
  RecordedUi ui;
  folder_.Write("a.css", "@import \"b.css\"; p { color: red }");
  folder_.Write("b.css", "@import './a.css'; @import \"missing.css\"; em { color: blue }");
  // The path is doc.css, a.css, b.css, then a.css again, which is reported and not followed. Then
  // b.css asks for missing.css, the second message. The rules of a.css and b.css still apply.
  auto engine = Engine("@import \"a.css\"; sec { color: green }");
  EXPECT_EQ(Value(*engine, Element(u"p"), kPropColor), "#FF0000");
  EXPECT_EQ(Value(*engine, Element(u"em"), kPropColor), "#0000FF");
  ASSERT_EQ(ui.Shown().size(), 2u);
  EXPECT_NE(pvToUtf8(ui.Shown()[0].text).find("imports it in turn"), std::string::npos);
  EXPECT_NE(pvToUtf8(ui.Shown()[1].text).find("Unable to find file: \""), std::string::npos);
  // A sheet that imports itself.
  PVCssRuleSet self(PVCssContext{docType_});
  EXPECT_TRUE(self.LoadFile(folder_.Write("self.css", "@import \"self.css\"; p { color: red }")));
  // The sheet's single rule is there once: the refused import added no second copy.
  EXPECT_EQ(self.RuleEntryCount(), 1u);
}

TEST_F(StyleEngine, DeepImportChainsStop) {
  RecordedUi ui;
  // Sheets d0 to d19 each import the next and hold just an empty rule; d20 alone sets a colour.
  // The colour staying unset therefore shows that loading stopped before the end of the chain,
  // with one message for the whole chain.
  for (int i = 0; i < 20; ++i)
    folder_.Write("d" + std::to_string(i) + ".css", "@import \"d" + std::to_string(i + 1) + ".css\"; p{}");
  folder_.Write("d20.css", "p { color: red }");
  auto engine = Engine("@import \"d0.css\";");
  EXPECT_EQ(Value(*engine, Element(u"p"), kPropColor), "-");
  ASSERT_EQ(ui.Shown().size(), 1u);
  EXPECT_NE(pvToUtf8(ui.Shown()[0].text).find("too deeply"), std::string::npos);
}

// Computed styles share their values with the rule sets: reloading the
// sheets, or deleting the engine, leaves them readable (run under ASan).
TEST_F(StyleEngine, StylesOutliveReloadsAndTheirEngine) {
  const std::u16string sheet = folder_.Write("doc.css", "p { color: red; content: \"a\" \"b\" }");
  auto engine = std::make_unique<PVStyleEngine>(PVCssContext{docType_}, sheet);
  engine->LoadSheets(document_.get(), 0);
  // Taken from the first load, so it must still say red after the reload has turned the p blue.
  std::unique_ptr<PVStyle> style = engine->ComputeStyle(Element(u"p"), docType_, 0);
  folder_.Write("doc.css", "p { color: blue }");
  engine->ReloadSheets(document_.get(), 0);
  EXPECT_EQ(Value(*engine, Element(u"p"), kPropColor), "#0000FF");
  engine.reset();
  ASSERT_NE(style->GetContent(), nullptr);
  EXPECT_EQ(style->GetContent()->ToText(), "\"a\" \"b\"");
  EXPECT_EQ(style->GetColor()->ToText(), "#FF0000");
}

TEST_F(StyleEngine, TwoSheetEngineLoadsItsSecondSheetLast) {
  const std::u16string first = folder_.Write("first.css", "p { color: red; font-weight: bold }");
  const std::u16string second = folder_.Write("second.css", "p { color: blue }");
  PVTwoSheetStyleEngine engine(PVCssContext{docType_}, first, second);
  engine.LoadSheets(document_.get(), 0);
  // Both selectors are equally specific, so load order decides: blue comes from the second sheet,
  // and bold stays because only the first one sets a weight.
  EXPECT_EQ(Value(engine, Element(u"p"), kPropColor), "#0000FF");
  EXPECT_EQ(Value(engine, Element(u"p"), kPropFontWeight), "bold");
  EXPECT_TRUE(engine.TagMakesLineNonEmpty());
}

TEST(ComputedStyle, SetFindMoveAndTake) {
  PVStyle style;
  for (const char16_t* text : {u"background-color: red", u"border-style: solid", u"border-width: 2pt",
                               u"border-color: blue", u"color: red"}) {
    // The block ends with each round of the loop, so the values must have moved into the
    // collecting record by then. TakeEntries leaves the source empty.
    PVCssDeclarationBlock block;
    block.ParseDeclarations(text);
    PVStyle& declared = block.GetStyle();
    style.TakeEntries(declared);
    EXPECT_TRUE(declared.Empty());
  }
  EXPECT_EQ(style.Count(), 5);
  PVStyle box;
  // Background and the three border properties move to the box, four of the five; only the text
  // colour stays behind.
  style.MoveBoxProperties(box);
  EXPECT_EQ(style.Count(), 1);
  EXPECT_EQ(box.Count(), 4);
  EXPECT_EQ(box.GetBorderWidth()->ToText(), "2pt");
  EXPECT_EQ(style.GetBorderStyle(), nullptr);
  PVStyle empty;
  // The typed getters return null for a property that is not set, so a caller has to check before
  // using the value.
  EXPECT_EQ(empty.GetColor(), nullptr);
  EXPECT_EQ(empty.GetPrefixFormat(), nullptr);
}

TEST(ComputedStyle, ALaterDeclarationInABlockReplacesAnEarlierOne) {
  PVCssDeclarationBlock block;
  // The margin shorthand gives 1pt above and below and 2pt at the sides. margin-left then replaces
  // the left 2pt in place, so there are still four margin entries, not five.
  block.ParseDeclarations(u"margin: 1pt 2pt; margin-left: 3pt; border-top: 1px solid red; border: 1px solid red");
  const PVStyle& style = block.GetStyle();
  EXPECT_EQ(style.GetMarginTop()->ToText(), "1pt");
  EXPECT_EQ(style.GetMarginBottom()->ToText(), "1pt");
  EXPECT_EQ(style.GetMarginLeft()->ToText(), "3pt");
  EXPECT_EQ(style.GetBorderColor()->ToText(), "#FF0000");
  EXPECT_EQ(style.Count(), 7);  // four margins and the three border parts; border-top gives nothing
}

}  // namespace
