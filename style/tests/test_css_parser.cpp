/*
 * Feeds short sheets to PVCssParser and compares the items it hands to a recording handler. The
 * recorder turns each callback into one line of text in the order of arrival, so a test checks
 * order, kind, text and validity with a single list comparison. Tests that need the slots or
 * offsets of an item look at the recorder's copies instead. The later cases cover broken input,
 * where items are still delivered but marked invalid.
 */
#include "style/pvcssparser.h"

#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records each item as "kind:raw|normalised|valid" and each import.
class Recorder : public PVCssHandler {
public:
  void OnAtRule(std::unique_ptr<PVCssItem> item, const std::u16string&) override { Add(*item); }
  void OnSelectorGroup(std::unique_ptr<PVCssItem> item) override { Add(*item); }
  void OnSelector(std::unique_ptr<PVCssItem> item) override { Add(*item); }
  void OnPropertyName(std::unique_ptr<PVCssItem> item) override { Add(*item); }
  void OnPropertyValue(std::unique_ptr<PVCssItem> item) override { Add(*item); }
  void OnBlockEnd(std::unique_ptr<PVCssItem> item) override { Add(*item); }
  void OnTrailingText(std::unique_ptr<PVCssItem> item) override { Add(*item); }
  // The address is recorded as the sheet wrote it; the flag tells whether a rule came earlier in
  // the sheet.
  void OnImport(const std::u16string& url, const std::u16string&, bool afterRules) override {
    lines.push_back("import:" + pvToUtf8(url) + (afterRules ? "|after" : "|before"));
  }
  void OnEndOfParse() override { ended = true; }

  std::vector<std::string> lines;
  std::vector<PVCssItem> items;
  bool ended = false;

private:
  void Add(const PVCssItem& item) {
    // The handler owns the item only until the callback returns, so a copy is kept for the tests
    // that look at slots later.
    items.push_back(item);
    // The number is the item's kind: 1 at-rule, 2 selector group, 3 selector, 4 property name, 5
    // value, 6 block end, 7 trailing text. Kinds 6 and 7 carry no text in the line, only the mark
    // for invalid.
    std::string line = std::to_string(item.kind) + ":";
    if (item.kind == PVCssItem::kAtRule)
      line += pvToUtf8(item.Text(2)) + "|" + pvToUtf8(item.Text(4));
    else if (item.kind >= 2 && item.kind <= 5)
      line += pvToUtf8(item.Raw()) + "|" + pvToUtf8(item.Normalized());
    if (!item.valid) line += "|invalid";
    lines.push_back(line);
  }
};

std::vector<std::string> parse(std::u16string_view text, PVCssParser::Mode mode = PVCssParser::kSheet) {
  Recorder recorder;
  PVCssParser parser(text, recorder, mode, u"/s/sheet.css");
  parser.Parse();
  EXPECT_TRUE(recorder.ended);
  return recorder.lines;
}

using Lines = std::vector<std::string>;

TEST(CssParser, RuleSetItemsInOrder) {
  Recorder recorder;
  PVCssParser parser(u"a{color:red}", recorder, PVCssParser::kSheet, u"");
  parser.Parse();
  // Even a single selector comes twice, first as the group and then as its only member. The
  // trailing item closes the list although no text follows the block.
  EXPECT_EQ(recorder.lines, (Lines{"2:a|a", "3:a|a", "4:color|color", "5:red|red", "6:", "7:"}));
  EXPECT_TRUE(recorder.items[2].Text(4).empty());  // nothing between the name and the colon
  EXPECT_EQ(recorder.items[0].start, 0u);
  // Offsets count from the start of the sheet: "a{" takes two characters and "color:" six, so
  // "red" starts at 8.
  EXPECT_EQ(recorder.items[3].start, 8u);
}

TEST(CssParser, SpaceAndCommentsAreKeptInTheirSlots) {
  Recorder recorder;
  PVCssParser parser(u"/* head */\nh1,   >/**/p {\n  color : red ; }\n/* tail */", recorder, PVCssParser::kSheet,
                     u"");
  parser.Parse();
  // One group, its two selectors, a name, a value, the block end and the trailing text make seven.
  ASSERT_EQ(recorder.items.size(), 7u);
  const PVCssItem& group = recorder.items[0];
  EXPECT_EQ(group.Text(1), u"/* head */\n");
  EXPECT_EQ(group.Raw(), u"h1,   >/**/p");
  EXPECT_EQ(group.Normalized(), u"h1, > p");
  EXPECT_EQ(group.Text(4), u" ");
  EXPECT_EQ(group.Text(5), u"\n");
  EXPECT_EQ(recorder.items[2].Normalized(), u"> p");  // the second selector
  EXPECT_EQ(recorder.items[3].Text(4), u" ");         // space before the colon
  EXPECT_EQ(recorder.items[4].Text(5), u" ");         // the line tail after ';'
  EXPECT_EQ(recorder.items[5].Text(2), u"\n");  // the line end after the "}"
  EXPECT_EQ(recorder.items[6].Text(1), u"/* tail */");
}

