// The table formatter over tables made by hand: column widths against the
// automatic table layout, placement of spanning cells, row heights,
// vertical placement, alignment and the re-layout of one edited cell.
#include "layout/tables/pvtableblock.h"
#include "layout/tables/pvtablecell.h"
#include "layout/tables/pvtableformatter.h"
#include "layout/tables/pvtablesnapshot.h"
#include "layout/tests/browserwidthcases.h"
#include "layout/tests/tabletestsupport.h"
#include "platform/buildpaths/pvbuildpaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Expected column widths of small tables in the fixed font (6 units a
// character), border 1, cellspacing 2, cellpadding 1. The figures were
// derived by hand with the automatic table layout (a browser's figures for
// these tables and more are compared in the test after this): a cell's minimum
// is its widest word, its maximum its unbroken text, each plus 2 x
// (padding + border); a table that fits takes the maxima; a narrower one
// gives each column its minimum plus a share of the room left in
// proportion to (maximum - minimum); below the minima every column takes
// its minimum and the table overflows; a spanning cell wider than its
// columns widens them in proportion to their maxima. The table width adds
// (columns + 1) x spacing and both borders. Each figure is a cell's
// border-box width; after "|" the table width.
TEST(TableFormatter, ColumnWidthsMatchTheAutomaticTableLayout) {
  struct Row {
    std::u16string cells[2];
    PVInt32 firstSpan;
  };
  const struct {
    const char* name;
    PVInt32 available;
    std::vector<Row> rows;
    std::string widths;
  } cases[] = {
      // maxima 12 and 36 fit: 16 and 40; 1 + 2 + 16 + 2 + 40 + 2 + 1 = 64
      {"fits", 400, {{{u"ab", u"abcdef"}, 1}}, "16 40 | 64"},
      // minima 28 and 40, maxima 58 and 82 in 100: 24 units over (30, 42)
      {"narrow", 100, {{{u"aaaa bbbb", u"cccccc dddddd"}, 1}}, "38 54 | 100"},
      // below the minima the table keeps them and is 76 wide
      {"too narrow", 60, {{{u"aaaa bbbb", u"cccccc dddddd"}, 1}}, "28 40 | 76"},
      // a 124-wide spanning cell over columns of 16 and 16 plus one spacing
      // adds 45 to each: 61 + 2 + 61 = 124
      {"span", 400, {{{u"aa", u"bb"}, 1}, {{std::u16string(20, u'x'), u""}, 2}}, "61 61 | 130"},
  };
  for (const auto& c : cases) {
    TableDocument d;
    for (const Row& r : c.rows) {
      PVLayoutBox* row = d.Row();
      d.Cell(row, r.cells[0], r.firstSpan);
      if (r.firstSpan == 1) d.Cell(row, r.cells[1]);
    }
    d.Layout(c.available);
    EXPECT_EQ(TableDocument::Widths(d.Table()), c.widths) << c.name;
  }
}

// The figures of a widths text ("16 40 | 64"), the table width last.
std::vector<double> figures(const std::string& widths) {
  std::vector<double> out;
  for (const std::string& part : browserwidths::Split(widths, " "))
    if (part != "|") out.push_back(std::stod(part));
  return out;
}

bool withinAUnit(const std::vector<double>& ours, const std::vector<double>& browsers) {
  if (ours.size() != browsers.size()) return false;
  for (std::size_t i = 0; i < ours.size(); ++i)
    if (std::abs(ours[i] - browsers[i]) >= 1) return false;
  return true;
}

