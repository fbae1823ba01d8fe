/*
 * Tests PVFindReplacePane without a real editor or dialog. The pane reads its editor's state
 * through the source that FakeEditor returns, and its message boxes end in RecordingUi, which also
 * supplies the answer. A test changes the fake's fields, calls Refresh to make the pane read them
 * again, and checks lists, pages and enabling. Press returns the command it chose, so ids and
 * element names are read straight from its result. The number given to the constructor selects a
 * variant of the pane, and the last test covers PVFindTabs on its own.
 */
#include <gtest/gtest.h>

#include "base/core/pvmessages.h"
#include "engine/settings/pvstartupsettings.h"
#include "panes/find/pvfindreplacepane.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"

#include <string>
#include <vector>

namespace {

using Pane = PVFindReplacePane;
using Mode = PVFindEditorState::Mode;

// An editor whose mode the test changes.
struct FakeEditor {
  Mode mode = Mode::kStructure;
  std::u16string docType = u"article";
  // Pairs of shown and qualified name. "Para" differs from "para" only in case, and the last entry
  // has no shown name; both are there to test what the lists leave out.
  std::vector<PVFindEditorState::Element> elements = {
      {u"para", u"db:para"}, {u"Para", u"db:Para"}, {u"note", u"db:note"}, {u"", u"db:hidden"}};
  PVFindEditorSource Source() {
    // The lambda holds a pointer to the fake, not a copy, so later changes are seen at the next
    // call. The fake must therefore outlive the pane.
    return [this](bool) {
      PVFindEditorState state;
      state.mode = mode;
      // The fake's own address stands for the open editor; null means there is none.
      state.editor = mode == Mode::kNone ? nullptr : this;
      state.docTypeName = docType;
      state.elements = elements;
      return state;
    };
  }
};

class RecordingUi : public PVUserInterface {
public:
  int ShowMessageBox(std::u16string_view text, std::u16string_view, unsigned style) override {
    boxes.emplace_back(text);
    styles.push_back(style);
    return answer;
  }
  int ShowNotice(std::u16string_view, std::u16string_view, const std::vector<std::u16string>&) override { return 0; }
  bool Confirm(std::u16string_view, std::u16string_view, std::u16string_view) override { return true; }
  std::optional<std::u16string> ChooseFile(std::u16string_view, std::u16string_view) override { return {}; }
  void Beep() override {}
  void ShowStatusText(std::u16string_view) override {}
  std::vector<std::u16string> boxes;
  std::vector<unsigned> styles;
  // Returned by every message box; a test sets it beforehand to answer No.
  int answer = pvid::kYes;
};

class FindPane : public testing::Test {
protected:
  void SetUp() override { pvSetUserInterface(&ui_); }
  // The pointer is global and ui_ goes away with the fixture, so it is taken back here.
  void TearDown() override { pvSetUserInterface(nullptr); }
  RecordingUi ui_;
  FakeEditor editor_;
};

TEST_F(FindPane, ButtonsFollowTheFindBoxOfEachPage) {
  Pane pane(6, editor_.Source());
  pane.Show(true);
  // The text page needs any text, the element page exactly one complete tag, and the entity page a
  // reference with both "&" and ";".
  const struct {
    Pane::Page page;
    const char16_t* text;
    bool enabled;
  } cases[] = {
      {Pane::kTextPage, u"word", true},   {Pane::kTextPage, u"", false},
      {Pane::kElementPage, u"<para>", true}, {Pane::kElementPage, u"<para", false},
      {Pane::kElementPage, u"para>", false}, {Pane::kElementPage, u"<a><b>", false},
      {Pane::kEntityPage, u"&amp;", true},   {Pane::kEntityPage, u"amp", false},
  };
  for (const auto& c : cases) {
    // The second argument picks the box: false is the find box, true the replacement box.
    pane.EditText(c.page, false) = c.text;
    EXPECT_EQ(pane.AreButtonsEnabled(c.page), c.enabled) << int(c.page) << " " << std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text));
  }
}

