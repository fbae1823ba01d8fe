/*
 * Exercises the linked node form of a style sheet, which writes a sheet back with the spacing,
 * comments and line ends it was read with. Tests parse text into a PVCssRowList, edit rules
 * through their nodes and compare the whole sheet written out, so a change to an untouched part
 * shows up too. Each selector is a row of its own, and the declarations of a group hang on its
 * last selector; splitting, replacing and merging rules all have to respect that. The last tests
 * match rules against a document and take a sheet through a file and its encoding.
 */
#include "platform/buildpaths/pvbuildpaths.h"
#include "style/pvsheetnodes.h"

#include "base/memory/pvheap.h"
#include "base/streams/pvtextfile.h"
#include "style/tests/styletestsupport.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvnode.h"

#include <gtest/gtest.h>

namespace {

std::string written(const PVCssRowList& rows) { return pvToUtf8(cssSheetText(rows.First())); }

PVCssRowList parse(const std::string& text) { return PVCssTreeBuilder::ParseText(pvFromUtf8(text)); }

std::string dataSheet(const std::string& name) { return readText(std::string(QN_DATA_DIR) + "/Display/" + name); }

// The source with a ';' after each last value of a rule that had none.
std::string withFinalSemicolons(std::string text) {
  // At each '}' the last character that is not blank is looked up, and a ';' goes in right behind
  // it. In "p { x: 1 }" that is the '1' at index 7, which gives "p { x: 1; }". In an empty rule
  // the character found is the '{' itself, so nothing is added.
  std::string out;
  std::size_t open = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // This is an offset into out, not text, because the semicolons already put in make the two
    // differ. Later insertions come behind it and do not move it.
    if (text[i] == '{') open = out.size();
    if (text[i] == '}') {
      std::size_t last = out.find_last_not_of(" \t\r\n");
      if (last != std::string::npos && last > open && out[last] != ';' && out[last] != '{') out.insert(last + 1, ";");
    }
    out += text[i];
  }
  return out;
}

TEST(CssNodeTree, WritesSheetsBackAsRead) {
  const std::string plain =
      "/* head */\r\n@charset \"x\";\r\nh1, h2 {\r\n  color: red;\r\n  margin : 0 ; /* kept */\r\n}\r\n"
      "p { font-size: 12pt; }\r\n/* tail */\r\n";
  // Every value here already ends in ';', so the text must come back byte for byte, including the
  // odd blanks in "margin : 0 ;".
  EXPECT_EQ(written(parse(plain)), plain);
  for (const char* name : {"docbookx.css", "xhtml1-strict.css", "xhtml1-transitional.css", "xhtml1-frameset.css"}) {
    const std::string source = dataSheet(name);
    const std::string once = written(parse(source));
    EXPECT_EQ(once, withFinalSemicolons(source)) << name;
    EXPECT_EQ(written(parse(once)), once) << name;
  }
}

TEST(CssNodeTree, GroupsShareTheLastSelectorsDeclarations) {
  PVCssRowList rows = parse("h1, h2 { color: red }");
  ASSERT_EQ(rows.Count(), 3);  // h1, h2, trailing text
  PVCssNode* h1 = rows.GetSiblingAt(0);
  PVCssNode* h2 = rows.GetSiblingAt(1);
  EXPECT_EQ(h1->Terms(), nullptr);
  ASSERT_NE(h2->Terms(), nullptr);
  EXPECT_TRUE(h1->IsGroupMember());
  EXPECT_TRUE(h2->IsGroupMember());
  // h1 has no terms of its own, and GetDeclarations goes on to the last member of the group to
  // find them.
  EXPECT_EQ(h1->GetDeclarations(), h2->Terms());
  // Property names are compared without regard to case, and the value is found through the group.
  EXPECT_EQ(pvToUtf8(*h1->GetPropertyValue(u"COLOR")), "red");
  EXPECT_EQ(written(rows), "h1, h2 { color: red; }\r\n");  // the last value gains its ';'

  // h1 gets its own copy of the declarations. With only two members the group is then gone, so h2
  // is no longer a member either, and the next edit of h1 leaves h2 red.
  h1->SplitGroup();
  EXPECT_NE(h1->Terms(), nullptr);
  EXPECT_FALSE(h2->IsGroupMember());
  h1->SetProperty(u"color", u"blue");
  EXPECT_EQ(written(rows), "h1{ color: blue; }\r\nh2 { color: red; }\r\n");
}