// The same tables as a web browser laid them out, in a font of 6-pixel
// characters: the figures, how they were obtained, and where this layout
// knowingly differs, are in the file.
TEST(TableFormatter, ColumnWidthsMatchTheBrowsersFigures) {
  const std::string path = std::string(QN_TESTDATA) + "/tables/browser-widths.txt";
  ASSERT_TRUE(std::ifstream(path)) << "browser-widths.txt";
  int compared = 0;
  for (const browserwidths::Case& c : browserwidths::ReadCases(path)) {
    const std::vector<std::string>& fields = c.fields;
    ASSERT_GE(fields.size(), 4u) << c.fields[0];
    SCOPED_TRACE(fields[0]);
    TableDocument d;
    for (const std::vector<std::string>& cells : c.rows) {
      PVLayoutBox* row = d.Row();
      for (const std::string& cell : cells) {
        const std::size_t at = cell.rfind('@');
        const std::string text = cell.substr(0, at);
        d.Cell(row, std::u16string(text.begin(), text.end()), at == std::string::npos ? 1 : std::stoi(cell.substr(at + 1)));
      }
    }
    d.Layout(std::stoi(fields[1]));
    const std::string ours = TableDocument::Widths(d.Table());
    const bool sameRules = fields.size() == 4;
    EXPECT_EQ(withinAUnit(figures(ours), figures(fields[3])), sameRules) << ours << " against " << fields[3];
    if (!sameRules) {
      EXPECT_EQ(ours, fields[4]);
    }
    ++compared;
  }
  EXPECT_GT(compared, 0);
}

TEST(TableFormatter, SpanningCellsArePlacedPastTheRowsSpanningFromAbove) {
  TableDocument d;
  PVLayoutBox* first = d.Row();
  PVCellBox* tall = d.Cell(first, u"tall", 1, 2);
  PVCellBox* wide = d.Cell(first, u"wide", 2);
  PVLayoutBox* second = d.Row();
  PVCellBox* a = d.Cell(second, u"a");
  PVCellBox* b = d.Cell(second, u"b");
  PVCellBox* c = d.Cell(second, u"c");  // beyond the first row's columns
  d.Layout(400);
  const PVTableBlock& t = d.Table();
  EXPECT_EQ(t.ColumnCount(), 4);
  EXPECT_EQ(t.RowCount(), 2);
  const struct {
    const PVCellBox* cell;
    PVInt32 firstRow, lastRow, firstColumn, lastColumn;
  } places[] = {{tall, 0, 1, 0, 0}, {wide, 0, 0, 1, 2}, {a, 1, 1, 1, 1}, {b, 1, 1, 2, 2}, {c, 1, 1, 3, 3}};
  for (const auto& p : places) {
    EXPECT_EQ(p.cell->firstRow, p.firstRow);
    EXPECT_EQ(p.cell->lastRow, p.lastRow);
    EXPECT_EQ(p.cell->firstColumn, p.firstColumn);
    EXPECT_EQ(p.cell->lastColumn, p.lastColumn);
  }
  EXPECT_EQ(t.CellAt(1, 0), nullptr);  // covered by the tall cell
  ASSERT_NE(t.CellAt(0, 0), nullptr);
  EXPECT_EQ(t.CellAt(0, 0)->SpanHeight(), t.RowHeight(0) + t.RowHeight(1));
}

TEST(TableFormatter, RowSpansSpreadTheirShortfall) {
  const struct {
    PVInt32 needed;
    std::vector<PVInt32> before, after;
  } cases[] = {
      {25, {10, 10}, {13, 12}},
      {40, {10, 10}, {20, 20}},  // a specified height of 40 over content of 20
      {17, {10, 10}, {10, 10}},  // no shortfall
      {12, {0, 0, 0, 0, 0}, {3, 3, 2, 2, 2}},
  };
  for (const auto& c : cases) {
    std::vector<PVInt32> heights = c.before;
    pvSpreadRowSpan(c.needed, heights.data(), PVInt32(heights.size()));
    EXPECT_EQ(heights, c.after) << c.needed;
  }
}

TEST(TableFormatter, CellContentIsPlacedByItsVerticalAlignment) {
  const struct {
    PVInt32 alignment, free, offset;
  } cases[] = {{2, 20, 10}, {0, 20, 10}, {3, 20, 20}, {1, 20, 0}, {4, 20, 0}, {5, 20, 0}, {3, -4, 0}, {2, -4, 0}};
  for (const auto& c : cases) EXPECT_EQ(pvCellContentOffset(c.alignment, c.free), c.offset) << c.alignment;
}

