// The create selector dialog's model: ancestors, ticks and relations, the
// selector text, the existing rules that apply and the result.
#include "styleeditor/createselector/pvcreateselectormodel.h"

#include "platform/text/pvutf.h"
#include "style/pvsheetmodel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Holds the sheet and the model of one test. The model is given a pointer to sheet_, so sheet_ is
// declared first: members are destroyed in reverse order and the sheet outlives the model.
class CreateSelectorTest : public ::testing::Test {
protected:
  // Ancestors run from the parent outwards. A further call replaces the model, which ends the
  // reference an earlier call returned.
  PVCreateSelectorModel& Open(std::u16string_view subject, std::vector<std::u16string> ancestors,
                              std::u16string_view css = u"") {
    sheet_.LoadText(css);
    model_ = std::make_unique<PVCreateSelectorModel>(&sheet_);
    model_->Init(subject, std::move(ancestors));
    return *model_;
  }
  std::string Selector() const { return pvToUtf8(model_->SelectorText()); }
  std::vector<std::string> Relations() const {
    std::vector<std::string> relations;
    for (const auto& row : model_->Rows()) relations.push_back(pvToUtf8(row.relation));
    return relations;
  }

  PVCssSheetDoc sheet_;
  std::unique_ptr<PVCreateSelectorModel> model_;
};

// Row 0 is section, the parent, and row 1 is body. Body ticked alone skips section, so it can be
// no more than "any ancestor", written as a space; with section ticked too the chain has no gap
// and both links become ">".
TEST_F(CreateSelectorTest, TheSelectorTextFollowsTheTicks) {
  PVCreateSelectorModel& model = Open(u"para", {u"section", u"body"});
  EXPECT_EQ(Selector(), "para {}");
  EXPECT_FALSE(model.HasAncestorPart());
  model.SetTicked(1, true);
  EXPECT_EQ(Selector(), "body para {}");
  EXPECT_EQ(Relations(), (std::vector<std::string>{"", "any ancestor"}));
  EXPECT_TRUE(model.HasAncestorPart());
  model.SetTicked(0, true);
  EXPECT_EQ(Selector(), "body>section>para {}");
  EXPECT_EQ(Relations(), (std::vector<std::string>{"immediate parent", "immediate parent"}));
  // Loosens the link between body and section; the one between section and para stays ">".
  model.SwitchRelation(1);
  EXPECT_EQ(Selector(), "body section>para {}");
  model.SetTicked(0, false);
  EXPECT_EQ(Selector(), "body para {}");
}

// A leading dot becomes "$", while a dot or colon inside a name gets a backslash, as CSS would
// otherwise read it as a class or pseudo-class.
TEST_F(CreateSelectorTest, PseudoTypesAndPrefixedNames) {
  Open(u".COMMENT", {u"para"});
  EXPECT_EQ(Selector(), "$COMMENT {}");
  PVCreateSelectorModel& model = Open(u"x:para", {u"a.b"});
  model.SetTicked(0, true);
  EXPECT_EQ(Selector(), "a\\.b>x\\:para {}");
}

TEST_F(CreateSelectorTest, ExistingRulesAreThoseThatApplyToTheElement) {
  // The rules offered keep the order of the sheet. "h1, para" is offered in none of the cases, and
  // "div section para" fails in the second because section encloses div there.
  const std::u16string_view css =
      u"section>para { color: red }\nbody para { color: blue }\nbody>para { color: green }\n"
      u"h1, para { color: gray }\npara { color: black }\nchapter para { color: navy }\nsection div para { }\ndiv section para { }";
  struct Case {
    const char* label;
    std::vector<std::u16string> ancestors;
    std::vector<std::string> offered;
  };
  const Case cases[] = {
      {"section is the parent", {u"section", u"body"}, {"section>para", "body para", "para"}},
      {"section is a grandparent", {u"div", u"section", u"body"}, {"body para", "para", "section div para"}},
      {"body is the parent", {u"body"}, {"body para", "body>para", "para"}},
  };
  for (const Case& c : cases) {
    PVCreateSelectorModel& model = Open(u"para", c.ancestors, css);
    std::vector<std::string> offered;
    for (const std::u16string& rule : model.ExistingRules()) offered.push_back(pvToUtf8(rule));
    EXPECT_EQ(offered, c.offered) << c.label;
  }
}

TEST_F(CreateSelectorTest, ChoosingAnExistingRuleTicksItsAncestors) {
  PVCreateSelectorModel& model = Open(u"para", {u"section", u"body"}, u"section>para { }\nbody para { }");
  // The first rule offered is chosen at once.
  EXPECT_EQ(Selector(), "section>para {}");
  EXPECT_EQ(Relations(), (std::vector<std::string>{"immediate parent", ""}));
  // The index counts the rules offered. Choosing one replaces the ticks, so section loses the one
  // it got from the first rule.
  model.ChooseExistingRule(1);
  EXPECT_EQ(Selector(), "body para {}");
  EXPECT_EQ(Relations(), (std::vector<std::string>{"", "any ancestor"}));
}

TEST_F(CreateSelectorTest, TheResultIsTheSelectorWithoutItsBraces) {
  PVCreateSelectorModel& model = Open(u"para", {u"body"});
  // The result is what stands before the brace, without trailing blanks; a text without braces
  // gives an empty result.
  for (auto [typed, result] : std::vector<std::pair<std::u16string, std::string>>{
           {u"body para {}", "body para"}, {u"p{}", "p"}, {u"para", ""}, {u"para \t{ }", "para"}}) {
    model.SetSelectorText(typed);
    EXPECT_EQ(pvToUtf8(model.Result()), result) << pvToUtf8(typed);
  }
}

// e0 is the parent and e59 the outermost ancestor, so "e0 e59 para" has them the wrong way round
// and is not offered. Sixty ancestors have 2^60 combinations of ticks, so a search that built each
// selector to look it up would not finish.
TEST_F(CreateSelectorTest, ADeepElementOffersItsRulesAtOnce) {
  std::vector<std::u16string> ancestors;
  for (int depth = 0; depth < 60; ++depth) ancestors.push_back(u"e" + pvFromUtf8(std::to_string(depth)));
  PVCreateSelectorModel& model = Open(u"para", ancestors, u"e59 e30 e0 para { }\ne0 e59 para { }\ne1>e0>para { }");
  std::vector<std::string> offered;
  for (const std::u16string& rule : model.ExistingRules()) offered.push_back(pvToUtf8(rule));
  EXPECT_EQ(offered, (std::vector<std::string>{"e59 e30 e0 para", "e1>e0>para"}));
}

}  // namespace
