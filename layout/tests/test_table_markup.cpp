// Tables of real documents read their widths, spans and frames from the
// markup: CALS colspecs give proportional and fixed column widths, HTML
// tables their WIDTH attributes and percentages, spans come from COLSPAN,
// ROWSPAN, namest/nameend and morerows, and a CALS table's rows stand in
// section order. The documents are laid out through the display layout
// with a fixed font (6 units a character).
#include "layout/boxes/pvboxdump.h"
#include "layout/boxes/pvcounterstore.h"
#include "layout/root/pvdisplaylayout.h"
#include "layout/boxes/pvinlinebox.h"
#include "layout/lines/pvline.h"
#include "layout/lines/pvlinearray.h"
#include "layout/tables/pvtableblock.h"
#include "layout/tables/pvtablecell.h"
#include "layout/tables/pvtablequeries.h"
#include "layout/tests/boxtestsupport.h"
#include "layout/tests/layouttestsupport.h"
#include "layout/tests/tablepartsupport.h"
#include "platform/buildpaths/pvbuildpaths.h"

#include <gtest/gtest.h>

namespace {

class LinesView : public TestLayoutDisplay {
public:
  using TestLayoutDisplay::TestLayoutDisplay;
  std::unique_ptr<PVLineTable> CreateLineTable(PVLayoutBox& root, PVDocument* document) override {
    return std::make_unique<PVDisplayLayout>(root, paint, *this, document);
  }
  RecordingDisplay paint;
};

PVTableBox* findTable(PVLayoutBox& box, int& nth) {
  PVBoxListHead* list = box.GetChildList();
  if (auto* table = dynamic_cast<PVTableBox*>(&box)) {
    if (nth-- == 0) return table;
  }
  if (!list) return nullptr;
  for (PVLayoutBox* child = list->First(); child != list; child = child->GetNext())
    if (PVTableBox* found = findTable(*child, nth)) return found;
  return nullptr;
}

std::string readSheet(const char* name) { return readText(std::string(QN_DATA_DIR) + "/Display/" + name); }

// A document laid out at a width in the normal or the tags-on view.
struct MarkupTables {
  MarkupTables(const std::string& markup, const std::string& css, PVInt16 width, bool tagsOn = false,
               bool tableParts = false)
      : sample(markup, css), view(*sample.engine, sample.document.get()) {
    if (tableParts) makeTableParts(*sample.document);
    view.width = width;
    view.tagsOn = tagsOn;
    view.paint.tagsOn = tagsOn;
    root = std::make_unique<PVDocumentLayoutRoot>(sample.document.get(), view);
    root->EnsureLaidOut();
  }
  PVTableBox& Record(int nth = 0) {
    PVTableBox* table = root->GetRootBox() ? findTable(*root->GetRootBox(), nth) : nullptr;
    EXPECT_NE(table, nullptr);
    return *table;
  }
  PVTableBlock& Table(int nth = 0) {
    auto* block = static_cast<PVTableBlock*>(Record(nth).laidOutBlock);
    EXPECT_NE(block, nullptr);
    return *block;
  }
  // The column widths without the spacing, and the table width: "40 80 | 130".
  std::string Widths(int nth = 0) {
    const PVTableBlock& t = Table(nth);
    std::string text;
    for (PVInt32 c = 0; c < t.ColumnCount(); ++c) text += std::to_string(t.ColumnWidth(c) - t.cellSpacing) + " ";
    return text + "| " + std::to_string(t.tableWidth);
  }
  // The first text of the cell at a grid place, or "-" for none.
  std::string CellText(PVInt32 row, PVInt32 column) {
    const PVTableCellBlock* cell = Table().CellAt(row, column);
    if (!cell) return "-";
    PVBoxListHead* list = cell->record->GetChildList();
    for (PVLayoutBox* child = list->First(); child != list; child = child->GetNext())
      if (child->GetKind() == kBoxText) return pvToUtf8(std::u16string(child->GetText(), child->GetLength()));
    return "?";
  }

