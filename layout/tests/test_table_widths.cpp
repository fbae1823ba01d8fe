// Column widths of table blocks filled by hand: percentages, minima that do
// not fit, spanning cells, the bound on the width distribution, CALS
// proportional widths, frames and the grid's geometry.
#include "layout/tests/tabletestsupport.h"

#include <gtest/gtest.h>

namespace {

// A table block of a width with border 1, cell spacing 2 and padding 1
// (cell extra 4).
struct Grid {
  RecordingDisplay display;
  PVTableBlock table;

  Grid(PVInt32 columns, PVInt32 rows, PVInt32 width) : table(width, 0, 0, nullptr, display) {
    table.AllocateGrid(columns, rows);
    table.SetFrame(1);
    table.SetSpacing(2, 4);
  }
  void Cell(PVInt32 row, PVInt32 first, PVInt32 last, PVInt32 minimum, PVInt32 maximum, PVInt32 specValue = 0,
            PVInt32 specType = kWidthAutomatic) {
    table.SetCellRange(row, first, last);
    table.SetCellExtents(row, first, minimum, maximum);
    table.SetCellSpec(row, first, specValue, specType);
  }
  std::vector<PVInt32> Widths() const {
    std::vector<PVInt32> widths;
    for (PVInt32 c = 0; c < table.ColumnCount(); ++c) widths.push_back(table.ColumnWidth(c));
    return widths;
  }
  std::vector<PVInt32> Percentages() const {
    std::vector<PVInt32> values;
    for (PVInt32 c = 0; c < table.ColumnCount(); ++c) values.push_back(table.Column(c)->specValue);
    return values;
  }
};

TEST(TableWidths, PercentagesAreScaledToAHundredAndCapped) {
  const struct {
    std::vector<PVInt32> given, result;
  } cases[] = {{{30, 30, 30}, {33, 33, 33}}, {{60, 60}, {60, 40}}, {{100}, {100}}, {{20, 30}, {40, 60}}};
  for (const auto& c : cases) {
    Grid g(PVInt32(c.given.size()), 1, 600);
    for (PVInt32 i = 0; i < PVInt32(c.given.size()); ++i) g.Cell(0, i, i, 10, 10, c.given[std::size_t(i)], kWidthPercent);
    g.table.ComputeColumnWidths();
    EXPECT_EQ(g.Percentages(), c.result) << c.given.size();
  }
}

TEST(TableWidths, PercentageColumnsTakeTheirShareOfASpecifiedWidth) {
  Grid g(2, 1, 800);
  g.table.specifiedWidth = 410;  // 402 of room after the frame and two spacings
  g.Cell(0, 0, 0, 10, 10, 25, kWidthPercent);
  g.Cell(0, 1, 1, 10, 10);
  g.table.ComputeColumnWidths();
  EXPECT_EQ(g.table.tableWidth, 410);
  // 25 % of 402 with extra and spacing; the automatic column takes the rest.
  EXPECT_EQ(g.Widths(), (std::vector<PVInt32>{102, 304}));
}

TEST(TableWidths, AnEmptyTableIsAsWideAsItsFrame) {
  Grid g(0, 0, 600);
  g.table.ComputeColumnWidths();
  EXPECT_EQ(g.table.tableWidth, 4);
}

TEST(TableWidths, MinimaThatDoNotFitDropFixedThenPercentageContributions) {
  Grid g(3, 1, 60);
  g.Cell(0, 0, 0, 10, 10, 200, kWidthFixed);
  g.Cell(0, 1, 1, 10, 10, 50, kWidthPercent);
  g.Cell(0, 2, 2, 20, 20);
  g.table.ComputeColumnWidths();
  // One pass gives up the fixed width, one the percentage, one sets minima.
  EXPECT_EQ(g.table.distributionPasses, 3);
  EXPECT_EQ(g.Widths(), (std::vector<PVInt32>{16, 16, 26}));
  EXPECT_EQ(g.table.tableWidth, 62);
}

TEST(TableWidths, SpanningCellsWidenTheColumnTheyShareFirst) {
  Grid g(3, 3, 40);
  for (PVInt32 c = 0; c < 3; ++c) g.Cell(0, c, c, 10, 10);
  g.Cell(1, 0, 1, 60, 60);
  g.Cell(2, 1, 2, 60, 60);
  g.table.ComputeColumnWidths();
  // The middle column takes the whole deficit: 16 + 50 and 50 + 16 are
  // both 60 + spacing + extra.
  EXPECT_EQ(g.Widths(), (std::vector<PVInt32>{16, 50, 16}));
}

TEST(TableWidths, ConflictingConstraintsEndAfterABoundedNumberOfPasses) {
  // A negative cell extra (negative padding) makes every pass grow the
  // spanned columns and start again; the last distribution stands.
  RecordingDisplay display;
  PVTableBlock table(146, 2, 0, nullptr, display);
  table.AllocateGrid(2, 1);
  table.SetFrame(0);
  table.SetSpacing(0, -4);
  table.SetCellRange(0, 0, 1);
  table.SetCellExtents(0, 0, 4, 62);
  table.ComputeColumnWidths();
  EXPECT_EQ(table.distributionPasses, 64);
  EXPECT_EQ(table.tableWidth, table.SumColumnWidths(2));
}

TEST(TableWidths, CalsColumnsShareTheRoomByProportionWithoutPixelsLeftOver) {
  Grid g(3, 1, 400);
  g.display.xScale = 2;
  g.table.model.isTableElement = g.table.model.isCals = true;
  const PVInt32 specs[][2] = {{1, kWidthPercent}, {2, kWidthPercent}, {50, kWidthFixed}};
  for (PVInt32 c = 0; c < 3; ++c) {
    g.table.Column(c)->specValue = specs[c][0];
    g.table.Column(c)->specType = specs[c][1];
  }
  g.table.ComputeWidths();
  // 400 less the frame and the fixed 100 leaves 296: 98 and 198.
  EXPECT_EQ(g.Widths(), (std::vector<PVInt32>{98, 198, 100}));
  EXPECT_EQ(g.table.tableWidth, 400);

  Grid html(1, 1, 400);
  EXPECT_FALSE(html.table.ComputeCalsColumnWidths());
}

TEST(TableWidths, CalsTablesTakeTheAutomaticLayoutWhenTheDisplayAsks) {
  Grid g(2, 1, 400);
  g.display.automaticCalsLayout = true;
  g.table.model.isTableElement = g.table.model.isCals = true;
  g.Cell(0, 0, 0, 10, 30);
  g.Cell(0, 1, 1, 10, 50);
  g.table.ComputeWidths();
  EXPECT_EQ(g.Widths(), (std::vector<PVInt32>{36, 56}));
}

TEST(TableWidths, TheFrameDecidesWhichSidesHaveABorder) {
  const struct {
    PVInt32 frame;
    PVInt32 left, top, right, bottom;
  } cases[] = {{1, 0, 0, 0, 0}, {2, 0, 3, 0, 0}, {3, 0, 0, 0, 3}, {4, 0, 3, 0, 3}, {5, 3, 0, 3, 0}, {6, 3, 0, 0, 0},
               {7, 0, 0, 3, 0}, {8, 3, 3, 3, 0}, {9, 3, 0, 3, 3}, {10, 3, 3, 3, 3}, {0, 3, 3, 3, 3}};
  for (const auto& c : cases) {
    Grid g(1, 1, 100);
    g.table.SetFrame(3, c.frame);
    EXPECT_EQ((std::vector<PVInt32>{g.table.borderLeft, g.table.borderTop, g.table.borderRight, g.table.borderBottom}),
              (std::vector<PVInt32>{c.left, c.top, c.right, c.bottom}))
        << c.frame;
  }
}

TEST(TableWidths, GridQueriesFindColumnsAndRowsAndIgnorePlacesOutside) {
  Grid g(2, 2, 200);
  g.Cell(0, 0, 0, 20, 20);
  g.Cell(0, 1, 1, 30, 30);
  g.table.ComputeColumnWidths();  // 26 and 36
  g.table.SetRowHeight(0, 10);
  g.table.SetRowHeight(1, 12);
  bool beyond = true;
  EXPECT_EQ(g.table.ColumnAt(26, &beyond), 0);
  EXPECT_FALSE(beyond);
  EXPECT_EQ(g.table.ColumnAt(27, &beyond), 1);
  EXPECT_EQ(g.table.ColumnAt(63, &beyond), 1);
  EXPECT_TRUE(beyond);
  EXPECT_EQ(g.table.RowAt(11), 1);
  EXPECT_EQ(g.table.RowAt(500), 1);
  EXPECT_EQ(g.table.ColumnX(1), 26 + 1 + 1);
  EXPECT_EQ(g.table.RowY(1), 10 + 1 + 1);
  EXPECT_EQ(g.table.GridHeight(), 22 + 4);
  PVTableGeometry geometry;
  ASSERT_TRUE(g.table.GetTableGeometry(1, &geometry));
  EXPECT_EQ(geometry.columnWidths, (std::vector<PVInt32>{24, 34}));
  EXPECT_EQ(geometry.columnRight, 28 + 1);
  EXPECT_FALSE(g.table.GetTableGeometry(2, &geometry));
  PVRowGeometry row;
  ASSERT_TRUE(g.table.GetRowGeometry(1, &row));
  EXPECT_EQ((std::vector<PVInt32>{row.left, row.right, row.rowTop, row.followingTop}),
            (std::vector<PVInt32>{0, 66, 10, -1}));
  EXPECT_FALSE(g.table.GetRowGeometry(2, &row));
  g.table.SetRowHeight(5, 99);
  g.table.SetCellExtents(-1, 0, 1, 1);
  EXPECT_EQ(g.table.Slot(2, 0), nullptr);
  EXPECT_EQ(g.table.CellAt(0, 9), nullptr);
  EXPECT_EQ(g.table.RowHeight(5), 0);
}

// A row's height set again moves the rows below and keeps their heights;
// a table without a restorer that let its cells go keeps its geometry and
// is left without places and column ranges.
TEST(TableWidths, RowHeightsMoveTheRowsBelowAndOutliveTheCells) {
  Grid g(2, 3, 200);
  g.Cell(0, 0, 1, 20, 20);
  g.table.ComputeColumnWidths();
  g.table.SetRowHeights({10, 12, 0});
  g.table.SetRowHeight(0, 15);
  g.table.SetRowHeight(2, 4);
  EXPECT_EQ((std::vector<PVInt32>{g.table.RowHeight(0), g.table.RowHeight(1), g.table.RowHeight(2)}),
            (std::vector<PVInt32>{15, 12, 4}));
  EXPECT_EQ((std::vector<PVInt32>{g.table.RowAt(0), g.table.RowAt(15), g.table.RowAt(16), g.table.RowAt(27),
                                  g.table.RowAt(28), g.table.RowAt(99)}),
            (std::vector<PVInt32>{0, 0, 1, 1, 2, 2}));
  EXPECT_EQ(g.table.RowY(2), 27 + 1 + 1);
  const std::vector<PVInt32> widths = g.Widths();
  const PVInt32 height = g.table.GetHeight();
  g.table.LetCellsGo();
  EXPECT_TRUE(g.table.CellsGone());
  EXPECT_EQ(g.table.GetHeight(), height);
  EXPECT_EQ(g.table.RowHeight(1), 12);
  EXPECT_EQ(g.Widths(), widths);
  EXPECT_EQ(g.table.Slot(0, 0), nullptr);
  EXPECT_EQ(g.table.Column(0), nullptr);
  EXPECT_FALSE(g.table.CellsGone());
  EXPECT_EQ(g.table.CellAt(0, 0), nullptr);
  EXPECT_EQ(g.table.GetHeight(), height);
}

}  // namespace
