// Structural table edits with their undo: each edit runs on an HTML and a
// CALS table, changes the markup as expected, and its undo gives back the
// document byte for byte; the edit run again gives the same markup as the
// first time.
#include <gtest/gtest.h>

#include "base/core/pvfailure.h"
#include "commands/pvtablegrid.h"
#include "commands/pvtablegridedits.h"
#include "commands/pvtablerowfailure.h"
#include "editor_test_support.h"
#include "engine/tables/pvtablecursor.h"
#include "model/nodes/pvcontentnode.h"
#include "platform/text/pvutf.h"
#include "commands/tests/gridlayouttext.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Both fixtures have one table of this shape: h1 | h23 (two columns) in the
// head; a1 two rows high, a2, a3; b23 two columns wide; c1, c2, c3.
constexpr char kShape[] = "0,0 1,0+2x1 | 0,1+1x2 1,1 2,1 | 1,2+2x1 | 0,3 1,3 2,3";

// The cell type does double duty: it finds cells in the document, and its address tells the two
// fixtures apart when expected markup and test names are chosen.
struct Fixture {
  const char* file;
  const char16_t* cellType;
};
constexpr Fixture kHtml{"tables/edits-html.xml", u"td"};
constexpr Fixture kCals{"tables/edits-cals.xml", u"entry"};

// An edit on the table's cursor that answers its own undo.
using Undo = std::function<void()>;
using Edit = std::function<Undo(PVTableCursor&, PVDocument&, const Fixture&)>;

// The cell (or head cell) whose text is the text.
PVNode* cellNamed(PVDocument& document, const Fixture& fixture, const std::string& text) {
  // Body cells are searched before head cells, so a text that occurred in both would give the body
  // cell.
  for (const char16_t* type : {fixture.cellType, u"th"}) {
    // The search for the k-th element gives null once there are no more, which ends the loop; the
    // count need not be known.
    for (int k = 0; PVNode* cell = edtest::find(document, type, k); ++k) {
      const PVWChar* own = static_cast<PVContentNode*>(cell)->GetText();
      // A cell may have no text at all, so the pointer is tested before it is converted.
      if (own && pvToUtf8(own) == text) return cell;
    }
  }
  return nullptr;
}

struct Case {
  const char* name;
  Edit edit;
  std::string htmlAfter, calsAfter;  // a piece of the markup after the edit
  // A cell is written as column,row, both from 0, followed by +columns x rows when it covers more
  // than one place. 1,0+2x1 is h23: it starts at column 1 of row 0 and is two columns wide. One
  // shape serves both fixtures.
  const char* shape;                 // the grid after the edit
};

Undo removeColumn(PVTableCursor& cursor, PVInt32 column) {
  // std::function needs a callable that can be copied, and a unique_ptr cannot be, so the removed
  // content sits behind a shared_ptr.
  auto scratch = std::make_shared<std::unique_ptr<PVDocument>>(cursor.RemoveColumn(column));
  // Restoring moves the content out, so each undo is good for one run; the edit has to be made
  // again to get another. The cursor is held by reference and must outlive the undo.
  return [&cursor, scratch, column] { cursor.RestoreColumn(std::move(*scratch), column); };
}

Undo insertColumn(PVTableCursor& cursor, PVInt32 column) {
  std::shared_ptr<PVInsertedColumn> inserted = cursor.InsertColumn(column, false);
  EXPECT_NE(inserted, nullptr);
  return [&cursor, inserted] {
    // EXPECT_NE above reports a failed insertion but lets the test go on, so the undo has to cope
    // with having nothing to take back.
    if (inserted) cursor.TakeBackColumn(*inserted);
  };
}

Undo removeRow(PVTableCursor& cursor, PVInt32 row, bool inSection) {
  PVNode* section = nullptr;
  // The section is noted before the row goes, because a removed row can no longer be asked for its
  // parent. When the only head row is taken out, no row is left in the head to show where it
  // belongs.
  if (inSection && cursor.GoToRow(row)) section = cursor.CurrentRow()->GetParent();
  auto scratch = std::make_shared<std::unique_ptr<PVDocument>>(cursor.RemoveRow(row));
  return [&cursor, scratch, row, section] { cursor.RestoreRow(std::move(*scratch), row, section); };
}