TEST_F(FindPane, PressingFindKeepsTheTrimmedTextAtTheTopOfTheHistory) {
  Pane pane(6, editor_.Source());
  pane.Show(true);
  for (const char16_t* text : {u"  word  ", u"other", u"word"}) {
    pane.EditText(Pane::kTextPage, false) = text;
    EXPECT_EQ(pane.Press(Pane::Button::kFind).id, 475);
  }
  // Three presses leave two entries. "  word  " is stored as "word", "other" goes above it, and
  // the second "word" moves the old entry to the top instead of adding another.
  EXPECT_EQ(pane.GetHistory(Pane::kTextPage, false), (std::vector<std::u16string>{u"word", u"other"}));
  EXPECT_EQ(pane.GetFindText(), u"word");
  pane.EditText(Pane::kTextPage, true) = u"new";
  EXPECT_EQ(pane.Press(Pane::Button::kReplace).id, 478);
  pane.SetCheck(Pane::kReplaceWithMarkup, true);
  EXPECT_EQ(pane.Press(Pane::Button::kReplaceAll).id, 485);
  EXPECT_EQ(pane.GetReplaceText(), u"new");
}

TEST_F(FindPane, ElementPageSendsTheQualifiedNameOfOneTag) {
  Pane pane(6, editor_.Source());
  pane.Show(true);
  ASSERT_TRUE(pane.RequestPage(Pane::kElementPage));
  EXPECT_EQ(pane.GetFindCommand(), 476);
  // Spaces inside the brackets are ignored: "< note >" gives "note", whose qualified name is
  // "db:note".
  pane.EditText(Pane::kElementPage, false) = u"< note >";
  const Pane::Command find = pane.Press(Pane::Button::kFind);
  EXPECT_EQ(find.id, 476);
  EXPECT_EQ(find.elementName, u"db:note");
  pane.EditText(Pane::kElementPage, true) = u"<nosuch>";
  // The find box still holds a good tag, so it is the unknown replacement alone that stops the
  // command; id 0 means no command.
  EXPECT_EQ(pane.Press(Pane::Button::kReplace).id, 0);  // names no element: nothing is sent
  pane.EditText(Pane::kElementPage, true) = u"<Para>";
  EXPECT_EQ(pane.Press(Pane::Button::kReplaceAll).elementName, u"db:Para");  // shown names compare exactly
}

TEST_F(FindPane, ElementListsHoldEachTagOnceAndDropTheBlankEntryAtTheFirstRefill) {
  Pane pane(6, editor_.Source());
  pane.Show(false);
  pane.InitializeSheet();
  // Four elements give two entries: "Para" counts as a repeat of "para" because the lists ignore
  // case, and the element without a shown name is dropped.
  EXPECT_EQ(pane.GetElementEntries(), (std::vector<std::u16string>{u"<para>", u"<note>"}));
  EXPECT_EQ(pane.GetConstraintEntries(),
            (std::vector<std::u16string>{u"<para>", u"<note>", u"      "}));
  pane.Refresh(true);
  EXPECT_EQ(pane.GetConstraintEntries(), (std::vector<std::u16string>{u"<para>", u"<note>"}));
  editor_.elements.push_back({u"title", u"db:title"});
  pane.Refresh(false);  // the same editor and document type: no refill
  EXPECT_EQ(pane.GetElementEntries().size(), 2u);
  editor_.docType = u"book";
  pane.Refresh(false);
  // The new document type forces the refill that the added element alone did not. The entries are
  // now para, note and title.
  EXPECT_EQ(pane.GetElementEntries().size(), 3u);
}

