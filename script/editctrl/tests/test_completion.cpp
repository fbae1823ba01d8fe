/*
 * Checks the completion list and the parameter tip of a script edit control without a real window.
 * A fixed screen supplies positions and text widths, so the expected rectangles can be worked out
 * by hand. Characters typed one by one open, narrow, commit or close the list, and commands open
 * the list or the tip directly. The last test sorts and searches a list on its own.
 */
#include "editctrl_fixture.h"
#include "script/editctrl/srscripteditctrl.h"
#include "script/slvbscriptformater.h"

#include "platform/win/pvvirtualkeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Screen figures: the control's client origin at (100, 100) on a 768-pixel
// screen; names 7 pixels a character, rows 16 high, tips 6 a character.
struct FixedScreen : ISRCompletionScreen {
  // Only the y offset can be changed; x is always moved by 100. Raising `origin` brings the edited
  // line closer to the bottom of the screen.
  SRPoint ClientToScreen(SRPoint p) const override { return {p.x + 100, p.y + origin}; }
  int ScreenHeight() const override { return height; }
  SRRect OwnerScreenRect() const override { return {100, origin, 500, origin + 300}; }
  int ItemTextWidth(std::u16string_view name) const override { return 7 * static_cast<int>(name.size()); }
  int ItemHeight() const override { return 16; }
  int ScrollBarWidth() const override { return 15; }
  SRPoint TipTextSize(std::u16string_view text, int) const override { return {6 * static_cast<int>(text.size()), 14}; }
  void CompletionChanged() override { ++listChanges; }
  void TipChanged() override { ++tipChanges; }

  int origin = 100;
  int height = 768;
  int listChanges = 0;
  int tipChanges = 0;
};

// A control that lists a given number of items for every kind.
struct CountedCtrl : CSRScriptEditCtrl {
  using CSRScriptEditCtrl::CSRScriptEditCtrl;
  // Ignores the expression, so a list opens for whatever is asked, even without a formatter. Names
  // run ItemA, ItemB and so on, which gives letters for up to 26 items.
  void GetMembers(const SLMemberExpression&, std::vector<SLMEMBERITEM>& items, int) override {
    for (int i = 0; i < count; ++i) items.push_back({u"Item" + std::u16string(1, char16_t(u'A' + i)), 2});
  }
  int count = 0;
};

struct Completion : ::testing::Test {
  Completion() {
    ctrl.Initialize(false);
    ctrl.SetFormatter(&vbscript);
    ctrl.SetCompletionScreen(&screen);
  }
  // Sends each character through OnChar, because the list reacts to single characters and would
  // miss text set at once.
  void type(std::u16string_view text) {
    for (char16_t ch : text) ctrl.OnChar(ch);
  }
  std::u16string text() const { return std::u16string(ctrl.TextBlock().Text()); }
  const CSRCompletionList& list() const { return ctrl.CompletionList(); }
  // Without a selection it gives "(none)", so that a failed comparison prints a name and reads no
  // null pointer.
  std::u16string selected() const { return list().Selected() ? list().Selected()->name : u"(none)"; }

  FakeView view;
  BeepCounter beeper;
  FixedScreen screen;
  CSLVBScriptFormater vbscript;
  CSRScriptEditCtrl ctrl{view};
};

