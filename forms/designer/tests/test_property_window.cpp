// The property window's logic with a recording owner view: the undo step
// before an apply, the selector, pages, row order, in-place editing, the
// remembered position and the docked window's hiding.
#include "forms/designer/properties/larkpropertydlg.h"
#include "forms/designer/properties/larkpropertyowner.h"
#include "forms/designer/tests/larkdesigntestform.h"
#include "forms/designer/tests/larkproptestcontrols.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <functional>

namespace {

// Stands in for the design view and records what the window asks of it, so a test can check which
// requests were made and in what order.
class RecordingOwner : public ILarkPropertyOwner {
public:
  void PostViewMessage(PVUInt32 message, PVUInt32 wParam, std::intptr_t lParam) override {
    posted.push_back({message, wParam, lParam});
  }
  // A send is synchronous, so onSend runs while the window is still inside the call. A test can
  // use it to look at member values at the very moment of the undo request, before the window goes
  // on to change them.
  void SendViewMessage(PVUInt32 message, PVUInt32, std::intptr_t) override {
    sent.push_back(message);
    if (onSend) onSend();
  }
  void PostViewCommand(PVUInt32 id) override { commands.push_back(id); }
  void SelectionChanged() override { ++selectionChanges; }
  bool HasWindow() const override { return hasWindow; }

  struct Message {
    PVUInt32 message, wParam;
    std::intptr_t lParam;
    // The defaulted comparison lets EXPECT_EQ compare whole vectors of posted messages.
    bool operator==(const Message&) const = default;
  };
  std::vector<Message> posted;
  std::vector<PVUInt32> sent, commands;
  std::function<void()> onSend;
  int selectionChanges = 0;
  bool hasWindow = true;
};

// The last page, the sort flag and the docking flag outlive any window, so they are put back
// around each test. The base fixture is set up first and torn down last because the tests build
// their objects in its view.
class PropertyWindowTest : public DesignViewTest {
protected:
  void SetUp() override {
    DesignViewTest::SetUp();
    pvSetUserInterface(&ui_);
    CLarkPropertyDlg::LastPage() = 0;
    CLarkPropListModel::SortByName() = false;
    window_.SetModal(false);
  }
  void TearDown() override {
    pvSetUserInterface(nullptr);
    CLarkPropertyDlg::LastPage() = 0;
    CLarkPropListModel::SortByName() = false;
    LarkGetSettings()->m_bDockingBar = 0;
    DesignViewTest::TearDown();
  }
  // A number, the name and a choice on page 0; an event-like text on page 1 when asked.
  std::unique_ptr<CPropObArray> ListOf(CLarkOb& object, bool withPageOne = false) {
    // The items hold pointers to number_, choice_, text_ and the object's name. Two lists built
    // here therefore edit the same number and choice and differ only in the name, and the object
    // must outlive its list.
    auto list = std::make_unique<CPropObArray>();
    list->push_back(std::make_unique<CPropInt>(27160, &number_));
    list->push_back(std::make_unique<CPropCodeStr>(CLarkPropertyDlg::kLabelObjectName, &object.m_strName, &object));
    auto choice = std::make_unique<CPropCombo>(27382, &choice_);
    choice->AddChoice("one", 1), choice->AddChoice("two", 2), choice->AddChoice("three", 3);
    list->push_back(std::move(choice));
    if (withPageOne) {
      list->push_back(std::make_unique<CPropStr>(27143, &text_));
      list->back()->m_nPage = 1;
    }
    return list;
  }
  // Rows count from 0 here. Selecting the row with false, meaning outside the name column, opens
  // its editor, and only then is the text replaced, because opening fills the box with the current
  // value. Nothing is committed until OnEditorLostFocus.
  void Edit(int row, const std::string& text) {
    controls_.row = row;
    window_.OnRowSelected(false);
    controls_.texts[kLarkEditBox] = text;
  }

