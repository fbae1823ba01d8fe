/*
 * Checks find, replace and replace-all in the syntax edit control, mostly by pressing dialog
 * buttons by id, and judges them by selection, text and beep count. The search settings sit in one
 * shared CSRFindState instance that outlives a test, so the fixture resets it before and after. A
 * test loads text with a caret or selection, writes the search settings into that state and then
 * presses a button. The last tests cover the history of search texts and the placing of the
 * dialog.
 */
#include "editctrl_fixture.h"
#include "script/editctrl/srfindstate.h"
#include "script/editctrl/srsyntaxeditctrl.h"

#include <gtest/gtest.h>

namespace {

struct FindReplace : ::testing::Test {
  FindReplace() {
    ctrl.Initialize(false);
    state = CSRFindState{};
  }
  ~FindReplace() override { state = CSRFindState{}; }
  void start(std::u16string_view text, int a, int b) {
    ctrl.SetText(text);
    ctrl.SetSel(a, b);
  }
  void look(std::u16string_view find, std::u16string_view replace = u"") {
    state.findText = find;
    state.replaceText = replace;
  }
  std::pair<int, int> sel() const {
    int a = 0;
    int b = 0;
    ctrl.GetSel(a, b, true);
    return {a, b};
  }
  bool findNext() { return ctrl.OnFindButton(SRReplaceButtons::kFindNext); }
  std::u16string text() const { return std::u16string(ctrl.TextBlock().Text()); }

