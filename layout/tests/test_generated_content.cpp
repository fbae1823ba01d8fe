// Generated content, counters and list numbers: the texts of list numbers,
// the counter store's scopes, and the ::before and ::after boxes the
// builder makes from a small sheet.
#include "layout/boxes/pvcharreflabel.h"
#include "layout/boxes/pvcounterstore.h"
#include "layout/boxes/pvlistnumber.h"
#include "layout/tests/boxtestsupport.h"
#include "model/nodes/pvcharrefnode.h"

namespace {

TEST(ListMarkerText, FormsOfEachListStyle) {
  // Types 4 and 5 are upper and lower roman, 6 and 7 upper and lower letters; 0, 3 and 8 come out
  // in decimal, sign included. Letters count in base 26 without a zero digit: 52 is 1*26 + 26,
  // "az", and 703 is 676 + 26 + 1, "aaa".
  const struct {
    PVInt32 value, type;
    std::u16string text;
  } cases[] = {
      {14, 5, u"xiv"},     {1999, 4, u"MCMXCIX"}, {900, 4, u"CM"},      {3888, 4, u"MMMDCCCLXXXVIII"},
      {3999, 4, u"MMMCMXCIX"}, {0, 4, u""},       {-2, 5, u""},         {28, 6, u"AB"},
      {1, 7, u"a"},        {26, 7, u"z"},         {27, 7, u"aa"},       {52, 7, u"az"},
      {53, 7, u"ba"},      {702, 7, u"zz"},       {703, 7, u"aaa"},     {0, 6, u""},
      {-3, 3, u"-3"},      {7, 0, u"7"},          {7, 8, u"7"},         {12, 3, u"12"},
  };
  for (const auto& c : cases) EXPECT_EQ(pvFormatListNumber(c.value, c.type), c.text) << c.value << "/" << c.type;
}

// Values from style sheets may be any number: roman numerals end at 3999,
// larger ones (whose numerals would run past 15 letters from 8000 up) are
// written in decimal.
TEST(ListMarkerText, RomanAbove3999IsDecimal) {
  EXPECT_EQ(pvFormatListNumber(4000, 4), u"4000");
  EXPECT_EQ(pvFormatListNumber(5000, 5), u"5000");
  EXPECT_EQ(pvFormatListNumber(8888, 4), u"8888");
  EXPECT_EQ(pvFormatListNumber(2147483647, 4), u"2147483647");
  // Letters have no cut-off like the roman one: the largest 32-bit value still fits in seven.
  EXPECT_EQ(pvFormatListNumber(2147483647, 6), u"FXSHRXW");
}

TEST(CharRefLabel, NameOrPaddedCodePoint) {
  // Code points are written in upper-case hex, padded to at least four digits: 160 is A0 and
  // becomes 00A0, while five and six digits stay as they are.
  PVCharRefNode nbsp(160), astral(0x1F600), big(0x10FFFF);
  EXPECT_EQ(pvCharRefLabel(&nbsp), u"#x00A0");
  EXPECT_EQ(pvCharRefLabel(&astral), u"#x1F600");
  EXPECT_EQ(pvCharRefLabel(&big), u"#x10FFFF");
  PVCharRefNode named;
  // A name replaces the hex form altogether, and the "x" goes with it.
  named.SetName(u"amp");
  EXPECT_EQ(pvCharRefLabel(&named), u"#amp");
}

TEST(CounterStore, ScopesBelongToTheParentBox) {
  // first and second are siblings inside list, so a scope opened by either belongs to list, not to
  // the box that reset it.
  PVElementBox root(kBoxRoot, nullptr, nullptr);
  auto* list = root.GetChildList()->Append(std::make_unique<PVElementBox>(kBoxBlock, nullptr, nullptr));
  auto* first = list->GetChildList()->Append(std::make_unique<PVElementBox>(kBoxBlock, nullptr, nullptr));
  auto* second = list->GetChildList()->Append(std::make_unique<PVElementBox>(kBoxBlock, nullptr, nullptr));
  PVCounterStore store;
  PVInt32 value = -1;

  // An increment of a counter never reset starts it at 0 for the whole document.
  store.Increment(u"n", 1, *first);
  EXPECT_TRUE(store.Value(u"n", &value));
  EXPECT_EQ(value, 1);
  EXPECT_EQ(store.Values(u"n"), std::vector<PVInt32>{1});

  // Two siblings resetting one counter share a scope: the second replaces it.
  store.Reset(u"s", 5, *first);
  store.Reset(u"s", 9, *second);
  EXPECT_EQ(store.ScopeCount(u"s"), 1u);
  EXPECT_EQ(store.Values(u"s"), std::vector<PVInt32>{9});
  // Closing second ends only scopes held for its own children. The scope of s belongs to list and
  // lasts until list is closed.
  store.CloseBox(*second);
  EXPECT_EQ(store.ScopeCount(u"s"), 1u);
  store.CloseBox(*list);
  EXPECT_EQ(store.ScopeCount(u"s"), 0u);
  // value still holds the 1 read earlier, so the 0 below shows that a failed lookup writes to its
  // result as well.
  EXPECT_FALSE(store.Value(u"s", &value));
  EXPECT_EQ(value, 0);
  EXPECT_TRUE(store.Values(u"unknown").empty());
  // The root's scope outlives every box inside it.
  EXPECT_EQ(store.ScopeCount(u"n"), 1u);
}

// Lists nest three deep, giving counters of one to three levels, and a second outer item follows
// the nested ones to show that counting resumes at the outer level.
constexpr const char* kListDoc = R"(<?xml version="1.0"?>
<!DOCTYPE doc [
<!ELEMENT doc (list|p)*>
<!ELEMENT list (item)*>
<!ELEMENT item (#PCDATA|list)*>
<!ATTLIST item title CDATA #IMPLIED>
<!ELEMENT p (#PCDATA)>
]>
<doc><list><item title="T">a<list><item>b<list><item title="">c</item></list></item></list></item><item>d</item></list><p>e</p></doc>)";

// Every list opens a new scope of the same counter and every item increments the innermost one,
// before its own content is made, so numbering starts at 1. counters() joins all open scopes with
// dots; counter() shows the innermost alone.
constexpr const char* kListSheet = R"(
doc { display: block }
list { display: block; counter-reset: item }
item { display: list-item; counter-increment: item }
item:before { content: counters(item, ".") " " attr(title) }
item:after { content: "[" counter(item, lower-roman) "]" }
p { display: block }
p:before { content: "" }
)";

TEST(GeneratedContent, CountersAttributesAndStrings) {
  LaidOutSample sample(kListDoc, kListSheet);
  // The root works on the sample's document and display without owning them, so it is declared
  // after the sample and destroyed before it.
  PVDocumentLayoutRoot root(sample.document.get(), *sample.display);
  root.EnsureLaidOut();
  ASSERT_NE(root.GetRootBox(), nullptr);
  // The innermost item reads "1.1.1" before its text but "i" after it. The after box of the outer
  // item comes behind its nested list, whose scope has ended by then, so it shows the outer count
  // again. Item d takes that count to 2, hence "2" and "ii", and having no title it gets no third
  // text piece.
  EXPECT_EQ(pvDumpBoxTree(*root.GetRootBox()), R"(0 root #document
  10 block doc
    10 block list
      11 list-item item marker 8
        13 generated item before
          1 text counters item = [1] "1"
          1 text " "
          1 text "T"
        1 text item 0+1 "a"
        10 block list
          11 list-item item marker 8
            13 generated item before
              1 text counters item = [1,1] "1.1"
              1 text " "
            1 text item 0+1 "b"
            10 block list
              11 list-item item marker 8
                13 generated item before
                  1 text counters item = [1,1,1] "1.1.1"
                  1 text " "
                1 text item 0+1 "c"
                13 generated item after
                  1 text "["
                  1 text counter item = 1 "i"
                  1 text "]"
            13 generated item after
              1 text "["
              1 text counter item = 1 "i"
              1 text "]"
        13 generated item after
          1 text "["
          1 text counter item = 1 "i"
          1 text "]"
      11 list-item item marker 8
        13 generated item before
          1 text counters item = [2] "2"
          1 text " "
        1 text item 0+1 "d"
        13 generated item after
          1 text "["
          1 text counter item = 2 "ii"
          1 text "]"
    10 block p
      1 text p 0+1 "e"
)");
  // After a complete build only the scopes of the root box remain.
  EXPECT_EQ(root.GetCounterStore().ScopeCount(u"item"), 0u);
  // A recount over a tree built with the same store changes nothing.
  EXPECT_TRUE(pvRecountCounters(*root.GetRootBox()).empty());
}

// This sheet has no generated content of its own, so a generated box can come only from the
// display's prefix. The prefix is set before the first layout because the boxes are built then.
TEST(GeneratedContent, PrefixTextStandsInForEmptyBefore) {
  LaidOutSample sample(kListDoc, "doc, list, p { display: block } item { display: list-item }");
  sample.display->prefixed = true;
  sample.display->prefix = u"1.";
  PVDocumentLayoutRoot root(sample.document.get(), *sample.display);
  root.EnsureLaidOut();
  const std::string dump = pvDumpBoxTree(*root.GetRootBox());
  // The indentation is part of the match: it puts the generated box one level inside the list
  // item.
  EXPECT_NE(dump.find("      11 list-item item marker 8\n        13 generated item before\n          1 text \"1.\"\n"),
            std::string::npos)
      << dump;

  // The prefix text stays set, so the flag alone decides. The tree already built keeps its prefix
  // boxes until Rebuild, and the root box is fetched again afterwards instead of being kept across
  // it.
  sample.display->prefixed = false;
  root.Rebuild();
  EXPECT_EQ(pvDumpBoxTree(*root.GetRootBox()).find("generated"), std::string::npos);
}

}  // namespace