  LaidOutSample sample;
  LinesView view;
  std::unique_ptr<PVDocumentLayoutRoot> root;
};

std::string docbook(const std::string& table) {
  return R"(<?xml version="1.0"?>
<!DOCTYPE article PUBLIC "-//OASIS//DTD DocBook XML V4.5//EN" "http://www.oasis-open.org/docbook/xml/4.5/docbookx.dtd">
<article><title>T</title><para>Before</para>)" +
         table + "</article>";
}

std::string xhtml(const std::string& table) {
  return R"(<?xml version="1.0"?>
<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Transitional//EN" "http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd">
<html xmlns="http://www.w3.org/1999/xhtml"><head><title>T</title></head><body>)" +
         table + "</body></html>";
}

std::string calsTable(const std::string& colspecs, int columns) {
  std::string row = "<row>";
  for (int c = 0; c < columns; ++c) row += "<entry>c" + std::to_string(c) + "</entry>";
  row += "</row>";
  return "<informaltable><tgroup cols=\"" + std::to_string(columns) + "\">" + colspecs + "<tbody>" + row +
         "</tbody></tgroup></informaltable>";
}

TEST(MarkupTables, CalsColspecsGiveProportionalAndFixedWidths) {
  // The sheet leaves the table 320 of the view's 400; less the frame (border
  // 1 a side, no cell spacing) the columns share 318. The fixed 36pt column
  // takes 48 pixels at 96 dpi; the last proportional column takes the rest.
  struct Case {
    const char* name;
    std::string colspecs;
    int columns;
    const char* widths;
  } cases[] = {
      {"no colspecs: equal shares", "", 3, "106 106 106 | 320"},
      {"1* and 2*", R"(<colspec colwidth="1*"/><colspec colwidth="2*"/>)", 2, "106 212 | 320"},
      {"1*, 2* and a fixed 36pt", R"(<colspec colwidth="1*"/><colspec colwidth="2*"/><colspec colwidth="36pt"/>)", 3,
       "90 180 48 | 320"},
      {"a column without colwidth counts as 1*", R"(<colspec colwidth="3*"/><colspec/>)", 2, "238 80 | 320"},
      {"fixed columns only", R"(<colspec colwidth="1in"/><colspec colwidth="72pt"/>)", 2, "96 96 | 194"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MarkupTables doc(docbook(calsTable(c.colspecs, c.columns)), readSheet("docbookx.css"), 400);
    EXPECT_TRUE(doc.Table().model.isCals);
    EXPECT_EQ(doc.Widths(), c.widths);
  }
}

TEST(MarkupTables, CalsSpansAndSectionOrder) {
  // The foot is written before the body but stands below it; namest and
  // nameend span columns, morerows spans rows.
  const std::string table = R"(<informaltable frame="all"><tgroup cols="3">
<colspec colname="a"/><colspec colname="b"/><colspec colname="c"/>
<thead><row><entry namest="a" nameend="b">head</entry><entry>h3</entry></row></thead>
<tfoot><row><entry>f1</entry><entry>f2</entry><entry>f3</entry></row></tfoot>
<tbody><row><entry morerows="1">tall</entry><entry>b2</entry><entry>b3</entry></row>
<row><entry>d2</entry><entry>d3</entry></row></tbody></tgroup></informaltable>)";
  MarkupTables doc(docbook(table), readSheet("docbookx.css"), 400);
  PVTableBlock& t = doc.Table();
  ASSERT_EQ(t.RowCount(), 4);
  ASSERT_EQ(t.ColumnCount(), 3);
  const std::string grid[4][3] = {
      {"head", "-", "h3"}, {"tall", "b2", "b3"}, {"-", "d2", "d3"}, {"f1", "f2", "f3"}};
  for (PVInt32 r = 0; r < 4; ++r)
    for (PVInt32 c = 0; c < 3; ++c) EXPECT_EQ(doc.CellText(r, c), grid[r][c]) << r << "," << c;
  EXPECT_EQ(t.CellAt(0, 0)->LastColumn(), 1);
  EXPECT_EQ(t.CellAt(1, 0)->LastRow(), 2);
}

