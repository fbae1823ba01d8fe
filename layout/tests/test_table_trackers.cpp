// Tables in a document display: caret points inside cells, the border drag
// that gives a column a new width (undoable), Shift+click that extends the
// selection, drags that select a block of cells, and the selection margin.
#include "base/commands/pvcommand.h"
#include "base/memory/pvheap.h"
#include "base/commands/pvoperation.h"
#include "displaytestsupport.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "layout/display/pvdocdisplay.h"
#include "layout/root/pvlayoutroot.h"
#include "layout/root/pvlinetable.h"
#include "layout/tables/pvtableblock.h"
#include "layout/tables/pvtablecell.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "style/pvcolortable.h"
#include "layout/tests/layouttestsupport.h"
#include "model/nodes/pvattrelement.h"
#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "style/tests/styletestsupport.h"

#include <gtest/gtest.h>

namespace {

struct TableDisplayFixture : ::testing::Test {
  RecordedUi ui;
  RecordingDisplay surface;
  RecordingHost host;
  PVDocEditor editor;
  PVDocDisplay* display = nullptr;  // the editor's main display, owned by it

  TableDisplayFixture() {
    host.width = 800;
    editor.SetDocument(openDocument(std::string(QN_TESTDATA) + "/tables/cals-widths.xml").release());
    auto own = std::make_unique<PVDocDisplay>(surface, pvFromUtf8(std::string(QN_DATA_DIR) + "/Display/docbookx.css"));
    display = own.get();
    display->Attach(&host);
    display->SetEditor(&editor);
    // The editor tells its main display of every change.
    editor.SetMainDisplay(std::move(own));
  }
  ~TableDisplayFixture() override { display->Detach(); }