TEST(TableFormatter, RowHeightsTakeTheTallestCellAndSpansSpreadOverTheirRows) {
  TableDocument d;
  PVLayoutBox* first = d.Row();
  d.Cell(first, u"one");
  // Four lines at the width of the column the other cells give it.
  d.Cell(first, u"aaaa bbbb cccc dddd", 1, 2);
  d.Cell(d.Row(), u"two");
  d.Cell(first, u"x");
  d.Layout(60);
  const PVTableBlock& t = d.Table();
  const PVTableCellBlock* span = t.CellAt(0, 1);
  ASSERT_NE(span, nullptr);
  // A one-line cell is 14 + 2 x (1 spacing half + 1 border + 1 padding).
  EXPECT_EQ(t.CellAt(0, 0)->GetHeight(), 20);
  EXPECT_GE(t.RowHeight(0) + t.RowHeight(1), span->GetHeight());
  EXPECT_LE(std::abs(t.RowHeight(0) - t.RowHeight(1)), 1);
  // Cells of records without a table element keep their content at the top.
  EXPECT_EQ(span->contentOffset, 0);
  EXPECT_EQ(t.CellAt(0, 0)->contentOffset, 0);
  EXPECT_EQ(t.GetHeight(), t.RowHeight(0) + t.RowHeight(1) + 4);
}

TEST(TableFormatter, ACentredTableIsPlacedInTheMiddle) {
  auto style = std::make_unique<PVStyle>();
  style->Set(std::make_shared<PVStyleKeywordValue>(kPropTextAlign, 2), true);
  TableDocument d(std::move(style));
  d.Cell(d.Row(), std::u16string(48, u'x'));  // 288 + 4 extra + 2 spacing + 4 frame
  d.Layout(500);
  const PVTableBlock& t = d.Table();
  EXPECT_EQ(t.tableWidth, 298);
  EXPECT_EQ(t.tableX, 101);
}

// The same table laid out in full and after an edit of one cell.
struct EditedTable {
  explicit EditedTable(PVInt32 width) : width(width) {}
  PVInt32 width;
  TableDocument edited, full;
  PVCellBox* cell = nullptr;

  void Build(TableDocument& d, bool changed, const std::u16string& newText) {
    for (int r = 0; r < 6; ++r) {
      PVLayoutBox* row = d.Row();
      for (int c = 0; c < 3; ++c) {
        PVCellBox* made = d.Cell(row, r == 2 && c == 1 && changed ? newText : u"cell text");
        if (r == 2 && c == 1 && &d == &edited) cell = made;
      }
    }
    d.Layout(width);
  }
  PVInt32 Edit(const std::u16string& newText) {
    Build(edited, false, newText);
    Build(full, true, newText);
    PVTableFormatter formatter(edited.display);
    EXPECT_TRUE(formatter.RelayoutCell(TableDocument::Edit(cell, newText), edited.states));
    return formatter.CellsLaidOut();
  }
  static std::string Geometry(const TableDocument& d) {
    const PVTableBlock& t = d.Table();
    std::string text = TableDocument::Widths(t) + " rows";
    for (PVInt32 r = 0; r < t.RowCount(); ++r) text += " " + std::to_string(t.RowHeight(r));
    return text + " height " + std::to_string(d.block->GetHeight());
  }
};

TEST(TableFormatter, AnEditedCellIsLaidOutAloneWhenItsColumnKeepsItsWidth) {
  // Every column is at its minimum (a word of 4 characters): an edit that
  // keeps the widest word makes the cell taller, the columns stay.
  EditedTable t(60);
  EXPECT_EQ(t.Edit(u"cell text cell text"), 1);
  EXPECT_EQ(EditedTable::Geometry(t.edited), EditedTable::Geometry(t.full));
}

