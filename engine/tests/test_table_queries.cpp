// The table cursor and the editor's table queries: the "none" answers
// outside tables, lazily computed positions and presentation values, the
// shapes of a multi-cell selection, and splitting a cell's last row off.
#include <gtest/gtest.h>

#include "commands/pvtablegrid.h"
#include "editor_test_support.h"
#include "engine/tables/pveditortablequeries.h"
#include "engine/tables/pvtablecursor.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// A test loads a document, picks elements by their position in it and asks a cursor or the
// editor's queries about them. Cell counts from 0 through the whole document, across its tables,
// so an index shifts once a command inserts a cell before it.
class TableQueries : public testing::Test {
protected:
  void Open(const std::string& name) { edtest::open(*editor, edtest::testData(name)); }
  PVDocument& Doc() { return *editor->GetDocument(); }
  PVNode* Cell(const char16_t* name, int skip) { return edtest::find(Doc(), name, skip); }
  void CaretIn(PVNode* node) { editor->SetSelection(PVCaretPos(PVSpan(node, 0, 0), editor.get(), false)); }
  // Selects the cells of the table of the first of them.
  // As the mouse does: the selection goes to the first cell, then the
  // block's cells are set (a selection change drops them).
  void SelectCells(const std::vector<PVNode*>& cells) {
    if (!cells.empty()) CaretIn(cells.front());
    auto& ranges = editor->GetMultiCellRanges();
    // The loop over selection shapes calls this again and again, so the cells of the previous
    // shape must go first. Each new range runs from 0 to the cell's length, covering its whole
    // content, and the list owns the spans.
    ranges.clear();
    for (PVNode* cell : cells) ranges.push_back(std::make_unique<PVSpan>(cell, 0, cell->GetLength()));
  }

  std::unique_ptr<PVDocEditor> editor = std::make_unique<PVDocEditor>();
};

// A cursor may be built on a node outside any table. Its counts and positions then answer 0 and
// its pointers null, so a 0 for a column doesn't prove that the node is a cell; a null grid tells
// the cases apart.
TEST_F(TableQueries, OutsideTablesEveryAnswerIsNone) {
  Open("tables/html.xml");
  PVNode* para = edtest::find(Doc(), u"p");
  PVTableCursor cursor(*editor, para);
  EXPECT_EQ(nullptr, cursor.GetGrid());
  EXPECT_EQ(0, cursor.GetColumnCount());
  EXPECT_EQ(0, cursor.CellColumn(para));
  EXPECT_EQ(0, cursor.CurrentCellRowSpan());
  EXPECT_EQ(0, cursor.CellValue5(para));
  EXPECT_EQ(nullptr, cursor.FirstRow());
  CaretIn(para);
  EXPECT_EQ(kTableSelectionNoTable, pvTableSelectionKind(*editor));
  EXPECT_EQ(nullptr, pvFindTableOfSelection(*editor));
}

TEST_F(TableQueries, CursorComputesPositionsAndValuesWhenAsked) {
  Open("tables/html.xml");
  PVNode* a = Cell(u"td", 2);
  PVTableCursor cursor(*editor, a);
  ASSERT_TRUE(cursor.GetGrid());
  EXPECT_EQ(5, cursor.GetRowCount());
  // Rows count from 0 and the last row is inclusive: the cell runs from row 1 to row 4 of 5, which
  // is four rows, the last of the table among them.
  EXPECT_EQ(1, cursor.CellRow(a));
  EXPECT_EQ(4, cursor.CellLastRow(a));
  EXPECT_TRUE(cursor.IsMultiRow(a, true));
  EXPECT_FALSE(cursor.IsMultiColumn(a, true));
  EXPECT_TRUE(cursor.IsMultiColumn(Cell(u"td", 5), true));  // D
  // A node that is no cell is refused here, whereas CellValue5 below answers a default for a row
  // instead of failing.
  EXPECT_TRUE(edtest::refused([&] { cursor.IsMultiColumn(edtest::find(Doc(), u"p"), true); }));
  // A row has no cell record: the named default.
  EXPECT_EQ(2, cursor.CellValue5(edtest::find(Doc(), u"tr", 2)));
  // A value written as zero is kept and not taken for a missing one: TableValue3 answers 0, while
  // TableValue4 falls back to 2 where the attribute is absent.
  EXPECT_EQ(50, cursor.TableValue1());
  EXPECT_EQ(2, cursor.TableValue2());
  EXPECT_EQ(0, cursor.TableValue3());  // BORDER="0"
  EXPECT_EQ(2, cursor.TableValue4());  // no CELLSPACING
  EXPECT_EQ(4, cursor.TableValue5());
  // Starts at a value other than the expected one, so the 0 below proves that the call wrote
  // through the pointer.
  PVInt32 rule = 7;
  cursor.CellValue2(&rule, a);
  EXPECT_EQ(0, rule);
  EXPECT_EQ(edtest::find(Doc(), u"thead"), cursor.FindTablePart(kPVRoleHead));
  // Chooses the row that the next two answers refer to. Once the last cell has been asked for, the
  // current cell is that same cell.
  ASSERT_TRUE(cursor.GoToRow(1));
  EXPECT_EQ(Cell(u"td", 4), cursor.LastCellOfCurrentRow());  // C
  EXPECT_EQ(Cell(u"td", 4), cursor.CurrentCell());
}