TEST(CssParser, AtRulesAndImports) {
  // The import is reported right after the item of its at-rule and before the next rule.
  EXPECT_EQ(parse(u"@import \"base.css\";\na{b:c}"),
            (Lines{"1:@import|\"base.css\"", "import:base.css|before", "2:a|a", "3:a|a", "4:b|b", "5:c|c", "6:",
                   "7:"}));
  EXPECT_EQ(parse(u"a{b:c}@import url( 'x.css' );"),
            (Lines{"2:a|a", "3:a|a", "4:b|b", "5:c|c", "6:", "1:@import|url( 'x.css' )", "import:x.css|after", "7:"}));
  EXPECT_EQ(parse(u"@pv-node-icons{icon-leaf: url(\"l.png\")} @pv-plus-minus;"),
            (Lines{"1:@pv-node-icons|{icon-leaf: url(\"l.png\")}", "1:@pv-plus-minus|", "7:"}));
  // An at-rule ends at the end of its block: the rules after a media block are read.
  EXPECT_EQ(parse(u"@media print { p { b: c } } a{d:e}"),
            (Lines{"1:@media|print { p { b: c } }", "2:a|a", "3:a|a", "4:d|d", "5:e|e", "6:", "7:"}));
}

TEST(CssParser, DeclarationListsAndSgmlDelimiters) {
  // A declaration list has no selectors and no block, so no items of kinds 2, 3 or 6 appear, and
  // the last value needs no semicolon.
  EXPECT_EQ(parse(u"color: red; font-size:12pt", PVCssParser::kDeclarationList),
            (Lines{"4:color|color", "5:red|red", "4:font-size|font-size", "5:12pt|12pt", "7:"}));
  EXPECT_EQ(parse(u"<!-- a { b : c } -->"), (Lines{"2:a|a", "3:a|a", "4:b|b", "5:c|c", "6:", "7:"}));
}

// Malformed input: the broken construct is not valid, what follows is read.
TEST(CssParser, MalformedInputKeepsWhatFollows) {
  // A declaration without a colon still delivers an empty, invalid value. Names and values
  // therefore stay paired for a handler that relies on their taking turns.
  struct Case {
    std::u16string_view text;
    Lines expected;
  };
  const Case cases[] = {
      // A declaration without a colon ends at its ';'; the next one is kept.
      {u"a{color red; b: c}", {"2:a|a", "3:a|a", "4:color red|color red|invalid", "5:||invalid", "4:b|b", "5:c|c",
                               "6:", "7:"}},
      // ... or at the '}' of its block.
      {u"a{color}b{c:d}", {"2:a|a", "3:a|a", "4:color|color|invalid", "5:||invalid", "6:", "2:b|b", "3:b|b",
                           "4:c|c", "5:d|d", "6:", "7:"}},
      // A string broken by a line end makes its declaration invalid only.
      {u"a{content: \"abc\n; color: red}", {"2:a|a", "3:a|a", "4:content|content", "5:\"abc|\"abc|invalid",
                                            "4:color|color", "5:red|red", "6:", "7:"}},
      // Brackets are units: a ';' inside them does not end the value.
      {u"a{b: f(;); c: d}", {"2:a|a", "3:a|a", "4:b|b", "5:f(;)|f(;)", "4:c|c", "5:d|d", "6:", "7:"}},
  };
  for (const Case& c : cases) EXPECT_EQ(parse(c.text), c.expected) << pvToUtf8(c.text);
}

TEST(CssParser, AnUnclosedCommentInvalidatesOnlyLaterItems) {
  // The comment opens after "f", so that value and the two closing items are invalid, while the
  // name "e" read before it stays valid.
  EXPECT_EQ(parse(u"a{b:c} d{e:f /* open"),
            (Lines{"2:a|a", "3:a|a", "4:b|b", "5:c|c", "6:", "2:d|d", "3:d|d", "4:e|e", "5:f|f|invalid",
                   "6:|invalid", "7:|invalid"}));
  // The missing brace still yields a block end, marked invalid, so the handler sees each opened
  // block closed.
  EXPECT_EQ(parse(u"a{b:c"), (Lines{"2:a|a", "3:a|a", "4:b|b", "5:c|c|invalid", "6:|invalid", "7:|invalid"}));
}

}  // namespace