template <class Merge>
Undo merge(PVTableCursor& cursor, PVNode* cell, Merge how) {
  // The merge is passed in as a pointer to a member function, which lets the right, left and
  // downward merges share this one undo.
  std::shared_ptr<PVMergedRegion> merged = (cursor.*how)(cell);
  EXPECT_NE(merged, nullptr);
  return [&cursor, merged] {
    if (merged) cursor.RestoreMerge(*merged);
  };
}

// An insertion at column 2 falls inside h23, which covers columns 1 and 2, so h23 grows to 3x1. At
// column 1 it falls on the left edge of h23, which moves to 2,0 while a new cell takes 1,0. In the
// body that new cell copies the height of a1 and is two rows high.
const Case kCases[] = {
    {"delete the middle column",
     [](PVTableCursor& c, PVDocument&, const Fixture&) { return removeColumn(c, 1); },
     "<tr><td rowspan=\"2\">a1</td><td>a3</td></tr>",
     "<row><entry morerows=\"1\">a1</entry><entry>a3</entry></row>",
     "0,0 1,0 | 0,1+1x2 1,1 | 1,2 | 0,3 1,3"},
    {"delete the last column",
     [](PVTableCursor& c, PVDocument&, const Fixture&) { return removeColumn(c, 2); },
     "<th>h23</th>", "<entry colname=\"c2\">h23</entry>", "0,0 1,0 | 0,1+1x2 1,1 | 1,2 | 0,3 1,3"},
    {"insert a column inside the wide cells",
     [](PVTableCursor& c, PVDocument&, const Fixture&) { return insertColumn(c, 2); },
     "<th colspan=\"3\">h23</th>", "<colspec colname=\"col3\" colnum=\"3\" colwidth=\"1.67*\"/>",
     "0,0 1,0+3x1 | 0,1+1x2 1,1 2,1 3,1 | 1,2+3x1 | 0,3 1,3 2,3 3,3"},
    {"insert a column before the wide cells",
     [](PVTableCursor& c, PVDocument&, const Fixture&) { return insertColumn(c, 1); },
     "<tr><th>h1</th><th></th><th colspan=\"2\">h23</th></tr>", "<colspec colname=\"col2\" colnum=\"2\" colwidth=\"1.50*\"/>",
     "0,0 1,0 2,0+2x1 | 0,1+1x2 1,1+1x2 2,1 3,1 | 2,2+2x1 | 0,3 1,3 2,3 3,3"},
    {"delete the row under the tall cell",
     [](PVTableCursor& c, PVDocument&, const Fixture&) { return removeRow(c, 2, false); },
     "<td>a1</td>", "<entry>a1</entry>", "0,0 1,0+2x1 | 0,1 1,1 2,1 | 0,2 1,2 2,2"},
    {"delete the head row, back into its section",
     [](PVTableCursor& c, PVDocument&, const Fixture&) { return removeRow(c, 0, true); },
     "<thead>\n        \n      </thead>", "<thead>\n        \n      </thead>",
     "0,0+1x2 1,0 2,0 | 1,1+2x1 | 0,2 1,2 2,2"},
    {"insert a row below the tall cell's first row",
     [](PVTableCursor& c, PVDocument&, const Fixture&) -> Undo {
       // Row 2 lies inside a1, which covers rows 1 and 2. So a1 grows to three rows, the new row
       // gets cells only at columns 1 and 2, and b23 moves down to row 3.
       EXPECT_NE(c.InsertRow(2, false), nullptr);
       // The content that RemoveRow hands back is dropped, since running the edit again makes a
       // fresh row.
       return [&c] { c.RemoveRow(2); };
     },
     "<td rowspan=\"3\">a1</td>", "<entry morerows=\"2\">a1</entry>",
     "0,0 1,0+2x1 | 0,1+1x3 1,1 2,1 | 1,2 2,2 | 1,3+2x1 | 0,4 1,4 2,4"},
    {"merge a cell with the one right of it",
     [](PVTableCursor& c, PVDocument& d, const Fixture& f) {
       // The cell is looked up on each run of the edit, in the document of that case. The cell
       // asked for keeps its text and a3 gives way, so the result reads a2.
       return merge(c, cellNamed(d, f, "a2"), &PVTableCursor::MergeWithColumnRight);
     },
     "<td colspan=\"2\">a2</td></tr>", "<entry namest=\"c2\" nameend=\"c3\">a2</entry></row>",
     "0,0 1,0+2x1 | 0,1+1x2 1,1+2x1 | 1,2+2x1 | 0,3 1,3 2,3"},
    {"merge a cell with the one left of it",
     [](PVTableCursor& c, PVDocument& d, const Fixture& f) {
       // The same area is joined as in the case before, but now a3 survives and starts at column
       // 1.
       return merge(c, cellNamed(d, f, "a3"), &PVTableCursor::MergeWithColumnLeft);
     },
     "<td colspan=\"2\">a3</td></tr>", "<entry namest=\"c2\" nameend=\"c3\">a3</entry></row>",
     "0,0 1,0+2x1 | 0,1+1x2 1,1+2x1 | 1,2+2x1 | 0,3 1,3 2,3"},
    {"merge a wide cell with the two below it",
     [](PVTableCursor& c, PVDocument& d, const Fixture& f) {
       // Both c2 and c3 disappear under b23, leaving c1 alone in the last row. HTML writes the
       // height as rowspan 2, CALS as one row more than the first.
       return merge(c, cellNamed(d, f, "b23"), &PVTableCursor::MergeWithRowBelow);
     },
     "<td colspan=\"2\" rowspan=\"2\">b23</td>", "<entry namest=\"c2\" nameend=\"c3\" morerows=\"1\">b23</entry>",
     "0,0 1,0+2x1 | 0,1+1x2 1,1 2,1 | 1,2+2x2 | 0,3"},
};

