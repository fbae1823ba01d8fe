#include "dyn_fakes.h"
#include "panes/dialogkit/pvdynbutton.h"
#include "panes/dialogkit/pvdynheader.h"
#include "panes/dialogkit/pvdynlist.h"
#include "panes/dialogkit/pvdynunits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using dyntest::FakeSystem;
using dyntest::FakeWindow;
using dyntest::HookDialog;
using dyntest::RecordingTarget;

constexpr int kWidths[] = {10, 10};

std::vector<std::u16string> firstCells(PVDynList& list) {
  std::vector<std::u16string> cells;
  for (int row = 0; row < list.RowCount(); ++row) cells.emplace_back(list.GetCell(row, 0));
  return cells;
}

void addRow(PVDynList& list, const char16_t* first, const char16_t* second) {
  const PVWChar* cells[] = {first, second};
  list.AddRow(cells, 2);
}

class DynList : public ::testing::Test {
protected:
  DynList() : list(NewDynList(&dialog, 30, u"Names", 2, kWidths, 5, 0, true)) {
    list->ClearRows();
    addRow(*list, u"b", u"3");
    addRow(*list, u"A", u"1");
    addRow(*list, u"a", u"2");
  }
  HookDialog dialog;
  PVDynList* list;
};

TEST_F(DynList, RowsSortWithoutRegardToCaseAndEqualKeysKeepTheirOrder) {
  EXPECT_EQ(firstCells(*list), (std::vector<std::u16string>{u"A", u"a", u"b"}));
  EXPECT_TRUE(list->Sort(2));
  EXPECT_EQ(firstCells(*list), (std::vector<std::u16string>{u"A", u"a", u"b"}));
  addRow(*list, u"c", u"0");
  EXPECT_EQ(firstCells(*list).front(), u"c");
  EXPECT_FALSE(list->Sort(3));
  EXPECT_FALSE(list->Sort(0));
  EXPECT_EQ(list->GetSortColumn(), 2);
}

TEST_F(DynList, CellsOutsideTheRowsOrColumnsAreNull) {
  struct Case {
    int row, column;
    const char16_t* cell;
  } cases[] = {{0, 0, u"A"}, {0, 1, u"1"}, {2, -1, u"b\t3"}, {3, 0, nullptr}, {-1, 0, nullptr}, {0, 2, nullptr}};
  for (const Case& c : cases) {
    const PVWChar* cell = list->GetCell(c.row, c.column);
    if (!c.cell) {
      EXPECT_EQ(cell, nullptr) << c.row << "," << c.column;
    } else {
      EXPECT_EQ(std::u16string(cell), c.cell) << c.row << "," << c.column;
    }
  }
}

TEST_F(DynList, ARowIsCutAtOneHundredAndEightyCharacters) {
  const std::u16string longCell(200, u'x');
  const PVWChar* cells[] = {u"first", longCell.c_str()};
  list->AddRow(cells, 2);
  const std::u16string row = list->GetCell(3, -1);
  EXPECT_EQ(row.size(), PVDynList::kMaxRowLength);
  EXPECT_EQ(row.substr(0, 6), u"first\t");
}

TEST_F(DynList, SelectStringWithAMissingTextSelectsTheFirstRow) {
  list->SelectString(u"b", true);
  EXPECT_EQ(list->GetInt(), 2);
  list->SelectString(u"nowhere", true);
  EXPECT_EQ(list->GetInt(), 0);
}

TEST_F(DynList, ADraggedHeaderColumnKeepsFortyPixelsAndTheRowsAreCutAgain) {
  FakeSystem system;
  list->SetHeaderId(31);
  list->SetColumnTitles(u"Name\tValue");
  addRow(*list, u"a rather long name", u"9");
  system.whileModal = [&](PVDynDialog& d, FakeWindow& window) {
    const dyntest::FakeControl& control = window.control(30);
    EXPECT_EQ(control.columnTitles, (std::vector<std::u16string>{u"Name", u"Value"}));
    EXPECT_EQ(control.columnWidths, HeaderWidthsFromTabStops(list->TabStops()));
    d.OnHeaderNotify(31, PVDynList::kHeaderEndTrack, 0, 10);
    EXPECT_EQ(control.columnWidths[0], kDynMinColumnWidth);
    EXPECT_EQ(control.tabStops, TabStopsFromHeader(control.columnWidths));
    const std::u16string shown = control.entries[2];  // after A and a, before b
    EXPECT_EQ(shown, FitRowToHeader(control.columnWidths, u"a rather long name\t9"));
    EXPECT_NE(shown.find(u"...\t9"), std::u16string::npos);
    d.OnHeaderNotify(31, PVDynList::kHeaderItemClick, 1, -1);
    EXPECT_EQ(list->GetSortColumn(), 2);
  };
  dialog.Show(true);
}

TEST_F(DynList, ADoubleClickPressesTheEnabledButtonOfTheSameCommand) {
  FakeSystem system;
  RecordingTarget target;
  HookDialog picker;
  auto* names = new PVDynList(u"", nullptr, nullptr, 1, kWidths, 40, &picker, false, 555, nullptr, true, 0, 3);
  names->ClearRows();
  const PVWChar* cell[] = {u"only"};
  names->AddRow(cell, 1);
  auto* insert = new PVDynButton(u"Insert", nullptr, nullptr, 41, &picker, false, 555, &target);
  system.whileModal = [&](PVDynDialog& d, FakeWindow&) {
    d.OnControlCommand(40, PVDynList::kSelChange);
    EXPECT_TRUE(target.seen.empty());
    insert->Disable();
    d.OnControlCommand(40, PVDynList::kDoubleClick);
    EXPECT_TRUE(target.seen.empty());
    insert->Enable();
    d.OnControlCommand(40, PVDynList::kDoubleClick);
  };
  picker.Show(true);
  ASSERT_EQ(target.seen.size(), 1u);
  EXPECT_EQ(target.seen[0].id, 555);
}

TEST(DynHeader, TextsAreCutWithDotsToTheirColumn) {
  const int letter = MeasureDynTextWidth(u"x");
  struct Case {
    std::u16string text;
    int width;
    std::u16string cut;
  } cases[] = {
      {u"abcdef", 6 * letter, u"abcdef"},
      {u"abcdefgh", 6 * letter, u"abc..."},
      {u"abcdefgh", 3 * letter, u"..."},
      {u"abcdefgh", 2 * letter, u".."},
      {u"abcdefgh", 0, u""},
  };
  for (const Case& c : cases) EXPECT_EQ(FitTextToColumn(c.text, c.width), c.cut) << c.width;
  EXPECT_EQ(GetHeaderColumnWidth({50, 50}, 0), 45);
  EXPECT_EQ(GetHeaderColumnWidth({50, 5}, 1), 0);
  EXPECT_EQ(HeaderWidthsFromTabStops({20, 60}), (std::vector<int>{30, 60}));
  EXPECT_EQ(TabStopsFromHeader({30, 60}), (std::vector<int>{25, 65}));
}

}  // namespace
