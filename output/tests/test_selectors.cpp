// The selector grammar of the output sheets: steps, conditions, pseudo
// elements, pattern texts and the covering of one selector by another.
#include "output/rules/pvruleselector.h"
#include "output/rules/pvrulesetbuilder.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

namespace {

// Parses a selector the test expects to be sound. A refusal is reported with its text and an empty
// selector returned, so the caller's checks go on without reading an empty optional.
RuleSelector parsed(const char* text) {
  std::optional<RuleSelector> selector = parseSelector(pvFromUtf8(text));
  EXPECT_TRUE(selector) << text;
  return selector ? *selector : RuleSelector{};
}

TEST(Selectors, PatternTextsAndPseudoKinds) {
  struct Case {
    const char* selector;
    // A descendant step is joined with // and a child step with /. Spare blanks go, and values get
    // double quotes unless they hold one themselves.
    const char* pattern;
    PseudoKind pseudo;
    // One for each step, a star included, and ten for each condition; pseudo kinds add nothing. A
    // > B[x="1"] gives 1 + 1 + 10 = 12.
    int specificity;
  } cases[] = {
      {"A B", "A//B", PseudoKind::kNone, 2},
      {"A>B", "A/B", PseudoKind::kNone, 2},
      {"A > B[x=\"1\"]", "A/B[x=\"1\"]", PseudoKind::kNone, 12},
      {"A B[x]", "A//B[x]", PseudoKind::kNone, 12},
      {"LI:before", "LI:before", PseudoKind::kBefore, 1},
      {"LI:after  ", "LI:after", PseudoKind::kAfter, 1},
      {"LI:first-child", "LI:first-child", PseudoKind::kNone, 1},
      {"A:hover", "A:hover", PseudoKind::kNone, 1},
      {"P.note #x *", "P.note//#x//*", PseudoKind::kNone, 3},
      {"  A  ", "A", PseudoKind::kNone, 1},
      {"A[ x = 'v' ]", "A[x=\"v\"]", PseudoKind::kNone, 11},
      {"A[title='say \"hi\"']", "A[title='say \"hi\"']", PseudoKind::kNone, 11},
  };
  for (const Case& c : cases) {
    const RuleSelector selector = parsed(c.selector);
    EXPECT_EQ(pvToUtf8(patternText(selector)), c.pattern) << c.selector;
    EXPECT_EQ(selector.pseudo, c.pseudo) << c.selector;
    EXPECT_EQ(selector.specificity, c.specificity) << c.selector;
  }
}

TEST(Selectors, RefusedForms) {
  for (const char* text : {"A[x=1]", "A[x|=\"1\"]", "A[x~=\"1\"]", "A[x=\"1]", "A[]", "A[x", "A~B", "A[x]B"})
    EXPECT_FALSE(parseSelector(pvFromUtf8(text))) << text;
  // Blanks alone give a selector without steps, not a refusal.
  EXPECT_TRUE(parseSelector(u"   ")->steps.empty());
  // A comma is part of a name: a group must be split before it is parsed.
  EXPECT_EQ(patternText(parsed("para, simpara")), u"para,//simpara");
}

TEST(Selectors, Covering) {
  struct Case {
    const char* a;
    const char* b;
    // 0 for the same selector, 1 when b covers a, 2 when a covers b, 3 when neither does. A covers
    // B A, hence 2; A > B doesn't cover A X B, where B is no child of A.
    int compared;
  } cases[] = {
      {"A", "A", 0},
      {"A", "B A", 2},
      {"B A", "A", 1},
      {"A", "A[x=\"1\"]", 2},
      {"A[x=\"1\"]", "A[y]", 3},
      {"B", "A > B", 2},
      {"A B", "A > B", 2},
      {"A > B", "A X B", 3},
      {"A > B", "A > B", 0},
      {"A B", "A B", 0},
      {"A B", "A > B", 2},
      {"C A B", "C X A > B", 2},
      {"A", "B", 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(compareSelectors(parsed(c.a), parsed(c.b)), c.compared) << c.a << " / " << c.b;
}

TEST(Selectors, GroupsSplitOutsideBracketsAndQuotes) {
  EXPECT_EQ(splitSelectorGroup(u"para, simpara ,formalpara"),
            (std::vector<std::u16string>{u"para", u"simpara", u"formalpara"}));
  // Commas inside brackets or quotes split nothing, and the empty entries at the end are dropped.
  EXPECT_EQ(splitSelectorGroup(u"A[t=\"a,b\"], B[u='c,d'],,"),
            (std::vector<std::u16string>{u"A[t=\"a,b\"]", u"B[u='c,d']"}));
}

}  // namespace