TEST_F(Completion, ElevenItemsScrollInTenRowsTenDoNot) {
  CountedCtrl counted{view};
  counted.Initialize(false);
  counted.SetCompletionScreen(&screen);
  for (const int count : {10, 11}) {
    // Closes the list of the round before, so that the command fills a new one with the new count.
    counted.HideCompletion();
    counted.count = count;
    counted.OnCommand(CSRScriptEditCtrl::kListWordsCommand);
    ASSERT_TRUE(counted.CompletionList().Shown()) << count;
    const SRRect rect = counted.CompletionList().ScreenRect();
    EXPECT_EQ(counted.CompletionList().Rows(), 10);
    EXPECT_EQ(counted.CompletionList().HasScrollBar(), count == 11);
    // Ten rows of 16 and 2 more pixels make 162, for eleven items as well: the extra item is
    // reached by scrolling.
    EXPECT_EQ(rect.bottom - rect.top, 10 * 16 + 2);
    // "ItemA" has five characters of 7 pixels. With 32 added the width is 67, and 82 when the
    // scroll bar takes its 15.
    EXPECT_EQ(rect.right - rect.left, 5 * 7 + 32 + (count == 11 ? 15 : 0));
    // Below the line, the tip's anchor above it.
    const int h = counted.GetLineHeight();
    // The edited line starts at 100 on the screen. The list begins one pixel below its lower edge
    // and the tip ends one pixel above its top, at 99, so neither hides the line.
    EXPECT_EQ(rect.top, 100 + h + 1);
    EXPECT_EQ(counted.Tip().anchor, (SRPoint{100, 99}));
    EXPECT_TRUE(counted.Tip().above);
  }
  counted.count = 0;
  counted.HideCompletion();
  // With no items the call returns false and opens nothing.
  EXPECT_FALSE(counted.ShowCompletionList(0, nullptr));
}

TEST_F(Completion, ADotOpensTheMemberListAfterItself) {
  CountedCtrl counted{view};
  counted.Initialize(false);
  counted.SetFormatter(&vbscript);
  counted.SetCompletionScreen(&screen);
  counted.count = 3;
  for (char16_t ch : std::u16string_view(u"obj.")) counted.OnChar(ch);
  EXPECT_EQ(std::u16string(counted.TextBlock().Text()), u"obj.");
  ASSERT_TRUE(counted.CompletionList().Shown());
  // The word to complete starts after the dot, at 4, so a commit replaces the member name and
  // leaves "obj." alone.
  EXPECT_EQ(counted.CompletionStart(), 4);
  // Typing the member's first letters selects the item; "(" commits it.
  for (char16_t ch : std::u16string_view(u"itemb(")) counted.OnChar(ch);
  // The typed "itemb" is replaced by the item's own spelling, and then the parenthesis is added.
  EXPECT_EQ(std::u16string(counted.TextBlock().Text()), u"obj.ItemB(");
  // Where nothing can be parsed the list opens at the caret and takes the dot.
  counted.SetText(u"");
  counted.OnChar(u'.');
  EXPECT_TRUE(counted.CompletionList().Shown());
  EXPECT_EQ(std::u16string(counted.TextBlock().Text()), u"");
  // The formatter has no members of objects: the dot is only typed.
  type(u"obj.");
  // This is the fixture's own control, which asks the formatter, and not the counting one above.
  EXPECT_FALSE(list().Shown());
  EXPECT_EQ(text(), u"obj.");
}

TEST_F(Completion, NearTheScreensBottomTheListOpensAboveAndTheTipBelow) {
  // Below a line at 600 there are at most 168 pixels, less the line's own height. The list needs
  // 162 and does not fit, so list and tip change sides.
  screen.origin = 600;
  type(u"Mi");
  ctrl.OnCommand(CSRScriptEditCtrl::kListWordsCommand);
  ASSERT_TRUE(list().Shown());
  const SRRect rect = list().ScreenRect();
  const int h = ctrl.GetLineHeight();
  // The list ends one pixel above the line, at 599, and so starts at 437.
  EXPECT_EQ(rect.bottom, 600 - 1);
  EXPECT_EQ(rect.top, 600 - 1 - (10 * 16 + 2));
  EXPECT_EQ(ctrl.Tip().anchor, (SRPoint{100, 600 + h + 1}));
  EXPECT_FALSE(ctrl.Tip().above);
  // The command opens without a selection; typing picks the item, whose
  // declaration shows in the tip below the line.
  EXPECT_EQ(list().Selection(), -1);
  // Completes "Mi" to "Mid"; it takes a typed letter to select an item.
  type(u"d");
  EXPECT_EQ(selected(), u"Mid");
  ASSERT_TRUE(ctrl.Tip().shown);
  EXPECT_EQ(ctrl.Tip().text, u"Function Mid(String, Start As Long, [Length])");
  EXPECT_EQ(ctrl.Tip().rect.top, 600 + h + 1);
}