TEST(TableFormatter, AnEditThatWidensAColumnLaysOutThatColumnAgain) {
  EditedTable t(400);
  const PVInt32 laidOut = t.Edit(u"a much longer text in the cell");
  EXPECT_GT(laidOut, 1);
  EXPECT_EQ(EditedTable::Geometry(t.edited), EditedTable::Geometry(t.full));
}

TEST(TableFormatter, AnEditInANestedTableCarriesItsChangesOut) {
  const auto build = [](TableDocument& d, const std::u16string& text, PVCellBox** inner) {
    PVLayoutBox* row = d.Row();
    d.Cell(row, u"left");
    PVTableBox* nested = d.NestedTable(row);
    PVLayoutBox* innerRow = d.Row(nested);
    *inner = d.Cell(innerRow, text);
    d.Cell(innerRow, u"x");
    d.Cell(d.Row(), u"below");
    d.Layout(300);
  };
  for (const std::u16string& text : {std::u16string(u"two words and more"), std::u16string(u"averyveryverylongword")}) {
    TableDocument edited, full;
    PVCellBox* cell = nullptr;
    PVCellBox* unused = nullptr;
    build(edited, u"short", &cell);
    build(full, text, &unused);
    PVTableFormatter formatter(edited.display);
    ASSERT_TRUE(formatter.RelayoutCell(TableDocument::Edit(cell, text), edited.states));
    EXPECT_EQ(EditedTable::Geometry(edited), EditedTable::Geometry(full));
  }
}

// A table without markup places its cells again at each one-cell re-layout,
// by the spans its records keep: spans of rows and of columns, one that the
// last row cuts short, cells past those spanning from above. After edits
// that widen a column and make rows taller (the cells right of and below
// them move), every cell stands and is painted where a full layout of the
// same texts puts it.
TEST(TableFormatter, SpanningCellsKeepTheirPlacesThroughEditsThatMoveThem) {
  const struct {
    PVInt32 row, columnSpan, rowSpan;
  } shape[] = {{0, 1, 2}, {0, 2, 1}, {0, 1, 1}, {1, 1, 1}, {1, 2, 1}, {2, 1, 1}, {2, 1, 3}, {2, 2, 1}};
  const auto build = [&](TableDocument& d, const std::vector<std::u16string>& texts) {
    std::vector<PVCellBox*> cells;
    PVLayoutBox* rows[3] = {d.Row(), d.Row(), d.Row()};
    for (std::size_t i = 0; i < std::size(shape); ++i)
      cells.push_back(d.Cell(rows[shape[i].row], texts[i], shape[i].columnSpan, shape[i].rowSpan));
    d.Layout(300);
    return cells;
  };
  const auto picture = [](TableDocument& d) {
    PVTableBlock& t = d.Table();
    std::string text = EditedTable::Geometry(d) + "\n";
    for (PVInt32 r = 0; r < t.RowCount(); ++r)
      for (PVInt32 c = 0; c < t.ColumnCount(); ++c)
        if (const PVTableCellBlock* cell = t.CellAt(r, c)) {
          const PVClipRect content = cell->GetContentRect();
          text += std::to_string(cell->FirstRow()) + "-" + std::to_string(cell->LastRow()) + " " +
                  std::to_string(cell->FirstColumn()) + "-" + std::to_string(cell->LastColumn()) + " " +
                  std::to_string(content.x) + "," + std::to_string(content.y) + " " + std::to_string(content.width) +
                  "x" + std::to_string(content.height) + "\n";
        }
    d.display.calls.clear();
    const PVClipRect all{-100000, -100000, 200000, 200000};
    t.Paint(0, 0, all, all, d.display);
    for (const std::string& call : d.display.calls) text += call + "\n";
    return text;
  };
  std::vector<std::u16string> texts(std::size(shape), u"cell");
  TableDocument edited;
  const std::vector<PVCellBox*> cells = build(edited, texts);
  const std::pair<std::size_t, std::u16string> edits[] = {
      {3, u"a much wider cell"},                  // widens the second column
      {0, u"tall cell tall cell tall cell tall"},  // the rows it spans grow
      {6, u"cut short by the last row"},
      {4, u"x"},
  };
  for (const auto& [index, text] : edits) {
    texts[index] = text;
    PVTableFormatter formatter(edited.display);
    ASSERT_TRUE(formatter.RelayoutCell(TableDocument::Edit(cells[index], text), edited.states)) << index;
    TableDocument full;
    build(full, texts);
    EXPECT_EQ(picture(edited), picture(full)) << "after the edit of cell " << index;
  }
  EXPECT_EQ(cells[6]->lastRow, 2);  // the span the last row cut short
  EXPECT_EQ(edited.Table().ColumnCount(), 4);
}

