// The property dialog's editing core on design-view objects: the value
// exchange with its refusals, commits of every kind, multiple selections,
// apply, cancel and revert with the notifications of the targets.
#include "forms/designer/properties/larkpropeditdlg.h"
#include "forms/designer/tests/larkdesigntestform.h"
#include "forms/designer/tests/larkproptestcontrols.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"

#include <map>

namespace {

// A box that records what the property dialog tells it, and that snaps its
// rectangle to a grid of 10 when asked to.
class LarkRecordingBox : public LarkTestBox {
public:
  static CLarkVBPSOb* CreateObject() { return new LarkRecordingBox; }
  // The base class is still called, here and in Update, so the recording does not change how the
  // box behaves.
  void OnPropChanged(PVUInt32 propId) override {
    changed.push_back(propId);
    LarkTestBox::OnPropChanged(propId);
  }
  void Update(bool recalc, int hint) override {
    ++updates;
    LarkTestBox::Update(recalc, hint);
  }
  void SetRect(const LarkRect& rect) override {
    // Rounds to the nearest ten by integer division: 13 gives 18 / 10 * 10 = 10, and 47 gives 52 /
    // 10 * 10 = 50.
    auto snap = [this](PVInt32 v) { return snapping ? (v + 5) / 10 * 10 : v; };
    LarkTestBox::SetRect({snap(rect.left), snap(rect.top), snap(rect.right), snap(rect.bottom)});
  }
  std::vector<PVUInt32> changed;
  int updates = 0;
  bool snapping = false;
  // The starting values fit the limits of the list built in the fixture: 50 lies within 0 to 100,
  // "short" has five of the eight characters allowed, and 2 is one of the choices.
  PVInt32 number = 50;
  std::string text = "short";
  PVInt32 choice = 2;
  std::string file = "old.bmp";
};

// A test builds a list of property items over a box's members, hands it to the dialog and plays
// the user through fake controls and editors. A value passes from the control to the item when a
// row is committed, and from the item to the box on an apply. Message boxes go to ui_, where the
// tests read them.
class PropertyDialogTest : public DesignViewTest {
protected:
  void SetUp() override {
    DesignViewTest::SetUp();
    pvSetUserInterface(&ui_);
  }
  void TearDown() override {
    // The interface is set globally while ui_ belongs to the fixture, so it must be taken out
    // before ui_ is destroyed.
    pvSetUserInterface(nullptr);
    DesignViewTest::TearDown();
  }
  LarkRecordingBox* AddBox(const char* name, LarkRect rect = {10, 10, 60, 30}) { return Add<LarkRecordingBox>(name, rect); }
  // The box's list: a number 0..100, a text of at most 8, a choice, a file.
  static std::unique_ptr<CPropObArray> ListOf(LarkRecordingBox& box) {
    // The items hold pointers to the box's members, so the box must outlive the list. Each item
    // also has an m_value of its own, which is what the dialog edits until the changes are
    // applied.
    auto list = std::make_unique<CPropObArray>();
    auto number = std::make_unique<CPropInt>(27160, &box.number);
    number->m_min = 0, number->m_max = 100;
    list->push_back(std::move(number));
    auto text = std::make_unique<CPropStr>(27142, &box.text);
    text->m_nMaxLength = 8;
    list->push_back(std::move(text));
    auto choice = std::make_unique<CPropCombo>(27382, &box.choice);
    choice->AddChoice("one", 1), choice->AddChoice("two", 2), choice->AddChoice("three", 3);
    list->push_back(std::move(choice));
    list->push_back(std::make_unique<CPropFile>(27200, &box.file));
    return list;
  }
  // The row made current and its editor given the text.
  void Type(int row, const std::string& text) {
    // The order matters: selecting the row loads the item's value into its control, so a text set
    // before that would be overwritten. False selects without committing what the controls hold.
    controls_.row = row;
    ASSERT_TRUE(dialog_.SelectItem(false));
    controls_.texts[dialog_.GetCurrentItem()->m_nControlId] = text;
  }
  // An index past the shown messages gives an empty text, so a missing message fails the
  // comparison and does not read outside the list.
  std::string Shown(std::size_t i = 0) const { return i < ui_.shown().size() ? pvToUtf8(ui_.shown()[i].text) : ""; }