TEST_F(FindPane, SourceModeLeavesOnlyTheTextPage) {
  Pane pane(6, editor_.Source());
  pane.Show(true);
  ASSERT_TRUE(pane.RequestPage(Pane::kElementPage));
  editor_.mode = Mode::kSource;
  pane.Refresh(false);
  // The element page was active and is not available in source mode, so the refresh itself has to
  // move the pane back to the text page.
  EXPECT_EQ(pane.GetActivePage(), Pane::kTextPage);
  EXPECT_FALSE(pane.GetTabs().IsTabEnabled(Pane::kElementPage));
  EXPECT_FALSE(pane.GetTabs().IsTabEnabled(Pane::kEntityPage));
  EXPECT_FALSE(pane.GetEnabling().constraint);
  EXPECT_TRUE(pane.GetEnabling().textPage);
  EXPECT_FALSE(pane.RequestPage(Pane::kEntityPage));
  editor_.mode = Mode::kNone;
  pane.Refresh(false);
  EXPECT_FALSE(pane.GetEnabling().expandButton);
  pane.EditText(Pane::kTextPage, false) = u"word";
  // The same text enables the buttons in the first test; without an editor it must not.
  EXPECT_FALSE(pane.AreButtonsEnabled(Pane::kTextPage));
}

TEST_F(FindPane, OptionBoxesByPageAndExpansion) {
  Pane pane(6, editor_.Source());
  pane.Show(true);
  // The test does not rely on the state a new pane opens in and collapses it first, so the later
  // toggle surely expands it.
  if (pane.IsExpanded()) pane.ToggleExpanded();
  for (const Pane::Page page : {Pane::kTextPage, Pane::kElementPage, Pane::kEntityPage}) {
    ASSERT_TRUE(pane.RequestPage(page));
    EXPECT_FALSE(pane.IsOptionShown(Pane::kReplaceWithMarkup));
    EXPECT_FALSE(pane.IsOptionShown(Pane::kReplaceWithText));
  }
  pane.ToggleExpanded();
  // When expanded, the text page offers replacing with markup and the entity page replacing with
  // text, while the element page offers neither. Case sensitivity can be chosen on the text page
  // only.
  const struct {
    Pane::Page page;
    bool markup, text, caseEnabled;
  } cases[] = {{Pane::kTextPage, true, false, true},
               {Pane::kElementPage, false, false, false},
               {Pane::kEntityPage, false, true, false}};
  for (const auto& c : cases) {
    ASSERT_TRUE(pane.RequestPage(c.page));
    EXPECT_EQ(pane.IsOptionShown(Pane::kReplaceWithMarkup), c.markup) << c.page;
    EXPECT_EQ(pane.IsOptionShown(Pane::kReplaceWithText), c.text) << c.page;
    EXPECT_EQ(pane.IsOptionEnabled(Pane::kCaseSensitive), c.caseEnabled) << c.page;
  }
}

TEST_F(FindPane, ANewSheetStartsFromTheStoredOptions) {
  // The settings are written before the pane is built, since a new sheet takes its check boxes
  // from them.
  pvSettings().find_wrap = true;
  pvSettings().find_patterns = false;
  Pane pane(6, editor_.Source());
  pane.Show(true);
  EXPECT_TRUE(pane.IsChecked(Pane::kWrap));
  EXPECT_FALSE(pane.IsChecked(Pane::kPatterns));
  EXPECT_TRUE(pane.IsChecked(Pane::kSkipReadOnly));
  pane.ClickOption(Pane::kPatterns, true);
  // A click is written back to the settings at once, without closing the pane or pressing a
  // button.
  EXPECT_TRUE(pvSettings().find_patterns);
  pane.ClickOption(Pane::kPatterns, false);
  // The settings are global and outlive the test, so both options are left off for the tests that
  // follow.
  pvSettings().find_wrap = false;
}

