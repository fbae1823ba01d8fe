// The bookmarks pane: the name offered from the selection, the list kept
// in step with the editor's bookmarks, its selection after an edit, and
// the enabling of its buttons.
#include "panes_fixture.h"

#include "engine/caret/pvcaretpos.h"
#include "engine/host/pvenginebase.h"
#include "model/document/pvdocument.h"
#include "panes/bookmarks/pvbookmarkdialog.h"
#include "panes/bookmarks/pvbookmarkname.h"
#include "panes/dialogkit/pvdynlist.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

namespace {

// Wraps the body in a document with its declarations inside, so no outside file is needed: doc
// holds p elements, and p holds text mixed with b.
std::string document(const std::string& body) {
  return "<?xml version=\"1.0\"?>\n<!DOCTYPE doc [<!ELEMENT doc (p)*><!ELEMENT p (#PCDATA|b)*>"
         "<!ELEMENT b (#PCDATA)>]><doc>" + body + "</doc>";
}

// The dialog is a member and so is constructed before SetUp makes the editor active. Tests that
// need its list therefore call Refresh first.
class BookmarkDialogTest : public testing::Test {
protected:
  void SetUp() override {
    edtest::load(editor, document("<p>Three short words</p><p>A selection that runs well past sixteen</p>"
                                  "<p>ab<b>c</b>de</p>"));
    gActiveEditor = &editor;
  }
  void TearDown() override { gActiveEditor = nullptr; }
  void Select(int paragraph, PVUInt32 from, PVUInt32 to) {
    PVNode* p = edtest::find(*editor.GetDocument(), u"p", paragraph);
    editor.SetSelection(PVCaretPos(PVSpan(p, from, to), &editor, false));
  }
  // Selects, then asks for the name; an empty optional means that nothing is proposed.
  std::optional<std::u16string> Proposed(int paragraph, PVUInt32 from, PVUInt32 to) {
    Select(paragraph, from, to);
    return pvProposeBookmarkName(*editor.GetSelection());
  }
  bool Enabled(PVUInt16 id) { return dialog.OwnerOfId(id)->IsEnabled(); }
  // Activates the item itself, so the dialog's own handling of the button runs.
  void Press(PVUInt16 id) { dialog.OwnerOfId(id)->Activate(0, 0); }
  std::vector<std::u16string> Listed() {
    std::vector<std::u16string> names;
    PVDynList* list = dialog.GetListItem(PVBookmarkDialog::kList);
    for (int row = 0; row < list->RowCount(); ++row) names.emplace_back(list->GetCell(row, 0));
    return names;
  }