// What a snapshot before a cell's re-layout reports after it: the cell
// alone when the grid kept its geometry, the rows from the first taller one
// down when only heights changed, the whole table when a column changed.
TEST(TableSnapshot, ReportsTheChangedPartOfTheTable) {
  enum Part { kCell, kRowsBelow, kWholeTable };
  const struct {
    const char* name;
    PVInt32 width;
    std::u16string text;
    Part part;
    bool extentChanged;
  } cases[] = {
      {"same height", 60, u"cell txt", kCell, false},
      {"taller", 60, u"cell text cell text", kRowsBelow, false},
      {"wider column", 400, u"a much longer text in the cell", kWholeTable, true},
  };
  for (const auto& c : cases) {
    EditedTable t(c.width);
    t.Build(t.edited, false, c.text);
    PVTableBlock& table = t.edited.Table();
    const PVInt32 row = t.cell->firstRow, column = t.cell->firstColumn;
    const PVTableSnapshot snapshot(table, *table.CellAt(row, column));
    const PVInt32 rowTop = table.RowY(row);
    PVTableFormatter formatter(t.edited.display);
    ASSERT_TRUE(formatter.RelayoutCell(TableDocument::Edit(t.cell, c.text), t.edited.states)) << c.name;
    const PVTableCellBlock* cell = table.CellAt(row, column);
    ASSERT_NE(cell, nullptr);
    PVDocRect changed;
    ASSERT_TRUE(snapshot.CompareSnapshot(table, cell, &changed)) << c.name;
    switch (c.part) {
      case kCell:
        EXPECT_EQ(changed, (PVDocRect{table.ColumnX(column), rowTop, table.ColumnX(column + 1) - table.ColumnX(column),
                                      table.RowHeight(row)}))
            << c.name;
        break;
      case kRowsBelow:
        EXPECT_EQ(changed.top, rowTop) << c.name;
        EXPECT_EQ(changed.Bottom(), table.GetHeight()) << c.name;
        EXPECT_EQ(changed.width, table.tableWidth) << c.name;
        break;
      case kWholeTable:
        EXPECT_EQ(changed.top, 0) << c.name;
        EXPECT_EQ(changed.left, table.leftOffset) << c.name;
        EXPECT_GE(changed.width, table.tableWidth) << c.name;
        EXPECT_GE(changed.height, table.GetHeight()) << c.name;
        break;
    }
    PVDocRect before, now;
    EXPECT_EQ(snapshot.CompareCellExtents(table, *cell, &before, &now), c.extentChanged) << c.name;
    EXPECT_EQ(before.top, now.top) << c.name;
  }
  // Without a cell an unchanged grid reports nothing.
  EditedTable t(60);
  t.Build(t.edited, false, u"");
  PVTableBlock& table = t.edited.Table();
  const PVTableSnapshot snapshot(table, *table.CellAt(0, 0));
  PVDocRect changed;
  EXPECT_FALSE(snapshot.CompareSnapshot(table, nullptr, &changed));
}

TEST(TableFormatter, AnEditOutsideEveryCellIsRefused) {
  TableDocument d;
  d.Cell(d.Row(), u"text");
  d.Layout(200);
  PVTableFormatter formatter(d.display);
  EXPECT_FALSE(formatter.RelayoutCell(d.table, d.states));
  PVFixedTextBox loose(u"loose");
  EXPECT_FALSE(formatter.RelayoutCell(&loose, d.states));
}

}  // namespace