TEST_F(TableQueries, SplittingOffTheLastRowLeavesAnEmptyCellOfTheSameTypeBelow) {
  Open("tables/html.xml");
  // The second table starts at td 8 with three cells to a row, so 11 is the first cell of its
  // second row.
  PVNode* b1 = Cell(u"td", 11);
  {
    // b1 is made to span the last two rows first.
    PVTableCursor cursor(*editor, b1);
    cursor.GetGrid()->SetCellRowSpan(b1, 2);
  }
  // A new cursor is built after each change to the table, so that its positions come from the
  // changed markup.
  PVTableCursor cursor(*editor, b1);
  ASSERT_EQ(2, cursor.CellLastRow(b1) - cursor.CellRow(b1) + 1);
  cursor.SplitOffLastRow(b1);
  const std::string text = edtest::written(Doc());
  EXPECT_NE(std::string::npos, text.find("<tr><td>b1</td><td>b2</td><td>b3</td></tr>")) << text;
  EXPECT_NE(std::string::npos, text.find("<tr><td></td><td>c1</td>")) << text;
  PVTableCursor after(*editor, b1);
  // The new cell is the first of the third row, ahead of c1, and so takes over index 14 (8 + 2 *
  // 3). c1 was never removed when b1 grew over its row, which is why that row now has four cells.
  PVNode* piece = Cell(u"td", 14);
  EXPECT_EQ(0, after.CellColumn(piece));
  EXPECT_EQ(2, after.CellRow(piece));
  EXPECT_EQ(4, after.GetColumnCount());  // c1 to c3 move one column right
}

TEST_F(TableQueries, SelectionKindsFollowTheShapeOfTheSelectedCells) {
  Open("tables/html.xml");
  // Turns a row and column of the second table into a document-wide index: (1, 1) is 8 + 3 + 1 =
  // 12. This holds only while each row has three cells of its own and nothing is inserted.
  auto cell = [&](int row, int column) { return Cell(u"td", 8 + row * 3 + column); };
  CaretIn(cell(1, 1));
  EXPECT_EQ(kTableSelectionCaretInCell, pvTableSelectionKind(*editor));
  EXPECT_EQ(cell(1, 1), pvEnclosingCellElement(*editor, cell(1, 1)));
  // The search begins with the node itself, so a cell is its own answer; a row that lies in no
  // cell gives null.
  EXPECT_EQ(nullptr, pvEnclosingCellElement(*editor, edtest::find(Doc(), u"tr", 3)));
  EXPECT_EQ(edtest::find(Doc(), u"table", 1), pvFindTableOfSelection(*editor));
  EXPECT_EQ(edtest::find(Doc(), u"table", 1), pvFindCellTable(*editor, *editor->GetSelection()));

  struct Case {
    std::vector<std::pair<int, int>> cells;
    PVInt32 kind;
    bool spansColumns;
  };
  // Whole columns needn't be adjacent, as columns 0 and 2 show. One extra cell beside a full
  // column makes the shape plain cells, and the full table is reported as all cells although its
  // rows and columns are whole too. A single column is a whole column that doesn't span columns.
  const Case cases[] = {
      {{{1, 1}}, kTableSelectionOneCell, false},
      {{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}, kTableSelectionWholeRows, true},
      {{{0, 0}, {1, 0}, {2, 0}, {0, 2}, {1, 2}, {2, 2}}, kTableSelectionWholeColumns, true},
      {{{0, 0}, {1, 0}, {2, 0}, {2, 1}}, kTableSelectionCells, true},
      {{{0, 1}, {1, 1}, {2, 1}}, kTableSelectionWholeColumns, false},
      {{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}, kTableSelectionAllCells, true},
  };
  for (const Case& c : cases) {
    std::vector<PVNode*> nodes;
    for (auto [row, column] : c.cells) nodes.push_back(cell(row, column));
    SelectCells(nodes);
    EXPECT_EQ(c.kind, pvTableSelectionKind(*editor)) << c.cells.size() << " cells";
    EXPECT_EQ(c.spansColumns, pvSelectionSpansColumns(*editor)) << c.cells.size() << " cells";
    EXPECT_TRUE(pvSelectionHasAncestor(*editor, u"table"));
    EXPECT_FALSE(pvSelectionHasAncestor(*editor, u"thead"));
  }
}

TEST_F(TableQueries, CalsTablesAreFoundThroughTheirOuterElement) {
  Open("tables/cals.xml");
  bool cals = false;
  EXPECT_TRUE(pvHasTableElements(*editor, &cals));
  EXPECT_TRUE(cals);
  PVNode* b2 = Cell(u"entry", 12);
  CaretIn(b2);
  EXPECT_TRUE(pvIsInTable(*editor, *editor->GetSelection()));
  EXPECT_EQ(kTableSelectionCaretInCell, pvTableSelectionKind(*editor));
  // The answer is the element around the whole CALS table, not the group inside it that holds the
  // rows.
  EXPECT_EQ(edtest::find(Doc(), u"informaltable", 1), pvFindTableOfSelection(*editor));
  // The two entries lie in different columns but fill neither a row nor a column, so the kind is
  // plain cells.
  SelectCells({Cell(u"entry", 9), b2});
  EXPECT_EQ(kTableSelectionCells, pvTableSelectionKind(*editor));
  EXPECT_TRUE(pvSelectionSpansColumns(*editor));
}

}  // namespace