  PVHeadlessUserInterface ui_{false};
  FakeControls controls_;
  FakeEditors editors_;
  // Declared after the controls and editors it is given, so that it is built after them and
  // destroyed before them.
  CLarkPropEditDlg dialog_{controls_, editors_};
};

TEST_F(PropertyDialogTest, RefusedNumbersAndTextsKeepTheItemAndTheRow) {
  LarkRecordingBox* box = AddBox("Box1");
  auto list = ListOf(*box);
  dialog_.SetObject(list.get(), box, "Box1");
  struct Case {
    int row;
    const char* text;
    const char* message;
    unsigned icon;
  };
  // A text that is no number and a number out of range are refused with different messages, and
  // just the range and length limits bring the warning icon. An empty text counts as no number.
  const Case cases[] = {
      {0, "150", "Please enter an integer between 0 and 100.", pvmb::kIconWarning},
      {0, "-1", "Please enter an integer between 0 and 100.", pvmb::kIconWarning},
      {0, "abc", "Please enter an integer.", 0},
      {0, "", "Please enter an integer.", 0},
      {0, "12x", "Please enter an integer.", 0},
      {1, "ninechars", "Please enter no more than 8 characters.", pvmb::kIconWarning},
  };
  for (const Case& c : cases) {
    ui_.clear();
    controls_.reselected.clear();
    Type(c.row, c.text);
    // True asks for the current row to be committed first. A refusal gives false, and the dialog
    // selects the same row again and puts the focus back into its edit box.
    EXPECT_FALSE(dialog_.SelectItem(true)) << c.text;
    ASSERT_EQ(ui_.shown().size(), 1u) << c.text;
    EXPECT_EQ(Shown(), c.message);
    EXPECT_EQ(ui_.shown()[0].style & pvmb::kIconWarning, c.icon) << c.text;
    EXPECT_EQ(controls_.reselected, std::vector<int>{c.row}) << "the row stays current";
    EXPECT_EQ(controls_.focused, kLarkEditBox);
  }
  // A refused text reaches neither the box nor the item, whose m_value is checked next.
  EXPECT_EQ(box->number, 50);
  EXPECT_EQ(static_cast<CPropInt&>(*(*list)[0]).m_value, 50);
  EXPECT_EQ(static_cast<CPropStr&>(*(*list)[1]).m_value, "short");
  EXPECT_EQ(controls_.limit, 8u) << "loading a limited text sets the edit box's limit";
}

TEST_F(PropertyDialogTest, NumberTextsMayHaveBlanksAndASignAndAreReadFrom31Characters) {
  LarkRecordingBox* box = AddBox("Box1");
  auto list = ListOf(*box);
  dialog_.SetObject(list.get(), box, "Box1");
  // With 29 blanks, both digits of 99 fall within the first 31 characters. With 30 blanks, the 1
  // of 12 is the last character read, so the value is 1.
  const std::pair<std::string, PVInt32> accepted[] = {
      {"  \t42", 42}, {"+7 \t", 7}, {"0", 0}, {"-0", 0}, {std::string(29, ' ') + "99", 99},
      {std::string(30, ' ') + "12", 1}};
  for (const auto& [text, value] : accepted) {
    Type(0, text);
    EXPECT_TRUE(dialog_.SelectItem(true)) << '"' << text << '"';
    EXPECT_EQ(static_cast<CPropInt&>(*(*list)[0]).m_value, value) << '"' << text << '"';
  }
  EXPECT_TRUE(ui_.shown().empty());
  // Here the 5 is character 32, so blanks are all that is read, and they are refused like an empty
  // text.
  Type(0, std::string(31, ' ') + "5");
  EXPECT_FALSE(dialog_.SelectItem(true)) << "the number lies beyond the 31 characters";
}

TEST_F(PropertyDialogTest, ChoicesCommitTheSelectedEntryOrTheFirst) {
  LarkRecordingBox* box = AddBox("Box1");
  auto list = ListOf(*box);
  dialog_.SetObject(list.get(), box, "Box1");
  controls_.row = 2;
  ASSERT_TRUE(dialog_.SelectItem(false));
  FakeCombo& combo = controls_.combos[kLarkDropList];
  ASSERT_EQ(combo.GetCount(), 3);
  EXPECT_EQ(combo.selected, 1) << "the entry of the current value";
  // With no entry selected the commit falls back to the first one, whose value is 1. The combo's
  // index and the value stored are different things: index 2 gives the value 3 below.
  combo.selected = -1;
  ASSERT_TRUE(dialog_.SelectItem(true));
  EXPECT_EQ(static_cast<CPropCombo&>(*(*list)[2]).m_value, 1);
  combo.selected = 2;
  ASSERT_TRUE(dialog_.SelectItem(true));
  EXPECT_EQ(static_cast<CPropCombo&>(*(*list)[2]).m_value, 3);
  EXPECT_EQ(box->choice, 2) << "nothing is written before the apply";
}

TEST_F(PropertyDialogTest, TheFileDialogEmptiesTheValueWhenCancelledAndTakesALowerCasePathOnOK) {
  LarkRecordingBox* box = AddBox("Box1");
  auto list = ListOf(*box);
  dialog_.SetObject(list.get(), box, "Box1");
  controls_.row = 3;
  ASSERT_TRUE(dialog_.SelectItem(false));
  // The path is stored in lower case, whatever case the file dialog returns.
  editors_.file = {true, false, "Pictures/Logo.BMP"};
  dialog_.EditCurrent();
  EXPECT_EQ(editors_.fileInitial, "old.bmp");
  EXPECT_EQ(static_cast<CPropFile&>(*(*list)[3]).m_value, "pictures/logo.bmp");
  // The two cancels differ in the second flag: with true the value is emptied, with false it stays
  // as it was.
  editors_.file = {false, true, ""};
  dialog_.EditCurrent();
  EXPECT_EQ(static_cast<CPropFile&>(*(*list)[3]).m_value, "");
  editors_.file = {false, false, ""};
  static_cast<CPropFile&>(*(*list)[3]).m_value = "kept";
  // The value was set behind the dialog's back, so the row is selected again to load it before
  // editing.
  controls_.row = 3;
  dialog_.SelectItem(false);
  dialog_.EditCurrent();
  EXPECT_EQ(static_cast<CPropFile&>(*(*list)[3]).m_value, "kept") << "a cancel with a file chosen before changes nothing";
}

TEST_F(PropertyDialogTest, AMultipleSelectionCopiesTheEditedRowAndWritesEditedPropertiesToAll) {
  LarkRecordingBox* first = AddBox("Box1");
  LarkRecordingBox* second = AddBox("Box2");
  auto lists = std::make_unique<CPropListArray>();
  // The lists run parallel to the selection: list 0 belongs to the first box, list 1 to the
  // second, with the same rows in the same order. The changed flags have one entry for each of the
  // four rows.
  lists->push_back(ListOf(*first));
  lists->push_back(ListOf(*second));
  std::vector<PVInt32> changed(4, 0);
  std::vector<CLarkOb*> selection{first, second};
  second->text = "other";
  dialog_.SetMulti(lists.get(), &changed, &selection, "two objects");
  EXPECT_EQ(dialog_.GetTarget(), first);
  Type(0, "77");
  ASSERT_TRUE(dialog_.SelectItem(true));
  // Sets the flag of the current row. The flags decide what WriteAll passes on to the objects
  // after the first.
  dialog_.MarkChanged();
  EXPECT_EQ(static_cast<CPropInt&>(*(*(*lists)[1])[0]).m_value, 77);
  EXPECT_EQ(changed, (std::vector<PVInt32>{1, 0, 0, 0}));
  // Set directly in the first list, so row 1 has no flag and the second list is not touched.
  static_cast<CPropStr&>(*(*(*lists)[0])[1]).m_value = "mine";
  dialog_.WriteAll();
  EXPECT_EQ(first->number, 77);
  EXPECT_EQ(second->number, 77);
  EXPECT_EQ(first->text, "mine") << "every property goes to the first";
  EXPECT_EQ(second->text, "other") << "only edited properties go to the others";
}

TEST_F(PropertyDialogTest, CancelAfterApplyRevertsEveryItemAndUpdatesTheTargets) {
  LarkRecordingBox* box = AddBox("Box1");
  auto list = ListOf(*box);
  dialog_.SetObject(list.get(), box, "Box1");
  dialog_.CancelChanges();
  EXPECT_EQ(box->updates, 0) << "nothing to undo before an apply";
  Type(0, "80");
  ASSERT_TRUE(dialog_.SelectItem(true));
  // This row is not the current one, and the apply writes it all the same, yet the box is notified
  // just for the current row.
  static_cast<CPropStr&>(*(*list)[1]).m_value = "edited";
  dialog_.ApplyChanges();
  EXPECT_TRUE(dialog_.IsApplied());
  EXPECT_EQ(box->number, 80);
  EXPECT_EQ(box->text, "edited");
  EXPECT_EQ(box->changed, std::vector<PVUInt32>{27160}) << "the current item's label id";
  const int updatesAfterApply = box->updates;
  // Each item remembers the value the box had when the list was made, 50, and the cancel writes
  // that back in place of the 5.
  box->number = 5;  // changed elsewhere: the revert still puts the value from when the list was made
  dialog_.CancelChanges();
  EXPECT_EQ(box->number, 50);
  EXPECT_EQ(box->text, "short");
  // The whole revert makes one update, not one for each item.
  EXPECT_EQ(box->updates, updatesAfterApply + 1);
}

TEST_F(PropertyDialogTest, AfterApplyThePositionItemsShowTheSnappedRectangle) {
  LarkRecordingBox* box = AddBox("Box1", {10, 10, 60, 30});
  box->snapping = true;
  CPropObArray list;
  for (PVUInt32 id : {27136u, 27137u, 27138u, 27139u}) {
    std::unique_ptr<CPropOb> item = box->CreatePropItem(id, false);
    ASSERT_NE(item, nullptr) << id;
    list.push_back(std::move(item));
  }
  dialog_.SetObject(&list, box, "Box1");
  Type(0, "13");
  ASSERT_TRUE(dialog_.SelectItem(true));
  Type(3, "47");
  ASSERT_TRUE(dialog_.SelectItem(true));
  // The box snaps the rectangle as it is written, so the items are read back afterwards. Without
  // that, rows 0 and 3 would still show 13 and 47 while the box holds 10 and 50.
  dialog_.ApplyChanges();
  LarkRect rect;
  ASSERT_TRUE(box->GetRect(rect));
  EXPECT_EQ(rect, (LarkRect{10, 10, 60, 50}));
  auto value = [&](std::size_t i) { return static_cast<CPropNumber<PVInt32>&>(*list[i]).m_value; };
  EXPECT_EQ(value(0), 10);
  EXPECT_EQ(value(1), 60);
  EXPECT_EQ(value(2), 10);
  EXPECT_EQ(value(3), 50);
}

TEST_F(PropertyDialogTest, TheColourPopupOpensAtTheButtonCellAndCommitsAChangedColour) {
  LarkRecordingBox* box = AddBox("Box1");
  PVInt32 colour = 0x0000FF;
  CPropObArray list;
  list.push_back(std::make_unique<CPropCustColor>(27154, &colour));
  dialog_.SetObject(&list, box, "Box1");
  controls_.row = 0;
  ASSERT_TRUE(dialog_.SelectItem(false));
  // Needed before the popup is opened, which appears at the left top corner of this cell, (120,
  // 40).
  dialog_.SetButtonCell({120, 40, 200, 56});
  dialog_.EditCurrent();
  EXPECT_EQ(editors_.popupAt, (LarkPoint{120, 40}));
  EXPECT_EQ(editors_.popupColour, 0x0000FF);
  dialog_.OnColorNotify(1234, CLarkPropEditDlg::kNotifySelect, 0x00FF00);
  EXPECT_EQ(colour, 0x0000FF) << "another sender is not the popup";
  // The popup's own notification commits and applies at once, so the colour is written without a
  // call to ApplyChanges.
  dialog_.OnColorNotify(CLarkPropEditDlg::kColorPopupId, CLarkPropEditDlg::kNotifySelectDefault, -1);
  EXPECT_EQ(colour, -1) << "committed and applied";
  EXPECT_TRUE(dialog_.IsApplied());
}

TEST_F(PropertyDialogTest, TheFormTargetUpdatesItsViewAndFrameObjects) {
  LarkRecordingBox* viewObject = AddBox("View");
  LarkRecordingBox* frameObject = AddBox("Frame");
  auto list = ListOf(*viewObject);
  // The form is edited through two objects. The first is the dialog's target, and both are updated
  // on an apply.
  dialog_.SetOther(list.get(), viewObject, frameObject, "Form");
  EXPECT_EQ(dialog_.GetTarget(), viewObject);
  dialog_.ApplyChanges();
  EXPECT_EQ(viewObject->updates, 1);
  EXPECT_EQ(frameObject->updates, 1);
  EXPECT_TRUE(viewObject->changed.empty()) << "the form's sources only get the update";
  // Clears the applied state along with the target, so a cancel after this has nothing to revert.
  dialog_.Reset(nullptr);
  EXPECT_EQ(dialog_.GetTarget(), nullptr);
  EXPECT_FALSE(dialog_.IsApplied());
}

}  // namespace