TEST_F(Completion, OpeningParenthesisCommitsAndShowsTheCallsTip) {
  type(u"x = mi");
  ctrl.OnCommand(CSRScriptEditCtrl::kListWordsCommand);
  type(u"d");
  ASSERT_EQ(selected(), u"Mid");
  // "x = " is four units long, so the word starts at 4 although the list was opened later, with
  // the caret at 6.
  EXPECT_EQ(ctrl.CompletionStart(), 4);
  type(u"(");
  // The commit also corrects the case: "mid" was typed and "Mid" is in the text.
  EXPECT_EQ(text(), u"x = Mid(");
  EXPECT_FALSE(list().Shown());
  ASSERT_TRUE(ctrl.Tip().shown);
  EXPECT_EQ(ctrl.Tip().text, u"Function Mid(String, Start As Long, [Length])");
  // The tip goes with the next selection change.
  type(u"a");
  // The typed "a" moves the caret, and that is enough to close the tip.
  EXPECT_FALSE(ctrl.Tip().shown);
}

TEST_F(Completion, EnterCommitsWithoutALineBreak) {
  type(u"If Le");
  ctrl.OnCommand(CSRScriptEditCtrl::kListWordsCommand);
  type(u"n");
  ASSERT_TRUE(list().Shown());
  // Several names may begin with "Len", so the test reads the selected one instead of fixing it.
  const std::u16string name = selected();
  ASSERT_TRUE(name.starts_with(u"Le")) << std::string(name.begin(), name.end());
  type(u"\r");
  // Enter is used up by the commit. Were it also typed, the text would end in a line break.
  EXPECT_EQ(text(), u"If " + name);
  EXPECT_EQ(ctrl.TextBlock().Active(), static_cast<int>(text().size()));
  EXPECT_FALSE(list().Shown());
  // -1 means that no word is being completed; a start left over would make later typing act on an
  // old word.
  EXPECT_EQ(ctrl.CompletionStart(), -1);
}

TEST_F(Completion, ALetterMatchingNothingKeepsTheListWithoutSelectionAndABlankCommitsNothing) {
  type(u"Mi");
  ctrl.OnCommand(CSRScriptEditCtrl::kListWordsCommand);
  type(u"d");
  EXPECT_EQ(selected(), u"Mid");
  EXPECT_EQ(ctrl.Tip().text, u"Function Mid(String, Start As Long, [Length])");
  type(u"q");
  EXPECT_TRUE(list().Shown());
  // "Midq" begins no item. The selection goes but the list stays, so correcting the word can find
  // an item again.
  EXPECT_EQ(list().Selection(), -1);
  type(u" ");
  // With nothing selected the blank is only typed and the word stays as it was.
  EXPECT_EQ(text(), u"Midq ");
  EXPECT_FALSE(list().Shown());
  // Backspace over the word picks the matching item again.
  type(u"Mi");
  ctrl.OnCommand(CSRScriptEditCtrl::kListWordsCommand);
  type(u"q");
  // Turns "Miq" back into "Mi", which again matches the beginning of "Mid".
  ctrl.OnKeyDown(pvvk::kBack, false, false);
  EXPECT_EQ(selected(), u"Mid");
  // Down moves the selection in the list, not the caret.
  const int caret = ctrl.TextBlock().Active();
  // While the list is shown it takes the arrow key, so the selection moves one row on and the
  // caret stays.
  ctrl.OnKeyDown(pvvk::kDown, false, false);
  EXPECT_EQ(list().Selection(), list().FindPrefix(u"Mid") + 1);
  EXPECT_EQ(ctrl.TextBlock().Active(), caret);
}