  PVDocEditor editor;
  PVBookmarkDialog dialog{nullptr};
};

TEST_F(BookmarkDialogTest, TheSelectionProposesAShortNameCutAtAWordEnd) {
  EXPECT_EQ(Proposed(0, 3, 3), std::nullopt) << "a collapsed selection";
  EXPECT_EQ(Proposed(0, 0, 17), u"Three short words");
  // "A selection that" has 16 characters; the word running past them ends it.
  EXPECT_EQ(Proposed(1, 0, 38), u"A selection that");
  // The selection stops inside "runs", but the sixteenth character is the last of "that", so
  // nothing of the next word is taken.
  EXPECT_EQ(Proposed(1, 0, 20), u"A selection that");
  // Counted from "selection", the sixteenth character is the r of "runs". That word is finished,
  // which gives a name of 19 characters.
  EXPECT_EQ(Proposed(1, 2, 24), u"selection that runs");
  // Up to the first child; separators at the end go.
  EXPECT_EQ(Proposed(2, 0, 5), u"ab");
  // The sixth character is the blank after the word, and it is dropped.
  EXPECT_EQ(Proposed(0, 0, 6), u"Three");
}

TEST_F(BookmarkDialogTest, ShownAsBlanksBecomeBlanks) {
  // The tab is one of the seven characters selected and comes back as a single space.
  edtest::load(editor, document("<p>one\ttwo</p>"));
  EXPECT_EQ(Proposed(0, 0, 7), u"one two");
}

TEST_F(BookmarkDialogTest, TheListFollowsTheBookmarksAndKeepsItsPlaceAfterARemoval) {
  dialog.Refresh(true);
  EXPECT_TRUE(Listed().empty());
  EXPECT_FALSE(Enabled(PVBookmarkDialog::kGoTo));
  EXPECT_FALSE(Enabled(PVBookmarkDialog::kRemove));
  EXPECT_FALSE(Enabled(PVBookmarkDialog::kAdd)) << "no name entered";

  for (const char16_t* name : {u"first", u"second", u"third"}) {
    dialog.SetItemString(name, PVBookmarkDialog::kName);
    // The test plays the user's part: it sets the text, then passes the name item's action to the
    // dialog before looking at Add.
    dialog.BeforeItemAction(PVBookmarkDialog::kName, 0, 0);
    ASSERT_TRUE(Enabled(PVBookmarkDialog::kAdd));
    Press(PVBookmarkDialog::kAdd);
  }
  EXPECT_EQ(editor.NamedPositionCount(), 3);
  EXPECT_EQ(Listed().size(), 3u);
  EXPECT_EQ(dialog.GetSelectedName(), u"third") << "the new bookmark is selected";
  EXPECT_TRUE(Enabled(PVBookmarkDialog::kRemove));

  // The selected bookmark is the third of three, at row 2. With two rows left that index is past
  // the end, so the selection moves to row 1.
  Press(PVBookmarkDialog::kRemove);
  EXPECT_EQ(editor.NamedPositionCount(), 2);
  EXPECT_EQ(Listed().size(), 2u);
  ASSERT_TRUE(dialog.GetSelectedName());
  EXPECT_EQ(*dialog.GetSelectedName(), Listed().back()) << "the new last row";
}

TEST_F(BookmarkDialogTest, ABookmarkSetElsewhereReachesTheListAtTheNextRefresh) {
  dialog.Refresh(true);
  // Set on the editor directly, so the dialog has no part in it and finds it only when refreshed.
  ASSERT_TRUE(editor.AddNamedPosition(u"elsewhere"));
  dialog.Refresh(false);
  EXPECT_EQ(Listed(), (std::vector<std::u16string>{u"elsewhere"}));
}

TEST_F(BookmarkDialogTest, WithoutAnEditorOnlyTheNameAndCloseAreUsable) {
  gActiveEditor = nullptr;
  // A name is entered so that Add is disabled for want of an editor and not for want of a name.
  dialog.SetItemString(u"name", PVBookmarkDialog::kName);
  dialog.Refresh(true);
  EXPECT_TRUE(Listed().empty());
  for (const PVUInt16 id : {PVBookmarkDialog::kAdd, PVBookmarkDialog::kGoTo, PVBookmarkDialog::kRemove})
    EXPECT_FALSE(Enabled(id)) << id;
}

TEST(BookmarkRowToSelect, ByTheKindOfFill) {
  const std::u16string names[] = {u"a", u"b", u"c"};
  const std::u16string a = u"a", c = u"c", x = u"x";
  // On a fill of this kind a given name decides: c is at row 2. The old index 0 does not count.
  EXPECT_EQ(pvBookmarkRowToSelect(names, 3, 0, true, &c, nullptr), 2);
  // Without a name nothing is selected, although the old index 1 would be a valid row.
  EXPECT_EQ(pvBookmarkRowToSelect(names, 3, 1, true, nullptr, nullptr), -1);
  EXPECT_EQ(pvBookmarkRowToSelect(names, 3, 1, false, &x, &x), 1) << "removed: the same index";
  // The array still has three names but the count says two, so index 2 is out of range and becomes
  // 1. The count, not the array, sets the limit.
  EXPECT_EQ(pvBookmarkRowToSelect(names, 2, 2, false, &x, &x), 1) << "removed the last: the new last";
  // With no rows there is no last one to fall back on, hence -1.
  EXPECT_EQ(pvBookmarkRowToSelect(names, 0, 0, false, &x, &x), -1);
  EXPECT_EQ(pvBookmarkRowToSelect(names, 3, 0, false, nullptr, &a), 0);
}

}  // namespace