// Counters count a table's parts in the order the markup gives them (a
// foot written before the body counts first, a caption before both): a
// recount after an edit gives every counter what the full layout gave it.
TEST(MarkupTables, CountersCountTheTablesPartsInMarkupOrder) {
  const std::string counted = "\nemphasis, em, title, caption { counter-increment: n }\n"
                              "emphasis:before, em:before, title:before, caption:before { content: counter(n) \" \" }\n";
  const struct {
    const char* name;
    std::string document, sheet;
  } cases[] = {
      {"CALS", docbook(R"(<table><title>T</title><tgroup cols="1"><thead><row><entry><emphasis>h</emphasis></entry></row></thead>
<tfoot><row><entry><emphasis>f</emphasis></entry></row></tfoot><tbody><row><entry><emphasis>b</emphasis></entry></row></tbody></tgroup></table><para><emphasis>after</emphasis></para>)"),
       readSheet("docbookx.css")},
      {"HTML", xhtml("<table><caption>c</caption><thead><tr><td><em>h</em></td></tr></thead>"
                     "<tfoot><tr><td><em>f</em></td></tr></tfoot><tbody><tr><td><em>b</em></td></tr></tbody></table>"
                     "<p><em>after</em></p>"),
       readSheet("xhtml1-strict.css")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MarkupTables doc(c.document, c.sheet + counted, 400);
    EXPECT_TRUE(pvRecountCounters(*doc.root->GetRootBox()).empty()) << pvDumpBoxTree(*doc.root->GetRootBox());
  }
}

TEST(MarkupTables, HtmlWidthsFromTheMarkup) {
  // The body leaves 368 of the view's 400. Cell padding 1 (and border 1 when
  // the table has one) make the cell extra (2 or 4); spacing is 2 a column.
  // Shares are truncated, so a table can come out a pixel short of its room.
  struct Case {
    const char* name;
    std::string table;
    const char* widths;
  } cases[] = {
      {"automatic, no border", "<table><tr><td>ab</td><td>abcd</td></tr></table>", "14 26 | 46"},
      {"fixed table width shares the room by content",
       R"(<table width="200" border="1"><tr><td>ab</td><td>abcd</td></tr></table>)", "69 122 | 199"},
      {"percentage table width", R"(<table width="50%"><tr><td>a</td><td>b</td></tr></table>)", "89 89 | 184"},
      {"fixed cell width", R"(<table><tr><td width="100">a</td><td>b</td></tr></table>)", "102 8 | 116"},
      {"percentage cells", R"(<table width="400"><tr><td width="25%">a</td><td width="75%">b</td></tr></table>)",
       "98 295 | 399"},
      {"cell spacing and padding", R"(<table cellspacing="10" cellpadding="5"><tr><td>ab</td></tr></table>)",
       "22 | 42"},
      {"colspan", R"(<table><tr><td colspan="2">abcdefghij</td></tr><tr><td>a</td><td>b</td></tr></table>)",
       "30 30 | 66"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MarkupTables doc(xhtml(c.table), readSheet("xhtml1-strict.css"), 400);
    EXPECT_FALSE(doc.Table().model.isCals);
    EXPECT_EQ(doc.Widths(), c.widths);
  }
}

TEST(MarkupTables, HtmlRowSpanCoversTheRowsBelow) {
  MarkupTables doc(xhtml(R"(<table border="1"><tr><td rowspan="2">x</td><td>a</td></tr><tr><td>b</td></tr></table>)"),
                   readSheet("xhtml1-strict.css"), 400);
  EXPECT_EQ(doc.CellText(0, 0), "x");
  EXPECT_EQ(doc.CellText(1, 0), "-");
  EXPECT_EQ(doc.CellText(1, 1), "b");
  EXPECT_EQ(doc.Table().CellAt(0, 0)->LastRow(), 1);
}

// Rows, cells and sections whose display is none make no boxes: the rows
// shown close up, a span ends at the last shown row it reaches, and a
// hidden cell leaves its grid place empty; the rows shown keep their
// places among the markup's rows for the commands that edit them.
TEST(MarkupTables, PartsWhoseDisplayIsNoneAreLeftOut) {
  const std::string hide = "\n.gone { display: none }\n";
  struct Case {
    const char* name;
    std::string markup, sheet;
    std::vector<std::vector<std::string>> grid;  // the cells' texts, "-" for none
    PVInt32 lastRowInMarkup;                      // the markup's index of the last row shown
  } cases[] = {
      {"an HTML row and cell",
       xhtml("<table><tr><td rowspan=\"3\">tall</td><td>a</td><td class=\"gone\">x</td></tr>"
             "<tr class=\"gone\"><td>hidden</td></tr><tr><td>b</td><td>c</td></tr></table>"),
       readSheet("xhtml1-strict.css") + hide,
       {{"tall", "a", "-"}, {"-", "b", "c"}},
       2},
      {"an HTML head section",
       xhtml("<table><thead class=\"gone\"><tr><td>h</td></tr></thead><tbody><tr><td>a</td></tr></tbody></table>"),
       readSheet("xhtml1-strict.css") + hide,
       {{"a"}},
       1},
      {"a CALS row under a tall entry",
       docbook("<informaltable><tgroup cols=\"2\"><tbody><row><entry morerows=\"1\">tall</entry><entry>a</entry></row>"
               "<row role=\"gone\"><entry>hidden</entry></row><row><entry>b</entry><entry>c</entry></row>"
               "</tbody></tgroup></informaltable>"),
       readSheet("docbookx.css") + "\nrow[role=\"gone\"] { display: none }\n",
       {{"tall", "a"}, {"b", "c"}},
       2},
      {"a CALS entry placed by its column names above a hidden row",
       docbook("<informaltable><tgroup cols=\"3\"><colspec colname=\"c1\"/><colspec colname=\"c2\"/>"
               "<colspec colname=\"c3\"/><tbody><row><entry namest=\"c2\" nameend=\"c3\">wide</entry></row>"
               "<row role=\"gone\"><entry>hidden</entry></row><row><entry>b1</entry><entry>b2</entry>"
               "<entry>b3</entry></row></tbody></tgroup></informaltable>"),
       readSheet("docbookx.css") + "\nrow[role=\"gone\"] { display: none }\n",
       {{"-", "wide", "-"}, {"b1", "b2", "b3"}},
       2},
  };
  for (const bool parts : {false, true})
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << (parts ? ", as table parts" : ""));
    MarkupTables doc(c.markup, c.sheet, 400, false, parts);
    PVTableBlock& t = doc.Table();
    ASSERT_EQ(t.RowCount(), PVInt32(c.grid.size()));
    for (std::size_t r = 0; r < c.grid.size(); ++r)
      for (std::size_t col = 0; col < c.grid[r].size(); ++col)
        EXPECT_EQ(doc.CellText(PVInt32(r), PVInt32(col)), c.grid[r][col]) << r << "," << col;
    if (const PVTableCellBlock* first = t.CellAt(0, 0)) {
      EXPECT_EQ(first->LastRow(), c.grid.size() > 1 && c.grid[1][0] == "-" ? 1 : 0);
    }
    // A row border dragged in the view resizes the row the markup has there.
    const PVInt32 last = t.RowCount() - 1;
    EXPECT_EQ(PVTableQueries::MarkupRowIndex(t.record, t.RowRecord(last), last), c.lastRowInMarkup);
  }
}