TEST_F(Completion, TheListGoesWhenTheCaretLeavesTheWordOrOnEscape) {
  type(u"a = Mi");
  ctrl.OnCommand(CSRScriptEditCtrl::kListWordsCommand);
  ASSERT_TRUE(list().Shown());
  // The word "Mi" covers 4 to 6. Position 1 is outside it, so the list closes and also gives up
  // its items.
  ctrl.SetSel(1, 1);
  EXPECT_FALSE(list().Shown());
  EXPECT_TRUE(list().Empty());
  ctrl.SetSel(6, 6);
  ctrl.OnCommand(CSRScriptEditCtrl::kListWordsCommand);
  ASSERT_TRUE(list().Shown());
  // Escape arrives as a character here, so the control must use it up and not insert it into the
  // text.
  ctrl.OnChar(char16_t(pvvk::kEscape));
  EXPECT_FALSE(list().Shown());
  EXPECT_EQ(text(), u"a = Mi");
  ctrl.OnCommand(CSRScriptEditCtrl::kListWordsCommand);
  ctrl.OnKillFocus();
  EXPECT_FALSE(list().Shown());
}

TEST_F(Completion, ParameterTipOnCommandFindsTheEnclosingCall) {
  type(u"x = Mid(s, 2");
  // The caret is at the end, behind the comma and inside a parenthesis that is still open; the
  // search goes back from there to the name before it.
  ctrl.OnCommand(CSRScriptEditCtrl::kParameterTipCommand);
  ASSERT_TRUE(ctrl.Tip().shown);
  EXPECT_EQ(ctrl.Tip().text, u"Function Mid(String, Start As Long, [Length])");
  // Anchored below the call's name.
  const SRPoint at = ctrl.PosFromChar(4);
  // Position 4 is the "M" of the call. Anchoring there, and not at the caret, keeps the tip in
  // place while arguments are typed; 100 is the control's offset on the screen.
  EXPECT_EQ(ctrl.Tip().anchor, (SRPoint{at.x + 100, at.y + 100 + ctrl.GetLineHeight() + 1}));
  // An object's member has no tip from the formatter.
  ctrl.SetText(u"obj.Mid");
  // The caret is at the end of the name. Although "Mid" alone has a tip, after "obj." it is
  // another member and must not get the function's.
  ctrl.SetSel(7, 7);
  ctrl.OnCommand(CSRScriptEditCtrl::kParameterTipCommand);
  EXPECT_FALSE(ctrl.Tip().shown);
}

TEST_F(Completion, WithoutAFormatterNothingOpens) {
  ctrl.SetFormatter(nullptr);
  type(u"Mi");
  ctrl.OnCommand(CSRScriptEditCtrl::kListWordsCommand);
  // With a formatter this character would bring up the call's tip; here it is only typed.
  type(u"(");
  EXPECT_FALSE(list().Shown());
  EXPECT_FALSE(ctrl.Tip().shown);
  EXPECT_EQ(text(), u"Mi(");
}

TEST(CompletionList, SortsByMarksThenByNameWithoutCase) {
  CSRCompletionList list;
  // The items are added out of order. Two of them differ only in case, and one of those carries a
  // mark.
  for (const SLMEMBERITEM& item : {SLMEMBERITEM{u"beta", 2}, SLMEMBERITEM{u"Alpha", 2 | kSLMemberMark1},
                                   SLMEMBERITEM{u"alpha", 3}, SLMEMBERITEM{u"Gamma", 1}})
    list.Add(item, true);
  std::vector<std::u16string> names;
  for (const SLMEMBERITEM& item : list.Items()) names.push_back(item.name);
  // Marks come first: the marked "Alpha" goes last despite its name. The others follow their names
  // without case, and the numbers 3, 2 and 1 play no part.
  EXPECT_EQ(names, (std::vector<std::u16string>{u"alpha", u"beta", u"Gamma", u"Alpha"}));
  // The search ignores case too and returns the first match, index 0 and not the marked item at 3.
  // An empty prefix matches nothing, so no item is selected before a letter is typed.
  EXPECT_EQ(list.FindPrefix(u"ALP"), 0);
  EXPECT_EQ(list.FindPrefix(u""), -1);
  // The mark shares one number with the image and has to be taken out before the image is used.
  EXPECT_EQ(slMemberImage(2 | kSLMemberMark1), 2);
  EXPECT_EQ(slMemberMarkColour(kSLMemberMark1 | kSLMemberMark2), 3);
}

}  // namespace