  // The text node that holds a text, in document order.
  PVNode* Text(const std::u16string& text) {
    PVNode* root = editor.GetDocument()->GetRoot();
    for (PVNode* n = root->GetFirstChild(); n; n = n->NextInSubtree(root))
      if (auto* c = pvNodeCast<PVContentNode>(n); c &&
          std::u16string_view(c->GetText(), c->GetLength()).find(text) != std::u16string_view::npos)
        return n;
    ADD_FAILURE() << pvToUtf8(text) << " not found";
    return nullptr;
  }
  PVNode* Element(const std::u16string& name, int skip = 0) {
    PVDocument* document = editor.GetDocument();
    PVNode* root = document->GetRoot();
    for (PVNode* n = root->GetFirstChild(); n; n = n->NextInSubtree(root))
      if (n->IsElement()) {
        PVWChar* own = document->GetElementName(n);
        const bool same = own && name == own;
        pvFree(own);
        if (same && skip-- == 0) return n;
      }
    return nullptr;
  }
  std::u16string Attr(PVNode* node, const PVWChar* name) {
    const PVWChar* value = nullptr;
    static_cast<PVAttrElement*>(node)->GetAttrValueByString(name, editor.GetDocument()->GetDocType(), &value);
    return value ? value : u"";
  }
  PVCaretPoint Point(PVNode* node, PVUInt32 offset = 0) {
    PVCaretPoint point;
    EXPECT_TRUE(display->GetCaretPoint(node, offset, true, nullptr, &point));
    return point;
  }
  PVInputEvent Press(PVInt32 x, PVInt32 y, PVInt32 kind = kInputLeftButton) {
    PVInputEvent press;
    press.kind = kind;
    press.SetModifier(PVInputEvent::kPress, true);
    press.clickCount = 1;
    press.x = x, press.y = y;
    return press;
  }
  void Drag(PVInt32 x0, PVInt32 y0, PVInt32 x1, PVInt32 y1, PVInt32 kind = kInputLeftButton) {
    display->HandleInputEvent(Press(x0, y0, kind));
    display->OnDragMotion(x1, y1, true);
    display->OnDragRelease(x1, y1);
  }
  void CaretAt(PVNode* node, PVUInt32 offset) {
    editor.SetSelection(PVCaretPos(PVSpan(node, offset, offset), &editor, false));
  }
};

TEST_F(TableDisplayFixture, CaretPointsInsideCellsFollowTheGrid) {
  struct Case {
    const char16_t *left, *right;  // right lies to the right of left in one row
  };
  for (const Case c : {Case{u"One part", u"Two parts"}, Case{u"b1", u"c1"}, Case{u"c1", u"d1"},
                       Case{u"b and c", u"d2"}}) {
    const PVCaretPoint a = Point(Text(c.left)), b = Point(Text(c.right));
    EXPECT_GT(b.x, a.x + 10) << pvToUtf8(c.left);
    EXPECT_EQ(a.y, b.y) << pvToUtf8(c.left);
    EXPECT_GT(a.height, 0);
  }
  // Rows stack downwards; the foot, written first, is shown below the body.
  EXPECT_LT(Point(Text(u"One part")).y, Point(Text(u"b1")).y);
  EXPECT_LT(Point(Text(u"b1")).y, Point(Text(u"b and c")).y);
  EXPECT_LT(Point(Text(u"d2")).y, Point(Text(u"The foot")).y);
  // A caret further into a cell's text lies further right on its line.
  EXPECT_GT(Point(Text(u"Three parts"), 5).x, Point(Text(u"Three parts"), 0).x);
  // The caret of the selection is drawn in the cell.
  CaretAt(Text(u"c1"), 1);
  display->RecomputeSelectionRects();
  ASSERT_EQ(display->GetSelectionRects().size(), 1u);
  EXPECT_EQ(display->GetSelectionRects()[0].top, Point(Text(u"c1")).y);
}

TEST_F(TableDisplayFixture, DraggingAColumnBorderSetsItsWidthAndUndoPutsItBack) {
  // The table laid out is the outer table element's.
  PVNode* tgroup = Element(u"table");
  ASSERT_NE(tgroup, nullptr);
  PVColumnGeometry before;
  ASSERT_TRUE(display->GetColumnGeometry(tgroup, &before));
  ASSERT_EQ(before.edges.size(), 5u);
  // The border between the first two columns, halfway down the body row.
  const PVInt32 edge = before.edges[1] - 1;
  const PVInt32 y = Point(Text(u"b1")).y + 3;
  display->HandleInputEvent(Press(edge, y));
  ASSERT_NE(display->GetCaptureTracker(), nullptr);
  ASSERT_TRUE(display->GetFocusRect().has_value());
  display->OnDragMotion(edge + 20, y, true);
  EXPECT_EQ(display->GetFocusRect()->left, edge + 20 - 2);
  display->OnDragRelease(edge + 40, y);
  EXPECT_EQ(display->GetCaptureTracker(), nullptr);
  EXPECT_FALSE(display->GetFocusRect().has_value());
  // The first column widened by 40, the second gave them up: proportions
  // in parts of the narrowest proportional column.
  EXPECT_NE(Attr(Element(u"colspec", 0), u"colwidth"), u"1*");
  EXPECT_NE(Attr(Element(u"colspec", 1), u"colwidth"), u"2*");
  PVColumnGeometry after;
  ASSERT_TRUE(display->GetColumnGeometry(tgroup, &after));
  EXPECT_NEAR(after.edges[1] - after.edges[0], before.edges[1] - before.edges[0] + 40, 2);
  EXPECT_NEAR(after.edges[2], before.edges[2], 2);

  PVCommand undo(PVOperation::kUndoCommand, nullptr);
  ASSERT_TRUE(pvDispatchCommand(editor, undo));
  EXPECT_EQ(Attr(Element(u"colspec", 0), u"colwidth"), u"1*");
  EXPECT_EQ(Attr(Element(u"colspec", 1), u"colwidth"), u"2*");
  ASSERT_TRUE(display->GetColumnGeometry(tgroup, &after));
  EXPECT_EQ(after.edges, before.edges);
}

TEST_F(TableDisplayFixture, ABorderReleasedWithinTwoPixelsChangesNothing) {
  PVColumnGeometry geometry;
  ASSERT_TRUE(display->GetColumnGeometry(Element(u"table"), &geometry));
  const PVInt32 edge = geometry.edges[2] - 1, y = Point(Text(u"c1")).y + 3;
  Drag(edge, y, edge + 2, y);
  EXPECT_EQ(Attr(Element(u"colspec", 1), u"colwidth"), u"2*");
  EXPECT_EQ(Attr(Element(u"colspec", 2), u"colwidth"), u"3*");
  EXPECT_EQ(editor.GetChangeCount(), 0);
}

TEST_F(TableDisplayFixture, ShiftPressExtendsTheSelectionFromItsAnchor) {
  PVNode* title = Text(u"The columns below");
  CaretAt(title, 4);
  const PVCaretPoint to = Point(title, 11);
  display->HandleInputEvent(Press(to.x, to.y + 2, kInputShiftPress));
  display->OnDragRelease(to.x, to.y + 2);
  const PVCaretPos* selection = editor.GetSelection();
  ASSERT_NE(selection, nullptr);
  EXPECT_EQ(selection->GetContainer(), title);
  EXPECT_EQ(selection->GetStart(), 4u);
  EXPECT_EQ(selection->GetEnd(), 11u);
  // A second Shift press keeps the same anchor and moves the other end.
  const PVCaretPoint back = Point(title, 1);
  display->HandleInputEvent(Press(back.x, back.y + 2, kInputShiftPress));
  display->OnDragRelease(back.x, back.y + 2);
  EXPECT_EQ(editor.GetSelection()->GetStart(), 1u);
  EXPECT_EQ(editor.GetSelection()->GetEnd(), 4u);
}

TEST_F(TableDisplayFixture, DraggingAcrossCellsSelectsTheirBlock) {
  struct Case {
    const char16_t *from, *to;
    size_t cells;
  };
  // The head row holds four cells; body row 1 "Two rows" (two rows high),
  // b1, c1 and d1; row 2 the b-c span and d2. A block takes the cells whose
  // first row and column lie between the two cells'.
  for (const Case c : {Case{u"b1", u"c1", 2}, Case{u"b1", u"d2", 5}, Case{u"One part", u"c1", 6},
                       Case{u"d2", u"Two rows", 6},
                       Case{u"b1", u"b1", 0}}) {
    const PVCaretPoint a = Point(Text(c.from), 1), b = Point(Text(c.to), 1);
    Drag(a.x, a.y + 3, b.x, b.y + 3);
    EXPECT_EQ(editor.GetMultiCellRanges().size(), c.cells) << pvToUtf8(c.from) << " " << pvToUtf8(c.to);
    EXPECT_EQ(display->GetSelectionRects().size(), std::max<size_t>(c.cells, 1)) << pvToUtf8(c.to);
  }
  // A caret placed since shows as a caret, not as the block, and the block's
  // cells are no longer the editor's.
  CaretAt(Text(u"d1"), 1);
  display->RecomputeSelectionRects();
  EXPECT_EQ(display->GetSelectionRects().size(), 1u);
  EXPECT_TRUE(editor.GetMultiCellRanges().empty());
}

TEST_F(TableDisplayFixture, AnArrowKeyAfterABlockLeavesNoCellsSelected) {
  const PVCaretPoint a = Point(Text(u"b1"), 1), b = Point(Text(u"c1"), 1);
  Drag(a.x, a.y + 3, b.x, b.y + 3);
  ASSERT_EQ(editor.GetMultiCellRanges().size(), 2u);
  PVCommand right(279, nullptr);
  ASSERT_TRUE(pvDispatchCommand(editor, right));
  EXPECT_TRUE(editor.GetMultiCellRanges().empty());
  EXPECT_EQ(display->GetSelectionRects().size(), 1u);
}

// With a block selected, a press in one of its cells starts a new block
// rather than dragging the selection out: from b1 (selected with c1) to d2,
// the row below the b-c span, the block holds b1, c1, d1, the span and d2.
TEST_F(TableDisplayFixture, APressInsideABlockStartsANewBlock) {
  const PVCaretPoint a = Point(Text(u"b1"), 1), b = Point(Text(u"d2"), 1), c = Point(Text(u"c1"), 1);
  Drag(a.x, a.y + 3, c.x, c.y + 3);
  ASSERT_EQ(editor.GetMultiCellRanges().size(), 2u);
  Drag(a.x, a.y + 3, b.x, b.y + 3);
  EXPECT_EQ(editor.GetMultiCellRanges().size(), 5u);
  EXPECT_EQ(host.draggedSelections, 0);
}

// Typing in a cell lays out that cell alone: the table and every other cell
// keep their blocks and the columns their widths.
TEST_F(TableDisplayFixture, TypingInACellLaysOutThatCellAlone) {
  PVNode* tableNode = Element(u"table");
  PVInt32 x = 0, y = 0;
  const auto tableBlock = [&] { return display->GetLayoutRoot()->GetLineTable()->FindTableBlock(tableNode, &x, &y); };
  PVTableBlock* table = tableBlock();
  ASSERT_NE(table, nullptr);
  const auto cells = [&] {
    std::vector<const PVTableCellBlock*> blocks;
    for (PVInt32 r = 0; r < table->RowCount(); ++r)
      for (PVInt32 c = 0; c < table->ColumnCount(); ++c) blocks.push_back(table->CellAt(r, c));
    return blocks;
  };
  // A freed block's memory may serve the new one: the blocks kept are told
  // apart from new ones by a mark, not by their addresses.
  constexpr PVUInt16 kKeptMark = 0;
  std::vector<const PVTableCellBlock*> before = cells();
  for (const PVTableCellBlock* block : before) {
    if (!block) continue;  // a place another cell spans
    ASSERT_EQ(block->background, 0xFFFF);
    const_cast<PVTableCellBlock*>(block)->background = kKeptMark;
  }
  PVColumnGeometry columns;
  ASSERT_TRUE(display->GetColumnGeometry(tableNode, &columns));
  const PVInt32 height = display->GetContentHeight();
  CaretAt(Text(u"c1"), 2);
  for (const char16_t c : std::u16string(u"xy")) {
    PVCommand typed(PVCommand::kTypedCharacter, nullptr);
    typed.SetChar(c);
    ASSERT_TRUE(pvDispatchCommand(editor, typed));
  }
  EXPECT_NE(Text(u"c1xy"), nullptr);
  ASSERT_EQ(tableBlock(), table);
  const std::vector<const PVTableCellBlock*> after = cells();
  ASSERT_EQ(after.size(), before.size());
  size_t renewed = 0;
  for (const PVTableCellBlock* block : after) renewed += block && block->background != kKeptMark;
  EXPECT_EQ(renewed, 1u);
  PVColumnGeometry now;
  ASSERT_TRUE(display->GetColumnGeometry(tableNode, &now));
  EXPECT_EQ(now.edges, columns.edges);
  EXPECT_EQ(display->GetContentHeight(), height);
  // The caret follows the typed text in the cell.
  EXPECT_GT(Point(Text(u"c1xy"), 4).x, Point(Text(u"c1xy"), 2).x);
}

TEST_F(TableDisplayFixture, APressLeftOfACentredLineSelectsWholeLines) {
  PVNode* title = Text(u"Tables from their markup");
  const PVCaretPoint start = Point(title);
  const PVInt32 x = start.x - 12, y = start.y + 4;
  ASSERT_GT(x, 0);
  ASSERT_EQ(display->GetLayoutRoot()->HitTest(x + display->GetScrollX(), y + display->GetScrollY(), false).info.kind,
            kHitLeftOfLine);
  const auto expectSelection = [&](const PVSpan& expected) {
    const PVCaretPos* selection = editor.GetSelection();
    ASSERT_NE(selection, nullptr);
    EXPECT_FALSE(selection->IsCollapsed());
    EXPECT_EQ(selection->GetContainer(), expected.GetContainer());
    EXPECT_EQ(selection->GetStart(), expected.GetStart());
    EXPECT_EQ(selection->GetEnd(), expected.GetEnd());
  };
  // A press alone takes the title's line: the title's text, where text may
  // be typed (the right arrow).
  Drag(x, y, x, y);
  expectSelection(PVSpan(title, 0, title->GetLength()));
  EXPECT_EQ(host.cursors.back(), 11);
  // Dragged down onto the paragraph, whose one line is taken too: the
  // title and the paragraph, whole.
  PVNode* para = Text(u"The columns below");
  const PVCaretPoint below = Point(para, 3);
  Drag(x, y, below.x, below.y + 3);
  expectSelection(PVSpan(title->GetParent(), title->GetAnchor(), para->GetAnchor() + 1));
  // The first x of a line's selection margin (client coordinates).
  const auto marginOf = [&](PVInt32 lineY) {
    for (PVInt32 at = 0; at < host.width; ++at)
      if (display->GetLayoutRoot()->HitTest(at + display->GetScrollX(), lineY, false).info.kind == kHitLeftOfLine)
        return at;
    return -1;
  };
  // And from the paragraph's margin up to the title, the same.
  const PVInt32 paraMargin = marginOf(below.y + 3);
  ASSERT_GE(paraMargin, 0);
  Drag(paraMargin, below.y + 3, x, y);
  expectSelection(PVSpan(title->GetParent(), title->GetAnchor(), para->GetAnchor() + 1));
  // In the tags-on view the title's labels stand on its line: the title is
  // selected whole, in the article, where no text may be typed (the
  // paragraph arrow).
  display->SetTagsOn(true);
  const PVCaretPoint tagged = Point(title);
  const PVInt32 margin = marginOf(tagged.y + 4);
  ASSERT_GE(margin, 0);
  Drag(margin, tagged.y + 4 - display->GetScrollY(), margin, tagged.y + 4 - display->GetScrollY());
  expectSelection(PVSpan(title->GetParent(), title->GetAnchor(), title->GetAnchor() + 1));
  EXPECT_EQ(host.cursors.back(), 12);
}

// Background colours of an XHTML table's cells: the cell's bgcolor, else
// its row's; cells without either show the table's own colour.
TEST(TableColours, CellsTakeTheirOwnOrTheirRowsBackground) {
  RecordedUi ui;
  RecordingDisplay surface;
  RecordingHost host;
  PVDocEditor editor;
  editor.SetDocument(openDocument(std::string(QN_TESTDATA) + "/tables/xhtml-colours.xml").release());
  PVDocDisplay display(surface, pvFromUtf8(std::string(QN_DATA_DIR) + "/Display/xhtml1-transitional.css"));
  display.Attach(&host);
  display.SetEditor(&editor);
  PVDocument& document = *editor.GetDocument();
  PVNode* table = nullptr;
  for (PVNode* n = document.GetRoot()->GetFirstChild(); n && !table; n = n->NextInSubtree(document.GetRoot())) {
    PVWChar* name = n->IsElement() ? document.GetElementName(n) : nullptr;
    if (name && std::u16string_view(name) == u"table") table = n;
    pvFree(name);
  }
  PVInt32 x = 0, y = 0;
  PVTableBlock* block = display.GetLayoutRoot()->GetLineTable()->FindTableBlock(table, &x, &y);
  ASSERT_NE(block, nullptr);
  PVColorTable* colours = PVColorTable::Current();
  ASSERT_NE(colours, nullptr);
  EXPECT_EQ(colours->ColorOf(block->background), 0xE0FFFFu);  // 0x00BBGGRR
  const auto colourOf = [&](PVInt32 row, PVInt32 column) {
    const PVTableCellBlock* cell = block->CellAt(row, column);
    return cell && cell->background != 0xFFFF ? colours->ColorOf(cell->background) : PVColorRef(-1);
  };
  struct Case {
    PVInt32 row, column;
    PVColorRef colour;
  };
  for (const Case c : {Case{0, 0, 0xFFC0C0}, Case{0, 1, 0xC0C0FF}, Case{1, 0, PVColorRef(-1)},
                       Case{1, 1, 0x00FFFF}, Case{2, 0, PVColorRef(-1)}, Case{2, 1, PVColorRef(-1)}})
    EXPECT_EQ(colourOf(c.row, c.column), c.colour) << c.row << "," << c.column;
  display.Detach();
}

}  // namespace
