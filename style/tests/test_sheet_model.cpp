/*
 * Exercises the editable style sheet model: text or a file goes into a PVCssSheetDoc, tests change
 * the item tree under Root(), and the text or the items that come back are compared. The writer
 * puts every sheet into one regular form, so expected texts follow that form and not the layout of
 * the source. An item holds selectors, each with a comment, and child items; a property is a child
 * of its rule, and its value a child of the property. The later tests also cover choosing a file,
 * encodings on saving, and the small string helpers.
 */
#include "platform/buildpaths/pvbuildpaths.h"
#include "style/pvsheetmodel.h"

#include "base/memory/pvheap.h"
#include "base/streams/pvtextfile.h"
#include "platform/ui/pvheadlessui.h"
#include "style/tests/styletestsupport.h"

#include <gtest/gtest.h>

namespace {

// LoadText answers the name the document goes by, and text that came from no file gets
// "Untitled.css". A fresh document for each call keeps one case from leaving items behind for the
// next.
std::string saved(const std::string& text) {
  PVCssSheetDoc doc;
  EXPECT_EQ(pvToUtf8(doc.LoadText(pvFromUtf8(text))), "Untitled.css");
  return pvToUtf8(doc.Text());
}

TEST(CssSheetModel, WritesTheRegularForm) {
  // The sources end lines with a bare LF or none, yet the expected text has CRLF throughout. A
  // font name with spaces gains quotes, while the spaces inside url(a b) and "! important" stay as
  // they were.
  struct Case {
    const char* source;
    const char* text;
  } cases[] = {
      {"h1, h2 { color: red }", "h1, h2 {\r\n  color: red;\r\n}\r\n"},
      {"a { font-family: Times New Roman, serif }", "a {\r\n  font-family: \"Times New Roman\", serif;\r\n}\r\n"},
      {"p { color: red ! important; margin: 0 1px }", "p {\r\n  color: red ! important;\r\n  margin: 0 1px;\r\n}\r\n"},
      {"p /* para */ { content: \"a b\" counter(x) }",
       "p /* para */ {\r\n  content: \"a b\" counter(x);\r\n}\r\n"},
      {"/* lead */\np { x: url(a b) } /* after */\n/* end */",
       "\r\n/* lead */\r\np {\r\n  x: url(a b);\r\n}/* after */\r\n/* end */"},
      {"@import url(base.css); /* base */\n@namespace svg url(http://x/svg);\n@media print;\np{}",
       "\r\n@import url(base.css); /* base */\r\n\r\n@namespace svg url(http://x/svg);\r\n\r\n@media print;\r\n"
       "\r\np {\r\n}\r\n"},
      {"@meta { Title: \"My sheet\"; Author: Ann }\np { }",
       "@meta {\r\n  Title: \"My sheet\";\r\n  Author: Ann;\r\n}\r\n\r\np {\r\n}\r\n"},
  };
  for (const Case& c : cases) {
    const std::string once = saved(c.source);
    EXPECT_EQ(once, c.text) << c.source;
    EXPECT_EQ(saved(once), once) << c.source;  // the regular form reads back to itself
  }
}

// The editors' previews show a rule on one line: no braces, no comments,
// only the properties the style engine knows.
TEST(CssSheetModel, PreviewFormOfARule) {
  PVCssSheetDoc doc;
  doc.LoadText(u"h1 /* head */ { color: red /* hot */; x-unknown: 1; font-family: Arial, \"DejaVu Sans\";\n"
               u" margin-left: 4px ! important }\np { }");
  ASSERT_NE(doc.GetRule(0), nullptr);
  // Declarations are joined with "; " and the last one has no semicolon. Leaving out x-unknown
  // therefore leaves no gap or doubled separator between color and font-family.
  EXPECT_EQ(pvToUtf8(pvCssPreviewText(*doc.GetRule(0))),
            "color: red; font-family: Arial, \"DejaVu Sans\"; margin-left: 4px ! important");
  EXPECT_EQ(pvCssPreviewText(*doc.GetRule(1)), u"");
}

TEST(CssSheetModel, ReadsTheTestSheetsAndWritesThemBackStably) {
  for (const char* name : {"docbookx.css", "xhtml1-strict.css", "xhtml1-transitional.css", "xhtml1-frameset.css"}) {
    PVCssSheetDoc doc;
    SheetFolder folder;
    // The sheet is copied first because Save below overwrites the file it is given.
    const std::u16string path =
        folder.Write(name, readText(std::string(QN_DATA_DIR) + "/Display/" + name));
    ASSERT_EQ(doc.Open(path), path) << name;
    // Without a lower bound, a reader that stopped at once would still pass the comparisons below,
    // since two empty sheets are equal.
    ASSERT_GE(doc.Root().ChildCount(), 3) << name;
    ASSERT_TRUE(doc.Save(path));
    PVCssSheetDoc again;
    again.Open(path);
    EXPECT_EQ(pvToUtf8(again.Text()), pvToUtf8(doc.Text())) << name;
    // The counts must agree before the loop, which uses one index for both trees.
    ASSERT_EQ(again.Root().ChildCount(), doc.Root().ChildCount());
    for (int i = 0; i < doc.Root().ChildCount(); ++i)
      EXPECT_TRUE(again.Root().Child(i)->Equals(*doc.Root().Child(i))) << name << " item " << i;
  }
  PVCssSheetDoc docbook;
  docbook.Open(pvFromUtf8(std::string(QN_DATA_DIR) + "/Display/docbookx"));  // ".css" is added
  EXPECT_EQ(docbook.Root().Child(0)->GetSwitchKind(), PVCssRuleItem::kPlusMinus);
  const PVCssRuleItem* title = docbook.FindRuleBySelectors(u"title");
  ASSERT_NE(title, nullptr);
  // The children of a rule are its properties, so ChildSelector(0) is the name of the first
  // property, not a selector of the rule.
  EXPECT_EQ(pvToUtf8(title->ChildSelector(0)), "font-weight");
}

TEST(CssSheetModel, ItemEdits) {
  PVCssRuleItem rule(u"p", u"");
  rule.AddNewChild(u"", u"");
  // The removed child's text is answered. A child whose text is empty is reported by this marker,
  // because an empty answer means that no child was left to remove, as two lines below.
  EXPECT_EQ(pvToUtf8(rule.RemoveFirstPlainChild()), "$$$Empty Item!$$$");
  EXPECT_EQ(rule.ChildCount(), 0);
  EXPECT_TRUE(rule.RemoveFirstPlainChild().empty());

  // A comma inside parentheses does not separate selectors, so this is one selector. The second
  // argument is the comment kept with it.
  PVCssRuleItem fn(u":lang(en, fr)", u"c");
  EXPECT_EQ(fn.SelectorCount(), 1);
  PVCssRuleItem group(u" a ,'x,y', b", u"");
  // Blanks round each selector are trimmed, and the comma inside the quotes does not split 'x,y'.
  EXPECT_EQ(group.Selectors(), (std::vector<std::u16string>{u"a", u"'x,y'", u"b"}));
  group.AddSelector(u"c", u"note");
  EXPECT_EQ(pvToUtf8(group.SelectorText()), "a, 'x,y', b, c");
  EXPECT_EQ(pvToUtf8(group.GetComment(3)), "note");
  EXPECT_TRUE(group.GetSelector(9).empty());

  PVCssSheetDoc doc;
  doc.LoadText(u"p { color: red; margin: 0 }\ndiv { margin: 0; color: red }\np { color: blue; x: 1 }\n");
  // The first p and the div hold the same two declarations in a different order, which still
  // counts as equal. They become one item and the second p stays apart, so three items become two.
  doc.Root().GroupEqualDeclarations();
  ASSERT_EQ(doc.Root().ChildCount(), 2);
  EXPECT_EQ(pvToUtf8(doc.Root().Child(0)->SelectorText()), "div, p");
  doc.LoadText(u"p { color: red; margin: 0 }\ndiv { margin: 0 }\np { color: blue; x: 1 }\n");
  // The two p rules join at the place of the later one, behind div. Where both set a property the
  // later value wins, so color is blue, while margin from the earlier rule is kept.
  doc.Root().MergeSameSelectors();
  EXPECT_EQ(pvToUtf8(doc.Text()),
            "div {\r\n  margin: 0;\r\n}\r\n\r\np {\r\n  color: blue;\r\n  margin: 0;\r\n  x: 1;\r\n}\r\n");

  PVCssRuleItem put(u"p", u"");
  // AddNewChild answers the new child, so the chained call puts "red" under color and not beside
  // it.
  put.AddNewChild(u"color", u"old").AddNewChild(u"red", u"");
  PVCssRuleItem color(u"color", u"");
  color.AddNewChild(u"blue", u"");
  put.PutRule(color);
  ASSERT_EQ(put.ChildCount(), 1);
  EXPECT_EQ(pvToUtf8(put.Child(0)->ChildSelector(0)), "blue");
  // PutRule replaced the value, but the old comment survives because the new color item brought
  // none.
  EXPECT_EQ(pvToUtf8(put.Child(0)->GetComment(0)), "old");
}

TEST(CssSheetModel, SwitchesTitlesAndNamespaces) {
  PVCssSheetDoc doc;
  doc.LoadText(u"@import \"a.css\";\np { }");
  doc.AddSwitch(PVCssRuleItem::kStructureViewIcons);
  // The switch goes in behind the @import at index 0. CSS heeds an @import only ahead of the
  // ordinary rules, so nothing may push it down.
  EXPECT_EQ(pvToUtf8(doc.Root().ChildSelector(1)), "@pv-structure-view-icons");
  doc.LoadText(u"p { } q { }");
  doc.AddSwitch(PVCssRuleItem::kStartOnlyTags);
  EXPECT_EQ(doc.Root().Child(1)->GetSwitchKind(), PVCssRuleItem::kStartOnlyTags);
  std::u16string plain;
  // The answer is the index of the item, and its selector text comes back through the pointer. The
  // switch now at index 1 is no plain rule.
  EXPECT_EQ(doc.FirstPlainRule(&plain), 0);
  EXPECT_EQ(pvToUtf8(plain), "p");

  doc.LoadText(u"@meta { Title: \"T\" }\nh1, h2 { a: b }");
  EXPECT_TRUE(doc.HasTitle());
  // GetRule counts rules only and passes over @meta, whereas Root().Child would give the @meta
  // item for index 0.
  EXPECT_EQ(pvToUtf8(doc.GetRule(0)->SelectorText()), "h1, h2");
  int position = 0;
  EXPECT_EQ(doc.FindRuleOfSelector(u"h2", &position), doc.GetRule(0));
  // The position is the place within the selector group: in "h1, h2" the selector h2 is at 1.
  EXPECT_EQ(position, 1);

  doc.LoadText(u"@namespace svg url(http://x);\nsvg|rect { a: b }\nsvgx|rect { a: b }");
  bool changed = false;
  // With |= the call runs for every item. A short-circuiting || would stop renaming after the
  // first item that changed.
  for (int i = 0; i < doc.Root().ChildCount(); ++i) changed |= doc.Root().Child(i)->RenameNamespacePrefix(u"svg", u"s");
  EXPECT_TRUE(changed);
  EXPECT_EQ(pvToUtf8(doc.Root().Child(0)->NamespacePrefix()), "s");
  EXPECT_EQ(pvToUtf8(doc.Root().Child(0)->GetSelector(0)), "@namespace s url(http://x)");
  EXPECT_EQ(pvToUtf8(doc.Root().Child(1)->GetSelector(0)), "s|rect");
  // The prefix has to match as a whole up to the '|', so svgx is left alone although it begins
  // with svg.
  EXPECT_EQ(pvToUtf8(doc.Root().Child(2)->GetSelector(0)), "svgx|rect");
}

// A user who picks a file in the Open dialog, or cancels it.
class PickingUserInterface : public PVHeadlessUserInterface {
public:
  PickingUserInterface() : PVHeadlessUserInterface(false) {}
  std::optional<std::u16string> ChooseFile(std::u16string_view, std::u16string_view filter) override {
    ++asked;
    askedFilter = filter;
    return pick;
  }
  // While this is empty the dialog counts as cancelled.
  std::optional<std::u16string> pick;
  std::u16string askedFilter;
  int asked = 0;
};

TEST(CssSheetModel, OpeningWithoutANameAsksForTheSheet) {
  SheetFolder folder;
  const std::u16string path = folder.Write("chosen.css", "p { color: red }");
  PickingUserInterface ui;
  pvSetUserInterface(&ui);
  PVCssSheetDoc doc;
  EXPECT_EQ(doc.Open(u""), u"");  // cancelled
  ASSERT_EQ(ui.asked, 1);
  ui.pick = path;
  EXPECT_EQ(doc.Open(u""), path);
  EXPECT_NE(doc.FindRuleBySelectors(u"p"), nullptr);
  // The user interface is set program-wide by pointer and ui is a local object, so the pointer is
  // cleared before ui goes.
  pvSetUserInterface(nullptr);
}

TEST(CssSheetModel, SavingKeepsOrChangesTheEncoding) {
  SheetFolder folder;
  PVCssSheetDoc doc;
  // Write makes a file "x", and the suffix turns its path into one that no file has. Open then
  // falls back to the untitled name.
  EXPECT_EQ(pvToUtf8(doc.Open(folder.Write("x", "") + u"-missing.css")), "Untitled.css");
  // The arrow U+2192 has no code in ISO-8859-1, so the sheet cannot be saved in the character set
  // it declares. Save turns to UTF-16 with a byte order mark and leaves out the @charset line,
  // which would no longer be true.
  doc.LoadText(u"@charset \"ISO-8859-1\";\np { content: \"\u2192\" }");
  const std::u16string path = folder.Write("new.css", "");
  ASSERT_TRUE(doc.Save(path));
  PVFileEncoding encoding;
  bool bom = false;
  PVWChar* text = pvReadCssFileEx(path.c_str(), &encoding, &bom);
  ASSERT_TRUE(text);
  EXPECT_EQ(encoding, PVFileEncoding::Utf16LE);
  EXPECT_TRUE(bom);
  EXPECT_EQ(pvToUtf8(text), "p {\r\n  content: \"\u2192\";\r\n}\r\n");
  pvFree(text);

  const std::u16string utf8 = folder.Write("u.css", "\xEF\xBB\xBFp { color: red }");
  ASSERT_EQ(doc.Open(utf8), utf8);
  ASSERT_TRUE(doc.Save(utf8));
  EXPECT_EQ(readText(pvToUtf8(utf8)), "\xEF\xBB\xBFp {\r\n  color: red;\r\n}\r\n");

  EXPECT_TRUE(splitCssList(u",a,b", u',').size() == 1);
  EXPECT_EQ(splitCssList(u"a, 'b,c' ,d", u','), (std::vector<std::u16string>{u"a", u"'b,c'", u"d"}));
  EXPECT_EQ(pvToUtf8(stripCssComments(u"a/* x */b")), "ab");
  // keepCssComments is the counterpart of the call above: it joins the insides of the comments, "
  // x " and "y", and drops the rest.
  EXPECT_EQ(pvToUtf8(keepCssComments(u"a/* x */b/*y*/")), " x y");
  // The '!' at index 1 is inside quotes and is passed over; the one at index 4 is found.
  EXPECT_EQ(findOutsideQuotes(u"'!'x!", u'!'), 4);
  EXPECT_EQ(cssHexValue(u"#12AbCD"), 0xCDu);
  // The bytes 22 and 44 change places, while 11 at the top and 33 in the middle stay.
  EXPECT_EQ(swapRedBlue(0x11223344u), 0x11443322u);
  std::u16string_view rest = u"  one  two";
  // nextToken moves the view past what it has read, so repeated calls walk the text. A run of
  // separators counts as one and gives no empty token.
  EXPECT_EQ(pvToUtf8(nextToken(&rest, u" ")), "one");
  EXPECT_EQ(pvToUtf8(nextToken(&rest, u" ")), "two");
}

}  // namespace