// The labels on the lines of a cell: "<entry>" for a start tag, "</entry>"
// for an end tag, in order.
std::string cellTags(const PVTableCellBlock& cell, const PVDocument& document) {
  std::string tags;
  for (const PVLayoutBlock* b = cell.FirstChild(); b; b = b->next) {
    const auto* lines = dynamic_cast<const PVLinesBlock*>(b);
    if (!lines) continue;
    for (std::size_t i = 0; i < lines->Lines().Count(); ++i)
      for (const PVInlineBox* box = lines->Lines().At(i).firstBox.get(); box; box = box->next.get())
        if (const auto* tag = dynamic_cast<const PVTagBox*>(box)) {
          const auto* element = static_cast<const PVElement*>(tag->node);
          tags += std::string(tag->IsStartTag() ? "<" : "</") +
                  pvToUtf8(element->GetQualifiedElementName(document.GetDocType())) + ">";
        }
  }
  return tags;
}

TEST(MarkupTables, CellsShowTheirTagsInTheTagsOnView) {
  const std::string table = calsTable("", 2);
  MarkupTables tags(docbook(table), readSheet("docbookx.css"), 400, true);
  EXPECT_EQ(cellTags(*tags.Table().CellAt(0, 1), *tags.sample.document), "<entry></entry>");
  MarkupTables normal(docbook(table), readSheet("docbookx.css"), 400, false);
  EXPECT_EQ(cellTags(*normal.Table().CellAt(0, 1), *normal.sample.document), "");
}