TEST_F(FindPane, SelectionTextConstraintAndVariants) {
  Pane pane(6, editor_.Source());
  pane.SetConstraintText(u"<note>");
  pane.FillFromSelection(std::u16string(300, u'x'));
  // Of the 300 selected characters 256 are kept. Filling from a selection also clears the
  // constraint set above.
  EXPECT_EQ(pane.GetFindText(), std::u16string(256, u'x'));
  EXPECT_EQ(pane.GetConstraintText(), u"");
  pane.FillFromSelection(u"");
  // An empty selection leaves the earlier find text as it was.
  EXPECT_EQ(pane.GetFindText().size(), 256u);
  EXPECT_EQ(pane.GetFindCommand(), 20102);  // no pages yet

  Pane noConstraint(46, editor_.Source());
  noConstraint.SetConstraintText(u"<note>");
  // This variant has no constraint box, so the text set above is dropped rather than stored.
  EXPECT_EQ(noConstraint.GetConstraintText(), u"");
  EXPECT_TRUE(noConstraint.ShowsReplacement());
  Pane findOnly(29, editor_.Source());
  EXPECT_FALSE(findOnly.ShowsReplacement());
  EXPECT_TRUE(findOnly.ShowsConstraint());
}

TEST_F(FindPane, MessagesAndTheQuestionBeforeWrapping) {
  Pane pane(6, editor_.Source());
  const std::u16string longError(400, u'e');
  pane.ShowFindError(longError.c_str(), 3);
  // A null error text with length 0 is allowed and shows the plain message, as the check on the
  // second box proves.
  pane.ShowConstraintError(nullptr, 0);
  pane.ShowCount(4, 2);
  ASSERT_EQ(ui_.boxes.size(), 3u);
  EXPECT_NE(ui_.boxes[0].find(longError), std::u16string::npos);  // composed whole
  EXPECT_EQ(ui_.boxes[1], pvLoadMessage(3683));
  EXPECT_NE(ui_.boxes[2].find(u"4"), std::u16string::npos);
  // The three boxes above got the default Yes; from here on the user says No, which AskContinue
  // must return as false.
  ui_.answer = pvid::kNo;
  EXPECT_FALSE(pane.AskContinue(3687));
  EXPECT_EQ(ui_.boxes.back(), pvLoadMessage(3687));
}

TEST(FindTabs, DisabledTabsAreSteppedOver) {
  PVFindTabs tabs(3);
  ASSERT_TRUE(tabs.EnableTab(1, false));
  EXPECT_TRUE(tabs.SelectNeighbour(true));  // 0 -> 2 over the disabled 1
  EXPECT_EQ(tabs.GetSelected(), 2);
  EXPECT_TRUE(tabs.SelectNeighbour(true));  // wraps to 0
  EXPECT_EQ(tabs.GetSelected(), 0);
  EXPECT_TRUE(tabs.SelectNeighbour(false));  // 0 -> 2 backward
  EXPECT_EQ(tabs.GetSelected(), 2);
  EXPECT_FALSE(tabs.SelectTab(1));
  // The search may start from a disabled tab, and it only reports the neighbour without selecting
  // it.
  EXPECT_EQ(tabs.NextEnabledTab(1, true), 2);
  EXPECT_EQ(tabs.NextEnabledTab(1, false), 0);
  // Disabling the selected tab moves the selection on; the last one stays.
  ASSERT_TRUE(tabs.EnableTab(2, false));
  // The step goes on from 2, wraps round and passes the disabled 1, which leaves 0.
  EXPECT_EQ(tabs.GetSelected(), 0);
  // Tab 0 is now the only enabled one, so the request is refused and the tab stays enabled. There
  // is thus still a tab to select.
  EXPECT_FALSE(tabs.EnableTab(0, false));
  EXPECT_TRUE(tabs.IsTabEnabled(0));
  EXPECT_FALSE(tabs.RequestTab(2));  // next from 0 is 1, disabled; 2 is no step away
  // An index beyond the three tabs is answered with false.
  EXPECT_FALSE(tabs.IsTabEnabled(7));
}

}  // namespace
