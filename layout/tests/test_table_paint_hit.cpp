// Painting tables into the recording display (three-dimensional borders,
// placeholder gridlines, wide borders) and hit testing their cells, resize
// handles and the room right of the last column.
#include "layout/tests/tabletestsupport.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

std::vector<std::string> lines(const RecordingDisplay& display) {
  std::vector<std::string> found;
  for (const std::string& call : display.calls)
    if (call.rfind("edge", 0) == 0 || call.rfind("dotted", 0) == 0) found.push_back(call);
  return found;
}

void paint(PVTableBlock& table, RecordingDisplay& display) {
  display.calls.clear();
  const PVClipRect all{-100000, -100000, 200000, 200000};
  table.Paint(0, 0, all, all, display);
}

TEST(TablePainting, BordersAreDrawnInThreeDimensions) {
  TableDocument d;
  d.Cell(d.Row(), u"ab");  // a column of 18 in a table of 22 by 24
  d.Layout(400);
  paint(d.Table(), d.display);
  const std::vector<std::string> expected = {
      // the table: light left and top, shadowed right and bottom
      "edge 0 0 0 24 1", "edge 0 0 22 0 1", "edge 21 0 21 24 3", "edge 0 23 22 23 3",
      // the cell inside its spacing: sunk, shadowed left and top
      "edge 3 3 3 21 3", "edge 3 3 19 3 3", "edge 18 3 18 21 1", "edge 3 20 19 20 1"};
  EXPECT_EQ(lines(d.display), expected);
}

TEST(TablePainting, BorderlessTablesShowPlaceholdersOnlyWithTheGridlineOption) {
  TableDocument d;
  d.Cell(d.Row(), u"ab");
  d.Layout(400);
  PVTableBlock& table = d.Table();
  table.SetFrame(0);
  table.CellAt(0, 0)->SetBorders(0);
  paint(table, d.display);
  EXPECT_TRUE(lines(d.display).empty());
  d.display.showGridlines = true;
  paint(table, d.display);
  // Without borders the grid is 22 by 22 and the cell starts at 1 + 1.
  const std::vector<std::string> expected = {"dotted 2 2 2 20", "dotted 2 2 18 2", "dotted 17 2 17 20",
                                             "dotted 2 19 18 19", "dotted 0 0 0 22", "dotted 0 0 22 0",
                                             "dotted 21 0 21 22", "dotted 0 21 22 21"};
  EXPECT_EQ(lines(d.display), expected);
}

TEST(TablePainting, AVeryWideBorderIsDrawn9999PixelsWide) {
  RecordingDisplay display;
  PVTableBlock table(40000, 0, 0, nullptr, display);
  table.AllocateGrid(1, 1);
  table.SetFrame(10000);
  table.tableWidth = 40000;
  table.SetRowHeight(0, 40000);
  paint(table, display);
  PVInt32 leftLines = 0;
  for (const std::string& call : lines(display)) {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0, style = 0;
    if (std::sscanf(call.c_str(), "edge %d %d %d %d %d", &x1, &y1, &x2, &y2, &style) == 5 && x1 == x2 && style == 1)
      ++leftLines;
  }
  EXPECT_EQ(leftLines, 9999);
}

TEST(TablePainting, CellsOutsideTheClipAreNotPainted) {
  TableDocument d;
  d.Cell(d.Row(), u"ab");
  d.Cell(d.Row(), u"cd");
  d.Layout(400);
  d.display.calls.clear();
  const PVClipRect firstRow{0, 0, 400, 22};
  d.Table().Paint(0, 0, firstRow, firstRow, d.display);
  std::string texts;
  for (const std::string& call : d.display.calls)
    if (call.rfind("text", 0) == 0) texts += call + ";";
  EXPECT_NE(texts.find("\"ab\""), std::string::npos);
  EXPECT_EQ(texts.find("\"cd\""), std::string::npos);
}