// A position between two rows stands at the table's left edge over the
// row after it, or, taken from the position before, at the right edge of
// the row before; after the last row it is the last row's right edge, or
// the end-tag line in the tags-on view.
TEST(MarkupTables, PositionsBetweenRowsStandAtTheTableEdgesOrOnItsTagLines) {
  const std::string table =
      "<informaltable><tgroup cols=\"2\"><tbody><row><entry>a1</entry><entry>a2</entry></row>"
      "<row><entry>b1</entry><entry>b2</entry></row></tbody></tgroup></informaltable>";
  for (const bool tagsOn : {false, true}) {
    SCOPED_TRACE(tagsOn ? "tags on" : "normal");
    MarkupTables view(docbook(table), readSheet("docbookx.css"), 400, tagsOn);
    PVTableBlock& t = view.Table();
    ASSERT_EQ(t.RowCount(), 2);
    PVInt32 ox = 0, oy = 0;
    t.OffsetInRoot(&ox, &oy);
    const PVInt32 left = ox + t.TableLeft(), right = left + t.tableWidth;
    PVNode* body = view.sample.Element(u"tbody");
    ASSERT_NE(body, nullptr);
    struct Case {
      PVUInt32 offset;
      bool after;
      PVInt32 x, y, height;
    };
    const PVInt32 endTop = oy + t.GetHeight() - t.EndLineHeight();
    const Case cases[] = {
        {1, false, left, oy + t.RowY(1), t.RowHeight(1)},
        {1, true, right, oy + t.RowY(0), t.RowHeight(0)},
        {0, false, left, oy + t.RowY(0), t.RowHeight(0)},
        {2, true, right, oy + t.RowY(1), t.RowHeight(1)},
        tagsOn ? Case{2, false, left, endTop, t.EndLineHeight()} : Case{2, false, right, oy + t.RowY(1), t.RowHeight(1)},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "offset " << c.offset << (c.after ? " after" : ""));
      PVLayoutPoint point;
      ASSERT_TRUE(view.root->FindPositionPoint(body, c.offset, c.after, &point));
      EXPECT_EQ(point.x, c.x);
      EXPECT_EQ(point.y, c.y);
      EXPECT_EQ(point.height, c.height);
    }
    if (tagsOn) {
      EXPECT_GT(t.StartLineHeight(), 0);
      EXPECT_GT(t.EndLineHeight(), 0);
    }
  }
}

}  // namespace