TEST(CssNodeTree, PropertyEdits) {
  PVCssRowList rows = parse("p {\n  color: red\n}\n");
  PVCssNode* p = rows.First();
  // A property the rule lacks is added at the end. The value before it first needs its missing
  // ';', and the new line ends in CRLF although the rest of the text uses LF.
  p->SetProperty(u"margin", u"0");
  EXPECT_EQ(written(rows), "p {\n  color: red;\nmargin:0;\r\n}\n");
  EXPECT_EQ(p->CountProperties(), 2);
  EXPECT_EQ(pvToUtf8(*p->GetPropertyName(1)), "margin");
  EXPECT_TRUE(p->HasPropertyValue(u"Margin", u"0"));
  // A property that is already there changes its value in place, so its indent and line end stay.
  p->SetProperty(u"color", u"navy");
  p->RemoveProperty(u"margin");
  EXPECT_EQ(written(rows), "p {\n  color: navy;\n}\n");
  p->RemoveProperty(u"color");
  EXPECT_EQ(p->CountProperties(), 0);
  EXPECT_EQ(written(rows), "p {\n}\n");
  EXPECT_EQ(p->GetPropertyValue(u"color"), nullptr);

  // A name without a value is removed alone.
  PVCssRowList empty = PVCssRowList(makeCssRuleNode(u"q"));
  empty.First()->SetProperty(u"color", u"red");
  // The value follows its name as the next node. Cutting it off leaves a name alone, and the
  // removal must then not reach for a value.
  empty.First()->Terms()->Next()->UnlinkFromPrevious();
  empty.First()->RemoveProperty(u"color");
  EXPECT_EQ(pvToUtf8(cssSheetText(empty.First())), "q{\r\n}\r\n");
}

TEST(CssNodeTree, RowListPositions) {
  PVCssRowList rows = parse("a { x: 1 }\nb { y: 2 }\n/* end */");
  EXPECT_EQ(rows.Count(), 3);
  EXPECT_EQ(rows.IndexOfSelectorText(u"b"), 1);
  EXPECT_EQ(rows.IndexOfSelectorText(u"c"), -1);
  rows.Append(makeCssRuleNode(u"my.elem"));
  // makeCssRuleNode takes an element name, so the dot is escaped; unescaped it would mean an
  // element my of class elem.
  EXPECT_EQ(pvToUtf8(*rows.GetSiblingAt(2)->GetTokenText()), "my\\.elem");
  EXPECT_EQ(rows.GetSiblingAt(3)->GetTokenKind(), PVCssItem::kTrailingText);
  // The caller owns the removed node and can insert it again, as below. An index outside the list
  // gives null.
  std::unique_ptr<PVCssNode> a = rows.RemoveAt(0);
  EXPECT_EQ(pvToUtf8(cssRuleText(*a)), "a { x: 1; }\n");
  EXPECT_EQ(pvToUtf8(cssDeclarationsText(*a)), "x: 1; ");
  rows.InsertAt(1, std::move(a));
  EXPECT_EQ(written(rows), "b { y: 2; }\na { x: 1; }\nmy\\.elem{\r\n}\r\n/* end */");
  EXPECT_EQ(rows.RemoveAt(9), nullptr);
}

TEST(CssNodeTree, ReplaceAndMergeRules) {
  PVCssRowList rows = parse("h1, h2 { color: red }\np { margin: 0 }\n");
  auto newRule = makeCssRuleNode(u"h2");
  newRule->SetProperty(u"color", u"blue");
  std::unique_ptr<PVCssNode> old;
  // h2 leaves its group first, so h1 keeps a copy of the red declarations and the replacement
  // stands where h2 was. The replaced rule comes back through old. newRule is not used up, since
  // the next call passes it again.
  replaceCssRule(rows, *makeCssRuleNode(u"h2"), *newRule, &old);
  EXPECT_EQ(pvToUtf8(cssRuleText(*old)), "h2 { color: red; }\n");
  EXPECT_EQ(written(rows), "h1{ color: red; }\nh2{\r\ncolor:blue;\r\n}\r\np { margin: 0; }\n");
  // No rule is for em, so old is set to null and the new rule is added in front of the trailing
  // text. That makes a second h2 at index 3, while the look-up below still finds the first one at
  // 1.
  replaceCssRule(rows, *makeCssRuleNode(u"em"), *newRule, &old);
  EXPECT_EQ(old, nullptr);
  EXPECT_EQ(rows.IndexOfSelectorText(u"h2"), 1);

  // The only rule of a sheet is replaced like any other.
  PVCssRowList single(makeCssRuleNode(u"x"));
  auto x = makeCssRuleNode(u"x");
  x->SetProperty(u"y", u"1");
  replaceCssRule(single, *makeCssRuleNode(u"x"), *x, nullptr);
  EXPECT_EQ(single.Count(), 1);
  EXPECT_TRUE(single.First()->HasPropertyValue(u"y", u"1"));

  auto p = makeCssRuleNode(u"p");
  auto em = makeCssRuleNode(u"em");
  PVCssRowList merged = mergeCssRules(rows, {p.get(), em.get()}, PVCssSelector::kBefore);
  // The five rows are h1, h2, p, the added h2 and the trailing text. The two :before rules go in
  // front of the trailing text, at 4 and 5.
  EXPECT_EQ(merged.IndexOfSelectorText(u"p:before"), 4);
  EXPECT_EQ(merged.IndexOfSelectorText(u"em:before"), 5);
  EXPECT_EQ(rows.Count(), 5);  // the source list is not changed
}

