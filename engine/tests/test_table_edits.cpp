// Structural table edits through the table cursor and its grid: rows put in,
// taken out and put back, a cell merged with the row above it, cells split
// off a spanning cell, and the checks before cells are merged.
#include <gtest/gtest.h>

#include "base/core/pvfailure.h"
#include "base/core/pvmessages.h"
#include "commands/pvtablegrid.h"
#include "commands/pvtablegridedits.h"
#include "editor_test_support.h"
#include "engine/tables/pvtablecursor.h"
#include "engine/tables/pvtablefailure.h"
#include "commands/tests/gridlayouttext.h"

#include <memory>
#include <string>
#include <vector>

namespace {

class TableEdits : public testing::Test {
protected:
  void SetUp() override { edtest::open(*editor, edtest::testData("tables/html.xml")); }
  PVDocument& Doc() { return *editor->GetDocument(); }
  // The cells of the plain 3 x 3 table: a1 is (0, 0), c3 is (2, 2).
  PVNode* At(int row, int column) { return edtest::find(Doc(), u"td", 8 + row * 3 + column); }
  std::string Text() { return edtest::written(Doc()); }
  static void Remove(PVNode* cell) {
    cell->Unlink();
    cell->DeleteSubtree();
  }

  std::unique_ptr<PVDocEditor> editor = std::make_unique<PVDocEditor>();
};

constexpr char kPlain[] = "0,0 1,0 2,0 | 0,1 1,1 2,1 | 0,2 1,2 2,2";

TEST_F(TableEdits, RowsGoInOutAndBackAroundACellMergedWithTheRowAbove) {
  PVNode* b2 = At(1, 1);
  PVNode* a2 = At(0, 1);
  PVTableCursor cursor(*editor, b2);
  ASSERT_EQ(pvGridLayoutText(*cursor.GetGrid()), kPlain);

  // A cell in the first row has no row above: nothing changes.
  EXPECT_TRUE(cursor.MergeWithRowAbove(At(0, 0)).empty());
  EXPECT_EQ(pvGridLayoutText(*cursor.GetGrid()), kPlain);

  const std::vector<PVNode*> covered = cursor.MergeWithRowAbove(b2);
  ASSERT_EQ(covered, std::vector<PVNode*>{a2});
  Remove(a2);
  EXPECT_EQ(pvGridLayoutText(*cursor.GetGrid()), "0,0 1,0+1x2 2,0 | 0,1 2,1 | 0,2 1,2 2,2");
  EXPECT_NE(Text().find(">b2</td>"), std::string::npos);

  // Below row 0 the spanning cell grows; the others get a cell under them.
  PVNode* added = cursor.InsertRow(1, false);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(pvGridLayoutText(*cursor.GetGrid()), "0,0 1,0+1x3 2,0 | 0,1 2,1 | 0,2 2,2 | 0,3 1,3 2,3");
  EXPECT_NE(Text().find("<tr><td></td><td></td></tr>"), std::string::npos) << Text();

  std::unique_ptr<PVDocument> removed = cursor.RemoveRow(1);
  ASSERT_NE(removed, nullptr);
  EXPECT_EQ(pvGridLayoutText(*cursor.GetGrid()), "0,0 1,0+1x2 2,0 | 0,1 2,1 | 0,2 1,2 2,2");
  EXPECT_EQ(Text().find("<tr><td></td><td></td></tr>"), std::string::npos);
  cursor.RestoreRow(std::move(removed), 1);
  EXPECT_EQ(pvGridLayoutText(*cursor.GetGrid()), "0,0 1,0+1x3 2,0 | 0,1 2,1 | 0,2 2,2 | 0,3 1,3 2,3");

  // Above row 0 a whole row of new cells, one for each cell that starts there.
  ASSERT_NE(cursor.InsertRow(0, true), nullptr);
  EXPECT_EQ(pvGridLayoutText(*cursor.GetGrid()), "0,0 1,0 2,0 | 0,1 1,1+1x3 2,1 | 0,2 2,2 | 0,3 2,3 | 0,4 1,4 2,4");
  EXPECT_EQ(cursor.InsertRow(9, true), nullptr);
}

TEST_F(TableEdits, ASpanningCellGivesUpItsFirstOrLastColumnOrRow) {
  PVNode* a1 = At(0, 0);
  PVTableCursor cursor(*editor, a1);
  PVTableGrid& grid = *cursor.GetGrid();
  Remove(At(0, 1));
  grid.SetCellColSpan(a1, 2);
  ASSERT_EQ(pvGridLayoutText(grid), "0,0+2x1 2,0 | 0,1 1,1 2,1 | 0,2 1,2 2,2");

  cursor.SplitOffLastColumn(a1);
  EXPECT_EQ(pvGridLayoutText(grid), kPlain);
  EXPECT_NE(Text().find("<tr><td>a1</td><td></td><td>a3</td></tr>"), std::string::npos) << Text();

  Remove(At(0, 1));  // the cell split off
  grid.SetCellColSpan(a1, 2);
  cursor.SplitOffFirstColumn(a1);
  EXPECT_EQ(pvGridLayoutText(grid), kPlain);
  EXPECT_NE(Text().find("<tr><td></td><td>a1</td><td>a3</td></tr>"), std::string::npos) << Text();

  // A cell two rows high keeps its content in the lower row; a copy of it
  // takes the upper one.
  PVNode* b1 = At(1, 0);
  Remove(At(2, 0));
  grid.SetCellRowSpan(b1, 2);
  ASSERT_EQ(pvGridLayoutText(grid), "0,0 1,0 2,0 | 0,1+1x2 1,1 2,1 | 1,2 2,2");
  cursor.SplitOffFirstRow(b1);
  EXPECT_EQ(pvGridLayoutText(grid), kPlain);
  EXPECT_NE(Text().find("<tr><td></td><td>b2</td>"), std::string::npos) << Text();
  EXPECT_NE(Text().find("<tr><td>b1</td><td>c2</td>"), std::string::npos) << Text();
}

TEST_F(TableEdits, AColumnGoesInBesideItsNeighboursAndAcrossASpanningCell) {
  PVNode* a1 = At(0, 0);
  PVTableCursor cursor(*editor, a1);
  PVTableGrid& grid = *cursor.GetGrid();
  ASSERT_TRUE(cursor.InsertColumn(1, false));
  EXPECT_EQ(pvGridLayoutText(grid), "0,0 1,0 2,0 3,0 | 0,1 1,1 2,1 3,1 | 0,2 1,2 2,2 3,2");
  EXPECT_NE(Text().find("<tr><td>a1</td><td></td><td>a2</td><td>a3</td></tr>"), std::string::npos) << Text();
  std::unique_ptr<PVDocument> removed = cursor.RemoveColumn(1);
  ASSERT_NE(removed, nullptr);
  EXPECT_EQ(pvGridLayoutText(grid), kPlain);
  EXPECT_EQ(removed->GetRoot()->GetLength(), 3u);

  // Across a cell two columns wide the cell grows; the other rows get cells.
  Remove(At(0, 1));
  grid.SetCellColSpan(a1, 2);
  ASSERT_TRUE(cursor.InsertColumn(1, true));
  EXPECT_EQ(pvGridLayoutText(grid), "0,0+3x1 3,0 | 0,1 1,1 2,1 3,1 | 0,2 1,2 2,2 3,2");
  removed = cursor.RemoveColumn(1);
  EXPECT_EQ(pvGridLayoutText(grid), "0,0+2x1 2,0 | 0,1 1,1 2,1 | 0,2 1,2 2,2");
  EXPECT_EQ(removed->GetRoot()->GetLength(), 2u);
}

TEST_F(TableEdits, AMergeIsCheckedAgainstTheCellsItWouldCut) {
  PVNode* a1 = At(0, 0);
  PVTableCursor cursor(*editor, a1);
  PVTableGrid& grid = *cursor.GetGrid();
  PVNode* b1 = At(1, 0);
  PVNode* b2 = At(1, 1);
  PVNode* a3 = At(0, 2);
  PVNode* c1 = At(2, 0);
  Remove(At(0, 1));
  grid.SetCellColSpan(a1, 2);
  using D = PVMergeDirection;
  struct Case {
    PVNode* cell;
    D direction;
    bool empty;
    PVInt32 code;
  };
  const Case cases[] = {
      {b1, D::kRight, false, 0}, {b1, D::kUp, false, 6},  {b2, D::kUp, false, 5}, {a3, D::kLeft, false, 5},
      {b1, D::kRight, true, 9},  {c1, D::kDown, false, 4}, {a1, D::kLeft, false, 1}, {b1, D::kDown, false, 0},
  };
  for (const Case& c : cases) {
    const PVMergeCheck check = pvCheckMerge(grid, c.cell, c.direction, c.empty);
    EXPECT_EQ(check.code, c.code) << "case " << (&c - cases);
  }
  EXPECT_EQ(cursor.CheckMerge(b1, 0, false, false), std::vector<PVNode*>{b2});

  // Rows of the head and the body never merge.
  PVNode* headed = edtest::find(Doc(), u"td", 2);  // "A", the body's first row
  PVTableCursor first(*editor, headed);
  EXPECT_EQ(pvCheckMerge(*first.GetGrid(), headed, D::kUp, false).code, 10);

  // Reported, the failure carries the code and the direction's text.
  try {
    cursor.CheckMerge(b2, 2, false, true);
    ADD_FAILURE() << "no failure";
  } catch (Failure* failure) {
    auto* edit = dynamic_cast<PVTableFailure*>(failure);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->GetSubtype(), 5);
    EXPECT_EQ(edit->Number(1), 1);  // column 0, counted from 1
    EXPECT_EQ(std::u16string(edit->GetDescription()), pvLoadMessage(3622));
    pvDiscardFailure(failure);
  }
}

}  // namespace

