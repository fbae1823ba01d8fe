/*
 * Checks what a style combo shows for an editor and a view mode, and when a choice in it counts as
 * a change. The names come from the event arguments' list if there is one, then from
 * gStyleListCache, and otherwise from the editor, whose answer fills the cache. That cache is
 * global, so the fixture empties it before and after each test.
 */
#include "shell/bars/pvstylecombo.h"

#include "base/tests/temp_folder.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "shell/app/pvappdocuments.h"
#include "shell/scripting/pvnamelist.h"
#include "shell/views/pvviewmodes.h"
#include "../../engine/tests/editor_test_support.h"

#include <gtest/gtest.h>

namespace {

TEST(StyleCombo, IsEmptyAndDisabledWithoutAnEditor) {
  for (int view : {0, 1, 2, 3, 4, 6}) EXPECT_EQ(pvStyleComboState(nullptr, view), PVStyleComboState()) << view;
  PVAppDocuments none;
  EXPECT_FALSE(pvActiveStyleComboState(none).enabled);
}

// The name shown at opening is the reference for Accept. An accepted name takes its place, so
// Heading 1 counts once and a repeat does not; the empty name and the no-style entry are refused
// as well.
TEST(StyleCombo, AChoiceAppliesOnlyANameOtherThanTheOneShownWhenOpened) {
  PVStyleComboChoice choice;
  choice.OnDropDown(u"Paragraph");
  EXPECT_FALSE(choice.Accept(u"Paragraph"));  // opened and closed without a change
  EXPECT_FALSE(choice.Accept(u""));
  EXPECT_FALSE(choice.Accept(std::u16string(kNoStyleEntry)));
  EXPECT_TRUE(choice.Accept(u"Heading 1"));
  EXPECT_FALSE(choice.Accept(u"Heading 1"));  // applied once
  choice.OnDropDown(u"Heading 1");
  EXPECT_TRUE(choice.Accept(u"Paragraph"));
}

// The rules stand inside the page, so the tests need no catalog or separate DTD file.
constexpr const char* kPage = R"(<?xml version="1.0"?>
<!DOCTYPE doc [
<!ELEMENT doc (p|h)*>
<!ELEMENT p (#PCDATA)>
<!ELEMENT h (#PCDATA)>
]>
<doc><p>plain</p></doc>
)";

class StyleComboTest : public ::testing::Test {
protected:
  void SetUp() override {
    folder_.Write("page.xml", kPage);
    edtest::open(editor_, folder_.Native("page.xml"));
    PVNode* text = edtest::find(*editor_.GetDocument(), u"p");
    ASSERT_NE(text, nullptr);
    // Puts an empty selection in the p element, so the editor has a place for which to offer
    // styles.
    editor_.SetSelection(PVCaretPos(PVSpan(text, 0, 0), &editor_, false));
    gStyleListCache.reset();
  }
  void TearDown() override { gStyleListCache.reset(); }
  TempFolder folder_;
  PVDocEditor editor_;
};

TEST_F(StyleComboTest, WorksInTheTagsOnNormalAndStructureViewsOnly) {
  for (int view : {kViewTagsOn, kViewNormal, kViewStructure}) EXPECT_TRUE(pvStyleComboState(&editor_, view).enabled);
  for (int view : {kViewNone, kViewPlainText, kViewBrowse})
    EXPECT_EQ(pvStyleComboState(&editor_, view), PVStyleComboState()) << view;
}

TEST_F(StyleComboTest, TheEventArgumentsListIsShownWhenItExistsEachNameOnce) {
  PVNameList offered;
  for (const char16_t* name : {u"p", u"Note", u"p", u"h"}) offered.Insert(-1, name, false);
  offered.SetText(u"Note");
  // The offered list holds p twice; the second is dropped and the order of first appearance stays.
  // Note is no element of the page's rules, which shows that the names come from this list and not
  // from the editor.
  const PVStyleComboState state = pvStyleComboState(&editor_, kViewNormal, &offered);
  EXPECT_EQ(state.names, (std::vector<std::u16string>{u"p", u"Note", u"h"}));
  EXPECT_EQ(state.current, u"Note");
}

TEST_F(StyleComboTest, TheCombosOfOneRefreshShareOneAnswerOfTheEditor) {
  const PVStyleComboState first = pvStyleComboState(&editor_, kViewNormal);
  ASSERT_TRUE(gStyleListCache.has_value());
  EXPECT_EQ(gStyleListCache->names, first.names);

  // What the cache holds is what the next combo of the refresh shows.
  gStyleListCache->names = {u"h", u"h"};
  gStyleListCache->current = u"h";
  const PVStyleComboState second = pvStyleComboState(&editor_, kViewStructure);
  EXPECT_EQ(second.names, std::vector<std::u16string>{u"h"});
  EXPECT_EQ(second.current, u"h");

  // The event arguments' list goes before the cache; after the refresh the editor is asked again.
  PVNameList offered;
  offered.Insert(-1, u"Note", false);
  EXPECT_EQ(pvStyleComboState(&editor_, kViewNormal, &offered).names, std::vector<std::u16string>{u"Note"});
  gStyleListCache.reset();
  EXPECT_EQ(pvStyleComboState(&editor_, kViewNormal), first);
}

}  // namespace