TEST(CssNodeTree, MatchingRulesMostSpecificFirst) {
  auto document = openDocument(styleData("match.xml"));
  PVCssRowList rows = parse("* { a: 1 }\np { b: 2 }\nsec p { c: 3 }\np:before { d: 4 }\nem { e: 5 }\n");
  PVDocType* docType = document->GetDocType();
  const PVNode* para = nullptr;
  // The walk does not stop at a hit, so para ends up as the last p in document order.
  for (const PVNode* node = document->GetRoot(); node; node = node->NextInDocOrder())
    if (node->IsElement() && pvU16View(docType->ElementName(node->GetElementId())) == u"p") para = node;
  ASSERT_NE(para, nullptr);
  PVCssRowList found = findMatchingCssRules(rows, para, PVCssContext{docType}, PVCssSelector::kNone);
  std::vector<std::string> names;
  for (PVCssNode* node = found.First(); node; node = node->Next()) names.push_back(pvToUtf8(*node->GetTokenText()));
  // "sec p" names two elements, p one and * none, which gives the order. p:before is left out
  // because no pseudo-element was asked for, and em does not match a p.
  EXPECT_EQ(names, (std::vector<std::string>{"sec p", "p", "*"}));
  PVCssRowList before = findMatchingCssRules(rows, para, PVCssContext{docType}, PVCssSelector::kBefore);
  EXPECT_EQ(before.Count(), 1);
}

TEST(CssNodeTree, FileWriterKeepsOrChangesTheEncoding) {
  SheetFolder folder;
  const std::u16string path = folder.Write("s.css", "@charset \"ISO-8859-1\";\r\np { color: red; }\r\n");
  PVFileEncoding encoding;
  // It starts as true, so the check for false below shows that ParseFile sets it.
  bool bom = true;
  PVCssRowList rows = PVCssTreeBuilder::ParseFile(path, &encoding, &bom);
  ASSERT_FALSE(rows.Empty());
  EXPECT_EQ(encoding, PVFileEncoding::SingleByte);
  EXPECT_FALSE(bom);
  ASSERT_TRUE(writeCssFile(rows.First(), path, encoding, bom));
  EXPECT_EQ(readText(pvToUtf8(path)), "@charset \"ISO-8859-1\";\r\np { color: red; }\r\n");

  // The first row is the @charset rule, so the p rule is the one after it. The arrow cannot be
  // written in ISO-8859-1, which forces the change to UTF-16 and the loss of the @charset row seen
  // below.
  rows.First()->Next()->SetProperty(u"content", u"\"\u2192\"");
  ASSERT_TRUE(writeCssFile(rows.First(), path, encoding, bom));
  PVCssTreeBuilder::ParseFile(path, &encoding, &bom);
  EXPECT_EQ(encoding, PVFileEncoding::Utf16LE);
  EXPECT_TRUE(bom);
  PVWChar* text = pvReadTextFile(path.c_str());
  EXPECT_EQ(pvToUtf8(text), "p { color: red; content:\"\u2192\";\r\n}\r\n");
  pvFree(text);

  EXPECT_TRUE(PVCssTreeBuilder::ParseFile(path + u".missing", &encoding, &bom).Empty());
  // The path goes on below "d", which is a plain file and not a folder, so nothing can be created
  // there.
  EXPECT_FALSE(writeCssFile(rows.First(), folder.Write("d", "") + u"/no/such", encoding, bom));
}

}  // namespace