class TableEditUndo : public testing::TestWithParam<Fixture> {};

TEST_P(TableEditUndo, EachEditChangesTheMarkupAndItsUndoGivesItBackByteForByte) {
  const Fixture fixture = GetParam();
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // Each case opens its own document, so a failed undo cannot spoil the next case.
    auto editor = std::make_unique<PVDocEditor>();
    edtest::open(*editor, edtest::testData(fixture.file));
    PVDocument& document = *editor->GetDocument();
    const std::string before = edtest::written(document);
    PVTableCursor cursor(*editor, edtest::find(document, fixture.cellType));
    ASSERT_NE(cursor.GetGrid(), nullptr);
    // All the expected shapes are derived from this one. If the fixture differs, the test stops
    // for that fixture instead of reporting a string of misleading mismatches.
    ASSERT_EQ(pvGridLayoutText(*cursor.GetGrid()), kShape);

    Undo undo = c.edit(cursor, document, fixture);
    const std::string after = edtest::written(document);
    // This compares addresses, not letters. It works because the parameter is a copy of kHtml or
    // kCals and carries the same pointer.
    EXPECT_NE(after.find(fixture.cellType == kHtml.cellType ? c.htmlAfter : c.calsAfter), std::string::npos) << after;
    EXPECT_EQ(pvGridLayoutText(*cursor.GetGrid()), c.shape);

    undo();
    EXPECT_EQ(edtest::written(document), before);
    // Markup and grid are compared separately, since the cursor's grid could be out of step with a
    // document that was restored correctly.
    EXPECT_EQ(pvGridLayoutText(*cursor.GetGrid()), kShape);

    // The second run starts from the undone state, so it would expose anything the undo left
    // behind that the markup does not show. Assigning the new undo also releases what the first
    // one held.
    undo = c.edit(cursor, document, fixture);
    EXPECT_EQ(edtest::written(document), after);
    undo();
    EXPECT_EQ(edtest::written(document), before);
  }
}

// The function names the two runs Html and Cals in place of the plain index GoogleTest would use.
INSTANTIATE_TEST_SUITE_P(HtmlAndCals, TableEditUndo, testing::Values(kHtml, kCals),
                         [](const testing::TestParamInfo<Fixture>& info) {
                           return std::string(info.param.cellType == kHtml.cellType ? "Html" : "Cals");
                         });

}  // namespace
