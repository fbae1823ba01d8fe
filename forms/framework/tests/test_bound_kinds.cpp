// The bound control kinds on a form with a data source: rows chosen in a
// combo or list reach every bound control; the free entry; their records.
#include "forms/framework/boundkinds/qfcombo.h"
#include "forms/framework/boundkinds/qfedit.h"
#include "forms/framework/boundkinds/qflistbox.h"
#include "forms/framework/boundkinds/qfocx.h"
#include "forms/framework/boundkinds/qftext.h"
#include "forms/framework/databound/qfdatasourceob.h"
#include "forms/framework/draw/larkrecordingdc.h"
#include "forms/framework/testkinds/larkmemorywindows.h"
#include "forms/framework/tests/larktestdatasource.h"
#include "forms/framework/tests/larktestview.h"
#include "platform/ui/pvheadlessui.h"
#include "script/slarchive.h"

#include <gtest/gtest.h>

namespace {

// Makes a bound control for the tests: T's own factory creates it, the view adopts it under the
// base name, and both binding names are set before the caller creates a window. That order matters
// for lists, which fill from their column while the window is being made.
template <class T>
T* add(LarkTestView& view, const char* base, const char* column, const LarkRect& rect = {10, 10, 110, 30}) {
  auto* made = static_cast<T*>(view.Adopt(static_cast<CLarkOb*>(T::CreateObject()), base, rect));
  made->m_strDataSource = "Orders";
  made->m_strDataColumn = column;
  return made;
}

// Works only once the control has a child window, because the window pointer is used unchecked and
// cast to the in-memory kind made by factory_.
LarkMemoryList& listOf(CLarkCtrl& ctrl) { return static_cast<LarkMemoryChildWindow*>(ctrl.GetChildWindow())->list; }
std::string textOf(CLarkCtrl& ctrl) { return ctrl.GetChildWindow()->GetText(); }

std::vector<std::string> entries(CLarkCtrl& ctrl) {
  std::vector<std::string> out;
  for (const auto& entry : listOf(ctrl).entries) out.push_back(entry.first);
  return out;
}

// Sets up one form with four controls bound to the same source, so a row picked in one can be
// watched in the others. Three controls bind to Name and the edit binds to Id, which makes a row
// change visible as a number.
class BoundKinds : public ::testing::Test {
protected:
  void SetUp() override {
    // The second name holds a line break on purpose: code that split the column text into lines
    // would count four rows instead of three. The ids equal the row numbers counted from 1, while
    // list selections count from 0.
    LarkTestTables()[u"Orders"] = {{u"Id", u"Name"}, {{u"1", u"Ann"}, {u"2", u"Bob\r\nand Co"}, {u"3", u"Cy"}}};
    source_ = static_cast<QFDataSourceOb*>(view_.Adopt(static_cast<CLarkOb*>(QFDataSourceOb::CreateObject()), "Source",
                                                       {0, 0, 28, 28}));
    // Controls find the source by this name, so it has to equal the m_strDataSource set in add().
    // The base name given to Adopt plays no part in the binding.
    source_->m_strName = "Orders";
    // The component is open before it is handed to the source and before any window exists, so the
    // lists find rows to read. The fixture takes one reference and never releases it itself;
    // component_ is a plain pointer kept for looking at the current row.
    auto* component = new LarkTestDataSource;
    component->AddRef();
    component->Open(u"Orders");
    source_->m_source.Attach(component);
    component_ = component;
    combo_ = add<QFCombo>(view_, "Combo", "Name");
    list_ = add<QFListBox>(view_, "List", "Name");
    edit_ = add<QFEdit>(view_, "Edit", "Id");
    text_ = add<QFText>(view_, "Text", "Name");
    // The text is not in this loop because the tests give it no child window; what it shows is
    // read from m_strText. A failure here is fatal, so no test body runs with a missing window.
    for (CLarkCtrl* ctrl : std::initializer_list<CLarkCtrl*>{combo_, list_, edit_}) ASSERT_TRUE(ctrl->CreateChildWindow(0, 0));
    // Neither text occurs in the table, so seeing one of them later proves that a control fell
    // back to its own value.
    edit_->m_strDataValue = "own id";
    text_->m_strDataValue = "own name";
  }
  // Plays the user's choice in two steps. Setting the selection alone tells the control nothing,
  // so the notification is delivered by hand, and it comes second because the control looks up the
  // selected entry when notified.
  void pick(CLarkCtrl& ctrl, int index, PVUInt32 code = 1) {
    listOf(ctrl).SetCurSel(index);
    ctrl.OnChildNotify(0, code);
  }