struct HitTable {
  TableDocument d;
  PVCellBox* tall = nullptr;
  PVCellBox* right = nullptr;

  HitTable() {
    PVLayoutBox* first = d.Row();
    tall = d.Cell(first, u"tall", 1, 2);
    right = d.Cell(first, u"right");
    d.Cell(d.Row(), u"below");
    d.Layout(400);
  }
  PVBlockHit At(PVInt32 x, PVInt32 y) {
    PVBlockHit hit;
    d.Table().HitTest(x, y, &hit, d.display);
    return hit;
  }
};

TEST(TableHits, TheCoveredPlaceOfARowSpanningCellHitsTheSpanningCell) {
  HitTable t;
  const PVTableBlock& table = t.d.Table();
  const PVBlockHit hit = t.At(table.ColumnX(0) + 8, table.RowY(1) + 8);
  ASSERT_NE(hit.runStart.box, nullptr);
  EXPECT_EQ(hit.runStart.box->GetParent(), t.tall);
}

TEST(TableHits, APointRightOfTheLastColumnIsKind25) {
  HitTable t;
  const PVTableBlock& table = t.d.Table();
  EXPECT_EQ(t.At(table.tableWidth + 5, table.RowY(0) + 5).hit.kind, kHitBeyondColumns);
  EXPECT_NE(t.At(table.ColumnX(1) + 5, table.RowY(0) + 5).hit.kind, kHitBeyondColumns);
}

TEST(TableHits, ResizeHandlesAnswerInTheBandsAtCellEdges) {
  HitTable t;
  PVTableBlock& table = t.d.Table();
  table.model.isTableElement = true;
  table.model.hasColumnWidthAttribute = table.model.hasRowHeightAttribute = true;
  const PVTableCellBlock& first = *table.CellAt(0, 0);
  const PVTableCellBlock& last = *table.CellAt(0, 1);
  const PVInt32 middleY = table.RowY(0) + 8;
  // In the right inset of the first column: its handle.
  PVBlockHit hit = t.At(table.ColumnX(0) + first.SpanWidth() - 1, middleY);
  EXPECT_EQ(hit.hit.kind, kHitColumnHandle);
  EXPECT_EQ(hit.hit.offset, 0);
  // The last column has none without a table-width attribute ...
  const PVInt32 lastEdge = table.ColumnX(1) + last.SpanWidth() - 1;
  EXPECT_NE(t.At(lastEdge, middleY).hit.kind, kHitColumnHandle);
  // ... and has one with it.
  table.model.hasTableWidthAttribute = true;
  hit = t.At(lastEdge, middleY);
  EXPECT_EQ(hit.hit.kind, kHitColumnHandle);
  EXPECT_EQ(hit.hit.offset, 1);
  // The bottom band of the first row's right cell: the row handle.
  hit = t.At(table.ColumnX(1) + 6, table.RowY(0) + last.SpanHeight() - 1);
  EXPECT_EQ(hit.hit.kind, kHitRowHandle);
  EXPECT_EQ(hit.hit.offset, 0);
}

// A point above a table without a caption (a cell's top inset over a table
// that is the cell's first child) answers as the first row's top does.
TEST(TableHits, PointsAboveATableWithoutACaptionHitItsFirstRow) {
  HitTable t;
  const PVTableBlock& table = t.d.Table();
  const PVBlockHit hit = t.At(table.ColumnX(0) + 8, -3);
  ASSERT_NE(hit.runStart.box, nullptr);
  EXPECT_EQ(hit.runStart.box->GetParent(), t.tall);
}

TEST(TableHits, PointsBelowTheGridGoAfterTheTable) {
  HitTable t;
  const PVBlockHit hit = t.At(5, t.d.Table().GetHeight() + 3);
  EXPECT_EQ(hit.runStart.box, t.d.table->GetNext());
  EXPECT_TRUE(hit.atEnd);
}

}  // namespace