namespace {

TEST(CalsTableEdits, SplitCellsNameTheirColumnsByTheColspecs) {
  auto editor = std::make_unique<PVDocEditor>();
  edtest::open(*editor, edtest::testData("tables/cals.xml"));
  PVDocument& document = *editor->GetDocument();
  PVNode* head = edtest::find(document, u"entry");  // "H" over c1 and c2
  PVTableCursor cursor(*editor, head);
  ASSERT_NE(cursor.GetGrid(), nullptr);
  cursor.SplitOffLastColumn(head);
  const std::string text = edtest::written(document);
  EXPECT_NE(text.find("<entry colname=\"c1\">H</entry><entry colname=\"c2\"></entry><entry>H3</entry>"),
            std::string::npos)
      << text;
  EXPECT_EQ(pvGridLayoutText(*cursor.GetGrid()).substr(0, 11), "0,0 1,0 2,0");
}

}  // namespace

namespace {

TEST(CalsTableEdits, AColumnInsertedIntoATableWithoutColspecsGetsColspecsForEveryColumn) {
  auto editor = std::make_unique<PVDocEditor>();
  edtest::open(*editor, edtest::testData("tables/cals.xml"));
  PVDocument& document = *editor->GetDocument();
  PVNode* a1 = edtest::find(document, u"entry", 9);  // the plain table's first entry
  PVTableCursor cursor(*editor, a1);
  ASSERT_NE(cursor.GetGrid(), nullptr);
  ASSERT_EQ(pvGridLayoutText(*cursor.GetGrid()), "0,0 1,0 | 0,1 1,1");
  ASSERT_TRUE(cursor.InsertColumn(1, false));
  EXPECT_EQ(pvGridLayoutText(*cursor.GetGrid()), "0,0 1,0 2,0 | 0,1 1,1 2,1");
  const std::string text = edtest::written(document);
  EXPECT_NE(text.find("<tgroup cols=\"3\"><colspec colname=\"col1\" colnum=\"1\" colwidth=\"1*\"/>"
                      "<colspec colname=\"col02\" colnum=\"2\" colwidth=\"2.00*\"/>"
                      "<colspec colname=\"col2\" colnum=\"3\" colwidth=\"2.00*\"/>"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("<row><entry>a1</entry><entry></entry><entry>a2</entry></row>"), std::string::npos) << text;
}

// Taking an inserted column back removes the colspecs the insertion made
// for the columns before it, and the group's column count is as written.
TEST(CalsTableEdits, TakingBackAColumnInsertedIntoATableWithoutColspecsGivesTheMarkupBack) {
  for (const PVInt32 column : {0, 1, 2, 7}) {
    SCOPED_TRACE(column);
    auto editor = std::make_unique<PVDocEditor>();
    edtest::open(*editor, edtest::testData("tables/cals.xml"));
    PVDocument& document = *editor->GetDocument();
    const std::string before = edtest::written(document);
    PVTableCursor cursor(*editor, edtest::find(document, u"entry", 9));
    std::unique_ptr<PVInsertedColumn> inserted = cursor.InsertColumn(column, false);
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(inserted->column, std::min<PVInt32>(column, 2));
    EXPECT_NE(edtest::written(document).find("<colspec"), std::string::npos);
    cursor.TakeBackColumn(*inserted);
    EXPECT_EQ(edtest::written(document), before);
    EXPECT_EQ(pvGridLayoutText(*cursor.GetGrid()), "0,0 1,0 | 0,1 1,1");
  }
}

// A grid whose second row-span write fails, as running out of memory
// halfway through a column insertion would.
class FailingCalsGrid : public PVCalsTableGrid {
public:
  using PVCalsTableGrid::PVCalsTableGrid;
  void WriteCellRowSpan(PVNode* cell, PVInt32 span) override {
    if (++writes_ == 2) pvThrowFailure(&gOutOfMemoryFailure);
    PVCalsTableGrid::WriteCellRowSpan(cell, span);
  }

private:
  int writes_ = 0;
};

TEST(CalsTableEdits, AColumnInsertionFailingHalfwayLeavesNoColspecOrCellBehind) {
  for (const char* file : {"tables/cals.xml", "tables/edits-cals.xml"}) {
    SCOPED_TRACE(file);
    auto editor = std::make_unique<PVDocEditor>();
    edtest::open(*editor, edtest::testData(file));
    PVDocument& document = *editor->GetDocument();
    const std::string before = edtest::written(document);
    PVNode* entry = edtest::find(document, u"entry", std::string(file) == "tables/cals.xml" ? 9 : 0);
    FailingCalsGrid grid(&document, entry);
    bool failed = false;
    try {
      pvInsertColumn(grid, 1, false);
    } catch (Failure* failure) {
      failed = failure == &gOutOfMemoryFailure;
    }
    EXPECT_TRUE(failed);
    EXPECT_EQ(edtest::written(document), before);
  }
}

}  // namespace