  FakeView view;
  BeepCounter beeper;
  CSRFindState& state = CSRFindState::Instance();
  CSRSyntaxEditCtrl ctrl{view};
};

using Range = std::pair<int, int>;

TEST_F(FindReplace, AMatchBeforeTheCaretIsFoundAfterWrappingThenNotThenAgain) {
  // The caret at 5 is past the X at 3, so the first press finds it only by wrapping. The second
  // comes round to the starting place and fails with a beep. That ends the run, so the third finds
  // the X again.
  start(u"ab X cd", 5, 5);
  look(u"X");
  EXPECT_TRUE(findNext());
  EXPECT_EQ(sel(), Range(3, 4));
  EXPECT_FALSE(findNext());
  EXPECT_EQ(beeper.beeps, 1);
  EXPECT_EQ(sel(), Range(3, 4));
  EXPECT_TRUE(findNext());
  EXPECT_EQ(sel(), Range(3, 4));
}

TEST_F(FindReplace, MatchesOverlapAndEachIsFoundOnce) {
  // The search goes on one character after the start of the last match, not at its end, so 1 to 3
  // follows 0 to 2.
  start(u"aaa", 0, 0);
  look(u"aa");
  EXPECT_TRUE(findNext());
  EXPECT_EQ(sel(), Range(0, 2));
  EXPECT_TRUE(findNext());
  EXPECT_EQ(sel(), Range(1, 3));
  EXPECT_FALSE(findNext());
}

TEST_F(FindReplace, AMatchAcrossTheStartingPlaceIsFoundOnTheWrap) {
  // The caret at 4 stands inside the match at 3 to 6, so the wrapped part of the search must read
  // on past the starting place.
  start(u"xx abc", 4, 4);
  look(u"abc");
  EXPECT_TRUE(findNext());
  EXPECT_EQ(sel(), Range(3, 6));
  EXPECT_FALSE(findNext());
}

TEST_F(FindReplace, TheFindNextCommandStartsANewRunWithoutBeeping) {
  start(u"one X two", 0, 0);
  look(u"X");
  EXPECT_TRUE(ctrl.IsCommandEnabled(CSRSyntaxEditCtrl::kFindNextCommand));
  // With a single match the button would fail on its second press; the command comes back to 4 to
  // 5 instead.
  for (int i = 0; i < 3; ++i) {
    ctrl.OnCommand(CSRSyntaxEditCtrl::kFindNextCommand);
    EXPECT_EQ(sel(), Range(4, 5));
  }
  EXPECT_EQ(beeper.beeps, 0);
}

TEST_F(FindReplace, MatchCaseAndWholeWordLimitTheMatches) {
  start(u"Dim dimmer dim", 0, 0);
  look(u"dim");
  state.matchCase = 1;
  EXPECT_TRUE(findNext());
  EXPECT_EQ(sel(), Range(4, 7));
  state.wholeWord = 1;
  EXPECT_TRUE(findNext());
  EXPECT_EQ(sel(), Range(11, 14));
}

TEST_F(FindReplace, ReplaceAllInsideASelectionStopsAtItsEnd) {
  const std::u16string_view before = u"ab ab ab ab";
  // The selection covers three of the four words. Each replacement adds one character, so its end
  // moves from 8 to 11, and one undo takes back all three.
  start(before, 0, 8);
  look(u"ab", u"xyz");
  state.scope = 1;
  EXPECT_TRUE(ctrl.OnFindButton(SRReplaceButtons::kReplaceAll));
  EXPECT_EQ(text(), u"xyz xyz xyz ab");
  EXPECT_EQ(sel(), Range(0, 11));
  ctrl.Undo();
  EXPECT_EQ(text(), before);
}

TEST_F(FindReplace, ReplaceAllOverTheWholeTextAndWithNothingToReplace) {
  start(u"a-a-a", 2, 2);
  look(u"a", u"aa");
  EXPECT_TRUE(ctrl.OnFindButton(SRReplaceButtons::kReplaceAll));
  EXPECT_EQ(text(), u"aa-aa-aa");
  EXPECT_EQ(sel(), Range(2, 2));
  // A replace-all that finds nothing beeps and adds no undo step, so the Undo below reverts the
  // earlier one.
  look(u"q", u"z");
  EXPECT_FALSE(ctrl.OnFindButton(SRReplaceButtons::kReplaceAll));
  EXPECT_EQ(beeper.beeps, 1);
  // Fifty replacements are one step, past the undo list's limit.
  ctrl.Undo();
  EXPECT_EQ(text(), u"a-a-a");
  std::u16string many;
  for (int i = 0; i < 50; ++i) many += u"a ";
  start(many, 0, 0);
  look(u"a", u"b");
  EXPECT_TRUE(ctrl.OnFindButton(SRReplaceButtons::kReplaceAll));
  EXPECT_EQ(text().find(u'a'), std::u16string::npos);
  ctrl.Undo();
  EXPECT_EQ(text(), many);
}

TEST_F(FindReplace, ReplaceTakesASelectionOfAnotherCaseOnlyWithoutMatchCase) {
  start(u"AB ab", 0, 2);
  look(u"ab", u"cd");
  // With case matched, the selected "AB" is no match, so Replace changes nothing and only moves on
  // to 3 to 5.
  state.matchCase = 1;
  EXPECT_TRUE(ctrl.OnFindButton(SRReplaceButtons::kReplace));
  EXPECT_EQ(text(), u"AB ab");
  EXPECT_EQ(sel(), Range(3, 5));
  state.matchCase = 0;
  ctrl.SetSel(0, 2);
  EXPECT_TRUE(ctrl.OnFindButton(SRReplaceButtons::kReplace));
  EXPECT_EQ(text(), u"cd ab");
  EXPECT_EQ(sel(), Range(3, 5));
}

TEST_F(FindReplace, InSelectionScopeOnlyReplaceAllIsEnabled) {
  const SRReplaceButtons selection = SRReplaceButtons::For(1, SRReplaceButtons::kFindNext);
  EXPECT_FALSE(selection.findNext);
  EXPECT_FALSE(selection.replace);
  EXPECT_TRUE(selection.replaceAll);
  EXPECT_EQ(selection.defaultId, SRReplaceButtons::kReplaceAll);
  const SRReplaceButtons whole = SRReplaceButtons::For(0, SRReplaceButtons::kReplace);
  EXPECT_TRUE(whole.findNext && whole.replace && whole.replaceAll);
  EXPECT_EQ(whole.defaultId, SRReplaceButtons::kReplace);
  // Replace all is not kept as the default for the whole text; find next takes its place.
  EXPECT_EQ(SRReplaceButtons::For(0, SRReplaceButtons::kReplaceAll).defaultId, SRReplaceButtons::kFindNext);
}

TEST_F(FindReplace, CommandsNeedTextAndFindNextAFindText) {
  start(u"", 0, 0);
  EXPECT_FALSE(ctrl.IsCommandEnabled(CSRSyntaxEditCtrl::kFindCommand));
  EXPECT_FALSE(ctrl.IsCommandEnabled(CSRSyntaxEditCtrl::kReplaceCommand));
  start(u"x", 0, 0);
  EXPECT_TRUE(ctrl.IsCommandEnabled(CSRSyntaxEditCtrl::kFindCommand));
  EXPECT_FALSE(ctrl.IsCommandEnabled(CSRSyntaxEditCtrl::kFindNextCommand));
}

TEST(FindHistory, TheNewestTextGoesFirstOnce) {
  std::vector<std::u16string> history{u"b", u"a"};
  SRRememberText(history, u"a", false);
  EXPECT_EQ(history, (std::vector<std::u16string>{u"a", u"b"}));
  SRRememberText(history, u"", false);
  EXPECT_EQ(history.size(), 2u);
  SRRememberText(history, u"", true);
  EXPECT_EQ(history.front(), u"");
}

}  // namespace

namespace {

TEST(FindDialogPlace, TheDialogLeavesTheMatchVisible) {
  const SRDialogRect dialog{100, 300, 200, 150};
  EXPECT_EQ(SRTopOutOfTheWay(dialog, 50, 350, 1000), std::nullopt);
  // The place at 150, 350 is covered by the dialog. A top of 180 with a height of 150 ends at 330,
  // which is 20 above the match.
  EXPECT_EQ(SRTopOutOfTheWay(dialog, 150, 350, 1000), 180);
  const SRDialogRect high{100, 0, 200, 150};
  // There is no room above 100 for a height of 150, so the dialog goes below, to 140. It would
  // then end at 290, too far for the limit of 200 in the last call.
  EXPECT_EQ(SRTopOutOfTheWay(high, 150, 100, 1000), 140);
  EXPECT_EQ(SRTopOutOfTheWay(high, 150, 100, 200), std::nullopt);
}

}  // namespace