  // Members are built from top to bottom and destroyed in reverse, so the data source class and
  // the window factory exist before the view and outlast it.
  LarkTestDataSourceClass class_;
  LarkMemoryWindowFactory factory_;
  LarkTestView view_;
  QFDataSourceOb* source_ = nullptr;
  LarkTestDataSource* component_ = nullptr;
  QFCombo* combo_ = nullptr;
  QFListBox* list_ = nullptr;
  QFEdit* edit_ = nullptr;
  QFText* text_ = nullptr;
};

TEST_F(BoundKinds, TheListsAreFilledFromTheirColumnOneEntryARow) {
  // The carriage return and the line feed each become one blank, hence the two blanks between
  // "Bob" and "and".
  EXPECT_EQ(entries(*combo_), (std::vector<std::string>{"Ann", "Bob  and Co", "Cy"}));
  EXPECT_EQ(entries(*list_), (std::vector<std::string>{"Ann", "Bob  and Co", "Cy"}))
      << "a line break inside a value is no second entry";
  EXPECT_EQ(list_->m_rowIds.Size(), 3u);
  // Making the window a second time fills the list again. Record ids that were added without
  // dropping the old ones would give 6 here.
  list_->DestroyControlWindow();
  ASSERT_TRUE(list_->CreateChildWindow(0, 0));
  EXPECT_EQ(list_->m_rowIds.Size(), 3u) << "the earlier records are let go at a refill";
}

TEST_F(BoundKinds, ARowChosenInTheComboShowsInEveryBoundControl) {
  pick(*combo_, 1);
  // Entry 1 counts from 0 and row 2 counts from 1, so both mean Bob.
  EXPECT_EQ(component_->currentRow, 2);
  EXPECT_EQ(textOf(*edit_), "2");
  // The text gets the raw value with its line break; only list entries have it replaced by blanks.
  EXPECT_EQ(text_->m_strText, "Bob\r\nand Co");
  EXPECT_EQ(listOf(*list_).selection, 1) << "the list follows";
  EXPECT_EQ(listOf(*combo_).selection, 1);
  // The choice also travels the other way, from the list to the combo. Entry 2 has to be row 3;
  // counting lines would have made it the fourth.
  pick(*list_, 2);
  EXPECT_EQ(component_->currentRow, 3) << "the row after the one with a line break is still the third";
  EXPECT_EQ(textOf(*edit_), "3");
  EXPECT_EQ(listOf(*combo_).selection, 2);
}

TEST_F(BoundKinds, TheFreeEntryShowsEachControlsOwnValue) {
  // Makes Ann's row current first, so the 0 expected further down can only come from picking the
  // free entry.
  pick(*combo_, 0);
  // A value that matches no row is put in front of the three names, which moves Ann from entry 0
  // to entry 1 and makes four entries in all.
  combo_->SetDataValue("typed");
  ASSERT_EQ(entries(*combo_).front(), "typed");
  combo_->SetDataValue("typed again");
  EXPECT_EQ(entries(*combo_).front(), "typed") << "the free entry is not renamed";
  EXPECT_EQ(entries(*combo_).size(), 4u);
  pick(*combo_, 0);
  EXPECT_EQ(component_->currentRow, 0) << "no row";
  EXPECT_EQ(textOf(*edit_), "own id");
  EXPECT_EQ(text_->m_strText, "own name");
}

TEST_F(BoundKinds, AnEntryOfTheAuthorsOwnHasNoRow) {
  pick(*combo_, 1);
  auto* other = static_cast<QFCombo*>(view_.Adopt(static_cast<CLarkOb*>(QFCombo::CreateObject()), "Combo", {}));
  // The item is given before the window is made and the binding names only afterwards, so the
  // combo keeps this single entry and is not filled from the column.
  other->m_items.m_items = {{"Mine", 42}};
  ASSERT_TRUE(other->CreateChildWindow(0, 0));
  other->m_strDataSource = "Orders";
  other->m_strDataColumn = "Name";
  // Row 2 was current until now. The entry carries 42, which belongs to no record of the source,
  // so the choice clears the current row instead of leaving the old one.
  pick(*other, 0);
  EXPECT_EQ(component_->currentRow, 0) << "its value is no row id";
}

TEST_F(BoundKinds, DeletingTheSourceLeavesTheControlsUnbound) {
  // Detaching the source clears both names in all four controls, including the text that has no
  // window, so none keeps the name of a source that is gone.
  EXPECT_TRUE(source_->DetachAnchors());
  for (QFDataBoundOb* bound : std::initializer_list<QFDataBoundOb*>{combo_, list_, edit_, text_}) {
    EXPECT_EQ(bound->m_strDataSource, "");
    EXPECT_EQ(bound->m_strDataColumn, "");
  }
}

TEST_F(BoundKinds, NumDroppedZeroLeavesHalfAnEntry) {
  EXPECT_EQ(combo_->m_nDropRows, 6);
  combo_->m_nDropRows = 0;
  combo_->OnNumDroppedChanged();
  const LarkRect window = static_cast<LarkMemoryChildWindow*>(combo_->GetChildWindow())->rect;
  // The control's rectangle runs from 10 to 30, which gives the 20. With no rows to drop, half a
  // text line is added below it.
  EXPECT_EQ(window.Height(), 20 + combo_->m_nTextHeight / 2);
  EXPECT_NE(combo_->GetWindowStyle() & kLarkWsVScroll, 0u);
}

TEST_F(BoundKinds, TheEditIsAlwaysSingleLineAndTheMultiLineEditLosesThePasswordStyle) {
  edit_->m_nAlign = 1;  // a centred one-line edit of the base takes the multi-line styles
  EXPECT_EQ(edit_->GetWindowStyle() & (kLarkEsMultiline | kLarkEsWantReturn), 0u);
  auto* multi = add<QFMultiLineEdit>(view_, "Memo", "Name");
  // The case is set directly, past the property list that would not offer it, so the record comes
  // from an object in the barred state. After the round trip it has to read back as 0.
  multi->m_nCase = CEditCtrlOb::kPassword;
  CSLArchiveWriter writer;
  multi->Serialize(writer);
  auto* read = add<QFMultiLineEdit>(view_, "Memo", "Name");
  CSLArchiveReader reader(writer.Bytes());
  read->Serialize(reader);
  EXPECT_EQ(read->m_nCase, 0);
  EXPECT_NE(read->GetWindowStyle() & kLarkEsMultiline, 0u);
  std::unique_ptr<CPropOb> item = read->CreatePropItem(CEditCtrlOb::kPropCase, true);
  EXPECT_EQ(dynamic_cast<CPropCombo&>(*item).m_choices.size(), 3u) << "no password choice";
  // This window is made before the row is picked, so the memo has to follow the combo although it
  // joined the form after the fixture was set up.
  ASSERT_TRUE(read->CreateChildWindow(0, 0));
  pick(*combo_, 1);
  EXPECT_EQ(textOf(*read), "Bob\r\nand Co");
  // A lone line feed is widened to the pair an edit control needs, while the pair already there is
  // not doubled.
  read->SetWindowText("one\ntwo\r\nthree");
  EXPECT_EQ(textOf(*read), "one\r\ntwo\r\nthree");
}

TEST_F(BoundKinds, TheTextKeepsItsVerticalAlignmentInItsRecord) {
  EXPECT_EQ(text_->m_nVertAlign, 6);
  text_->m_nVertAlign = QFText::kBottom;
  CSLArchiveWriter writer;
  text_->Serialize(writer);
  auto* read = add<QFText>(view_, "Text", "Name");
  CSLArchiveReader reader(writer.Bytes());
  read->Serialize(reader);
  // Reading has to use up exactly what was written; a field missing on either side would leave
  // bytes over or shift whatever follows in a form's file.
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(read->m_nVertAlign, QFText::kBottom);
  EXPECT_FALSE(read->IsTopAligned());
  read->m_nVertAlign = 0;
  EXPECT_TRUE(read->IsTopAligned());
}

TEST(TextAlignment, OneShortLineIsPlacedByBothAlignments) {
  // With a 20 x 10 text, centring gives a left edge of (100 - 20) / 2 = 40 and a top of (50 - 10)
  // / 2 = 20; the far edges give 80 and 40. A centred 200 x 100 text would start at -50, -25 and
  // is cut back to the area.
  const LarkRect area{0, 0, 100, 50};
  EXPECT_EQ(QFAlignText(area, {20, 10}, 6, 6), (LarkRect{40, 20, 60, 30})) << "centred both ways";
  EXPECT_EQ(QFAlignText(area, {20, 10}, 0, 0), (LarkRect{0, 0, 20, 10})) << "top left";
  EXPECT_EQ(QFAlignText(area, {20, 10}, 2, 8), (LarkRect{80, 40, 100, 50})) << "bottom right";
  EXPECT_EQ(QFAlignText(area, {200, 100}, 6, 6), area) << "cut to the area";
}

TEST_F(BoundKinds, AComponentControlThatCannotBeMadeIsRefused) {
  PVHeadlessUserInterface ui(false);
  pvSetUserInterface(&ui);
  auto* ocx = static_cast<QFOcx*>(view_.Adopt(static_cast<CLarkOb*>(QFOcx::CreateObject()), "Ocx", {}));
  // A class that nothing here makes: chosen without asking, then refused.
  ocx->m_clsid = pvGuid("0A0B0C0D-1111-2222-3333-444455556666");
  EXPECT_FALSE(ocx->CanCreate());
  // The interface object lives on this stack frame, so it is unhooked before the assertion below,
  // which could leave the test early and keep a dangling pointer installed.
  pvSetUserInterface(nullptr);
  ASSERT_EQ(ui.shown().size(), 1u);
  EXPECT_EQ(ui.shown()[0].text, u"The selected ActiveX control is not supported by the Form Layout Tool.");
}

}  // namespace