  PVHeadlessUserInterface ui_{false};
  FakeWindowControls controls_;
  FakeEditors editors_;
  RecordingOwner owner_;
  // Declared after the controls, editors and owner it is built on, so that it is constructed after
  // them and destroyed before them.
  CLarkPropertyDlg window_{controls_, editors_, &owner_};
  PVInt32 number_ = 50, choice_ = 2;
  std::string text_;
};

TEST_F(PropertyWindowTest, TheUndoStepIsTakenBeforeAnyMemberChanges) {
  CLarkOb* box = Add("Box1");
  auto list = ListOf(*box);
  window_.SetObject(list.get(), box, "Box1");
  window_.OnInitDialog();
  std::vector<PVInt32> seen;
  // Notes the number at the time of the undo request. Seeing 50 here and 77 afterwards proves the
  // order; a step taken after the change would have saved the new value.
  owner_.onSend = [&] { seen.push_back(number_); };
  Edit(0, "77");
  EXPECT_EQ(controls_.shownEditor, kLarkEditBox);
  EXPECT_EQ(window_.GetValueText(), "50") << "the editor opened with the value text";
  window_.OnEditorLostFocus();
  EXPECT_EQ(owner_.sent, std::vector<PVUInt32>{ILarkPropertyOwner::kMsgTakeUndoStep});
  EXPECT_EQ(seen, std::vector<PVInt32>{50});
  EXPECT_EQ(number_, 77);
  EXPECT_EQ(controls_.shownEditor, 0u);
  EXPECT_EQ(window_.GetEditorRow(), -1);

  // The undo step is sent to the view's window, so without one the change could not be undone.
  owner_.hasWindow = false;
  Edit(0, "78");
  window_.OnEditorLostFocus();
  EXPECT_EQ(number_, 77) << "without the view's window nothing is applied";
}

TEST_F(PropertyWindowTest, RenamingRenamesTheSelectorEntryInPlace) {
  CLarkOb* first = Add("Box1");
  CLarkOb* second = Add("Box2");
  auto list = ListOf(*second);
  window_.SetObject(list.get(), second, "Box2");
  window_.SetFormCaption("Form caption");
  window_.OnInitDialog();
  // The arguments are the objects, the form, the index of the selected object and the multiple
  // selection flag. With no form there are just two entries, and index 1 picks Box2.
  window_.SetObjectSelector({first, second}, nullptr, 1, false);
  ASSERT_EQ(controls_.selector.selected, 1);
  Edit(1, "Renamed");
  window_.OnEditorLostFocus();
  EXPECT_EQ(second->m_strName, "Renamed");
  ASSERT_EQ(controls_.selector.GetCount(), 2);
  EXPECT_EQ(controls_.selector.GetString(0), "Box1");
  EXPECT_EQ(controls_.selector.GetString(1), "Renamed");
  // The entry's data is the object's index. It has to survive the change of text, or a later
  // choice in the selector would lead to the wrong object.
  EXPECT_EQ(controls_.selector.GetData(1), 1);
  EXPECT_EQ(controls_.selector.selected, 1);
  EXPECT_TRUE(owner_.posted.empty()) << "the window's own change selects nothing";
}

TEST_F(PropertyWindowTest, AnEmptyFormNameShowsTheFormCaption) {
  CLarkOb* box = Add("Box1");
  CLarkBaseOb& frame = *view_.GetViewObject();
  frame.m_strName = "MyForm";
  CPropObArray list;
  list.push_back(std::make_unique<CPropStr>(CLarkPropertyDlg::kLabelFormName, &frame.m_strName));
  window_.SetOther(&list, &frame, nullptr, "MyForm");
  window_.SetFormCaption("Untitled form");
  window_.OnInitDialog();
  // The form's entry follows those of the objects and carries -1 as its data. Asking for -1
  // therefore selects position 1, right after Box1.
  window_.SetObjectSelector({box}, &frame, -1, false);
  ASSERT_EQ(controls_.selector.GetString(1), "MyForm");
  ASSERT_EQ(controls_.selector.selected, 1);
  Edit(0, "");
  window_.OnEditorLostFocus();
  EXPECT_EQ(frame.m_strName, "");
  EXPECT_EQ(controls_.selector.GetString(1), "Untitled form");
  EXPECT_EQ(controls_.selector.GetData(1), -1);
}

TEST_F(PropertyWindowTest, AnObjectWithoutRowsOnTheLastPageShowsPageZero) {
  CLarkOb* box = Add("Box1");
  auto list = ListOf(*box);
  // Acts as if an earlier window had been left on page 1. The list below has items on page 0 only,
  // so keeping that page would show an empty list.
  CLarkPropertyDlg::LastPage() = 1;
  window_.SetPages(CLarkPropertyDlg::kPageCount, CLarkPropertyDlg::kFirstPageName);
  window_.SetObject(list.get(), box, "Box1");
  window_.OnInitDialog();
  EXPECT_EQ(window_.GetCurrentPage(), 0);
  EXPECT_EQ(window_.GetPageStrip().m_nShown, 1) << "one page name";
  // Hiding a page lowers only the number shown. The name stays in the table, ready for an object
  // that has items there.
  EXPECT_EQ(window_.GetPageStrip().m_names[1], "Events");
  EXPECT_EQ(controls_.rows, (std::vector<int>{1, 2, 3}));

  // The fourth item is on page 1, so the second page name appears. The window stays on page 0
  // though, and item 4 is not among the rows.
  auto paged = ListOf(*box, true);
  window_.SetObject(paged.get(), box, "Box1");
  window_.FillList();
  EXPECT_EQ(window_.GetPageStrip().m_nShown, 2);
  EXPECT_EQ(controls_.rows, (std::vector<int>{1, 2, 3}));
}

TEST_F(PropertyWindowTest, SortByNameTogglesTheOrderOfEveryWindow) {
  CLarkOb* box = Add("Box1");
  auto list = ListOf(*box);
  (*list)[0]->m_strLabel = "zeta";
  (*list)[1]->m_strLabel = "Alpha";
  (*list)[2]->m_strLabel = "beta";
  // The second window gets a list of its own with the same labels, so both windows should arrive
  // at the same order.
  auto second = ListOf(*box);
  (*second)[0]->m_strLabel = "zeta";
  (*second)[1]->m_strLabel = "Alpha";
  (*second)[2]->m_strLabel = "beta";
  FakeWindowControls otherControls;
  CLarkPropertyDlg other(otherControls, editors_, &owner_);
  window_.SetObject(list.get(), box, "Box1");
  other.SetObject(second.get(), box, "Box1");
  window_.OnInitDialog();
  window_.OnCommand(CLarkPropertyDlg::kCmdSortByName);
  // The entries are item numbers counted from 1. Alpha is item 2, beta 3 and zeta 1, which gives
  // 2, 3, 1 by name.
  EXPECT_EQ(controls_.rows, (std::vector<int>{2, 3, 1}));
  // The flag is shared, but the command is given to one window; the other takes up the new order
  // when it fills its list again. The second command, given to the other window, flips the same
  // flag back.
  other.FillList();
  EXPECT_EQ(otherControls.rows, (std::vector<int>{2, 3, 1}));
  other.OnCommand(CLarkPropertyDlg::kCmdSortByName);
  window_.FillList();
  EXPECT_EQ(controls_.rows, (std::vector<int>{1, 2, 3}));
}

TEST_F(PropertyWindowTest, OnlyAMoveToAPositiveXIsRemembered) {
  // The position is kept in the global settings and the fixture does not restore it, so the test
  // saves it here and puts it back at the end.
  const LarkPoint before = LarkGetSettings()->m_ptPropertyWindow;
  // The first argument alone decides whether the move counts; the point is what gets stored. 0 and
  // -3 are refused although the point is positive, while 1 stores 30, 40.
  window_.OnMoved(0, {5, 6});
  window_.OnMoved(-3, {5, 6});
  EXPECT_EQ(LarkGetSettings()->m_ptPropertyWindow, before);
  window_.OnMoved(1, {30, 40});
  EXPECT_EQ(LarkGetSettings()->m_ptPropertyWindow, (LarkPoint{30, 40}));
  LarkGetSettings()->m_ptPropertyWindow = before;
}

TEST_F(PropertyWindowTest, HidingTheDockedWindowEmptiesIt) {
  LarkGetSettings()->m_bDockingBar = 1;
  CLarkOb* box = Add("Box1");
  // Unlike the tests that lend list.get(), this one gives up its pointer, so no owner is left here
  // once the window lets go of the list.
  window_.SetObject(ListOf(*box).release(), box, "Box1");
  window_.OnInitDialog();
  window_.SetObjectSelector({box}, nullptr, 0, false);
  ASSERT_FALSE(controls_.rows.empty());
  window_.OnOK();
  EXPECT_EQ(controls_.ended, 0) << "OK never closes a docked window";
  window_.HideDocked();
  EXPECT_TRUE(window_.IsHidden());
  EXPECT_TRUE(controls_.rows.empty());
  EXPECT_EQ(controls_.selector.GetCount(), 0);
  EXPECT_FALSE(controls_.selectorEnabled);
  EXPECT_FALSE(controls_.multiEnabled);
  EXPECT_EQ(window_.GetCurrentItem(), nullptr);
  EXPECT_EQ(window_.GetList(), nullptr);
  // Showing only lifts the hidden state. The list was dropped on hiding, so there is nothing to
  // fill the rows from until a new target is set.
  window_.ShowDocked();
  EXPECT_FALSE(window_.IsHidden());
  EXPECT_TRUE(controls_.rows.empty()) << "empty until the view targets it again";
}

TEST_F(PropertyWindowTest, EditingOverTheRows) {
  CLarkOb* box = Add("Box1");
  auto list = ListOf(*box);
  window_.SetObject(list.get(), box, "Box1");
  window_.OnInitDialog();
  controls_.row = 2;
  // True means that the click fell in the name column: the row becomes current without an editor,
  // and releasing Tab then opens one.
  window_.OnRowSelected(true);
  EXPECT_EQ(controls_.shownEditor, 0u) << "a click in the name column opens nothing";
  window_.OnTabReleased();
  EXPECT_EQ(controls_.shownEditor, kLarkDropList);
  EXPECT_TRUE(controls_.droppedDown);
  // The 32 is the offset of row 2 at 16 per row. The cell starts 2 below the top of the row and is
  // 15 high, and its left edge follows the splitter, so a drag moves the editor too.
  EXPECT_EQ(controls_.editorCell, (LarkRect{4 + window_.ListModel().GetSplitter(), 60 + 32 + 2, 302, 60 + 32 + 2 + 15}));
  // The editor row counts from 1 like the entries of rows, so row 2 of the control is 3 here; -1
  // means that no editor is open.
  EXPECT_EQ(window_.GetEditorRow(), 3);
  // The value 2 is the choice at index 1. Two double clicks go to index 2 and then round to 0, and
  // the commit stores that choice's value, 1, not its index.
  window_.OnListDoubleClick();
  EXPECT_EQ(controls_.combos[kLarkDropList].selected, 2) << "the next choice";
  window_.OnListDoubleClick();
  EXPECT_EQ(controls_.combos[kLarkDropList].selected, 0) << "wrapping to the first";
  window_.OnEditorLostFocus();
  EXPECT_EQ(choice_, 1);
  // Leaving the editor by Tab also brings a release of the key, so the first release after a close
  // is swallowed and the next one opens the editor again.
  window_.OnTabReleased();
  EXPECT_EQ(controls_.shownEditor, 0u) << "the Tab that closed the editor does not reopen it";
  window_.OnTabReleased();
  EXPECT_EQ(controls_.shownEditor, kLarkDropList);
  window_.OnEditorLostFocus();

  Edit(0, "1000000");
  (*list)[0]->m_bValidate = true;
  // The limit is set after the text was typed, which works because it is checked at commit time:
  // 1000000 is over 100 and is refused. The cast holds because ListOf puts a CPropInt first.
  static_cast<CPropInt&>(*(*list)[0]).m_max = 100;
  window_.OnEditorLostFocus();
  EXPECT_EQ(controls_.shownEditor, kLarkEditBox) << "a refused value keeps the edit box open";
  EXPECT_EQ(controls_.texts[kLarkEditBox], "50") << "with the value text back";
  controls_.texts[kLarkEditBox] = "60";
  // With an editor open, cancelling undoes only the typing and leaves the box open. The commit
  // that follows therefore writes the old 50, not 60.
  window_.CancelChanges();
  EXPECT_EQ(controls_.texts[kLarkEditBox], "50") << "Escape restores the text";
  EXPECT_EQ(controls_.ended, 0) << "and the window stays open";
  window_.OnEditorLostFocus();
  EXPECT_EQ(number_, 50);

  static_cast<CPropInt&>(*(*list)[0]).m_bReadOnly = true;
  controls_.row = 0;
  window_.OnRowSelected(false);
  EXPECT_EQ(controls_.shownEditor, 0u) << "a read-only row opens no editor";
}

TEST_F(PropertyWindowTest, InAMultipleSelectionOpeningAnEditorMarksThePropertyEdited) {
  CLarkOb* first = Add("Box1");
  CLarkOb* second = Add("Box2");
  auto lists = std::make_unique<CPropListArray>();
  lists->push_back(ListOf(*first));
  lists->push_back(ListOf(*second));
  // One slot for each property, 0 for untouched and 1 for edited. The window writes into this
  // vector through its address, so it must outlive the editing.
  std::vector<PVInt32> changed(3, 0);
  std::vector<CLarkOb*> selection{first, second};
  window_.SetMulti(lists.get(), &changed, &selection, "two");
  window_.OnInitDialog();
  window_.SetObjectSelector({first, second}, nullptr, CLarkPropertyDlg::kMultiSelection, true);
  EXPECT_FALSE(controls_.selectorEnabled);
  EXPECT_EQ(controls_.selector.GetString(0), "(Multiple selection)");
  EXPECT_TRUE(window_.GetMultiCheck());
  EXPECT_EQ(owner_.posted, (std::vector<RecordingOwner::Message>{{ILarkPropertyOwner::kMsgSelect, 0, -1}}));
  // Both lists edit the same choice_, so their values are equal, yet the row is undetermined: that
  // depends on the edited slot, not on comparing values.
  EXPECT_TRUE(window_.IsUndetermined(2));
  EXPECT_EQ(window_.DescribeRow(2, true).button, LarkPropGlyph::kText);
  controls_.row = 2;
  // Opening the editor is enough to set slot 2, with no value typed or committed. The other two
  // properties stay untouched.
  window_.OnRowSelected(false);
  EXPECT_FALSE(window_.IsUndetermined(2));
  EXPECT_EQ(changed, (std::vector<PVInt32>{0, 0, 1}));
}

TEST_F(PropertyWindowTest, TheFontDialogsApplyCommitsAndAppliesTheFontItShows) {
  CLarkOb* box = Add("Box1");
  CLarkFont font;
  font.m_logFont.lfHeight = 12;
  CPropObArray list;
  list.push_back(std::make_unique<CPropInt>(27160, &number_));
  list.push_back(std::make_unique<CPropFont>(27150, &font));
  window_.SetObject(&list, box, "Box1");
  window_.OnInitDialog();
  LarkLogFont shown;
  shown.lfHeight = 20;
  shown.lfFaceName = "Sans";
  // Apply acts only on a current row that holds a font. Here it is refused before any undo step,
  // since the record at the end holds just the one from the second call.
  window_.OnFontApply(shown);
  EXPECT_EQ(font.m_logFont.lfHeight, 12) << "not while another row is current";

  controls_.row = 1;
  window_.OnRowSelected(true);
  owner_.onSend = [&] { EXPECT_EQ(font.m_logFont.lfHeight, 12) << "the undo step comes first"; };
  window_.OnFontApply(shown);
  EXPECT_EQ(font.m_logFont, shown);
  EXPECT_EQ(owner_.sent, (std::vector<PVUInt32>{ILarkPropertyOwner::kMsgTakeUndoStep}));
}

TEST_F(PropertyWindowTest, TheDesignViewDrivesTheWindowAsItsPropertyWindow) {
  CLarkOb* box = Add("Box1");
  window_.SetObject(ListOf(*box).release(), box, "Box1");
  window_.OnInitDialog();
  // The view keeps this pointer and belongs to the base fixture, which outlives window_. It is
  // therefore cleared on the last line of the test.
  view_.SetPropertyWindow(&window_);
  EXPECT_FALSE(window_.IsEmpty());

  // Changes the value behind the window's back. On the selection change the items are read again,
  // and only row 0, whose text differs, is repainted.
  number_ = 75;
  view_.SelectionChanged();
  EXPECT_EQ((*window_.GetList())[0]->GetValueText(), "75") << "a change of the selection reads the items again";
  EXPECT_EQ(controls_.repainted, std::vector<int>{0});

  // The lock is held by the window, and the view asks for it through its pointer.
  window_.LockUpdates(true);
  EXPECT_TRUE(view_.IsPropertyWindowFrozen());
  window_.LockUpdates(false);

  // Applying an undo step replaces the objects the items edit: the window lets go of them first.
  controls_.row = 0;
  window_.OnRowSelected(false);
  // The editor has to be open with 99 still uncommitted, or the checks below would pass without
  // proving that the pending edit is thrown away.
  ASSERT_EQ(window_.GetActiveEditor(), kLarkEditBox);
  controls_.texts[kLarkEditBox] = "99";
  // Closing the editor in the usual way would commit 99 through an item whose object is about to
  // be replaced. The window drops the edit and its list instead, so number_ stays 75.
  view_.ApplyUndoStep(view_.MakeUndoStep(kLarkUndoProperty), 0);
  EXPECT_TRUE(window_.IsEmpty());
  EXPECT_EQ(window_.GetActiveEditor(), 0u);
  EXPECT_EQ(controls_.shownEditor, 0u);
  EXPECT_TRUE(controls_.rows.empty());
  EXPECT_EQ(number_, 75) << "the edit not yet committed is dropped";
  view_.SetPropertyWindow(nullptr);
}

}  // namespace
