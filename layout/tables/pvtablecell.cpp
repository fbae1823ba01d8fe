/*
 * Measures, paints and hit-tests one table cell, whose block may cover several rows and columns.
 * Its grid position comes from the cell record, its size from the parent table's column widths and
 * row heights, and its insets from spacing, border and padding, counted inwards from the cell's
 * edge. Painting and hit testing share these insets and the content offset, so a change to one
 * must be matched in the other. The table's widths and row heights must be set before the cell
 * paints or answers hits, since span sizes are read from them on each call.
 */
#include "layout/tables/pvtablecell.h"

#include "layout/display/pvdisplay.h"
#include "layout/boxes/pvlayoutboxes.h"
#include "style/pvstyle.h"
#include "layout/tables/pvtableblock.h"
#include "layout/tables/pvtablelines.h"

#include <algorithm>

namespace {

// Marks a cell without a background of its own; such a cell paints on whatever colour the display
// has set.
constexpr PVUInt16 kNoColor = 0xFFFF;
// The least thickness of a resize strip, so an edge with an inset of 0 or 1 can still be grabbed.
constexpr PVInt32 kHandleBand = 2;

}  // namespace

PVTableCellBlock::PVTableCellBlock(PVTableBlock& table, PVCellBox* record, PVInt32 width) : record(record) {
  availableWidth = width;
  parent = &table;
}

// The cast is unchecked: parent must stay the table block given to the constructor.
PVTableBlock& PVTableCellBlock::Table() const { return *static_cast<PVTableBlock*>(parent); }

// Read from the record on each call, so the block holds no copy to update when the cell's place
// changes. The record must not be null.
PVInt32 PVTableCellBlock::FirstRow() const { return record->firstRow; }
PVInt32 PVTableCellBlock::LastRow() const { return record->lastRow; }
PVInt32 PVTableCellBlock::FirstColumn() const { return record->firstColumn; }
PVInt32 PVTableCellBlock::LastColumn() const { return record->lastColumn; }

PVCellSides PVTableCellBlock::Spacing() const {
  // The halves differ for an odd spacing, so that together they make the whole: 3 gives 2 and 1, 4
  // gives 2 and 2.
  const PVInt32 value = Table().cellSpacing;
  return PVCellSides{value - value / 2, value - value / 2, value / 2, value / 2};
}

PVInt32 PVTableCellBlock::Padding() const { return Table().cellPadding; }

PVInt32 PVTableCellBlock::InsetLeft() const { return Spacing().left + Border(border.left) + Padding(); }
PVInt32 PVTableCellBlock::InsetTop() const { return Spacing().top + Border(border.top) + Padding(); }
PVInt32 PVTableCellBlock::InsetRight() const { return Spacing().right + Border(border.right) + Padding(); }
PVInt32 PVTableCellBlock::InsetBottom() const { return Spacing().bottom + Border(border.bottom) + Padding(); }

// The difference of two running sums: with columns 40, 50 and 60 wide, a cell over the last two
// gets 150 - 40 = 110.
PVInt32 PVTableCellBlock::SpanWidth() const {
  const PVTableBlock& table = Table();
  return table.SumColumnWidths(LastColumn() + 1) - table.SumColumnWidths(FirstColumn());
}

PVInt32 PVTableCellBlock::SpanHeight() const {
  const PVTableBlock& table = Table();
  return table.SumRowHeights(LastRow() + 1) - table.SumRowHeights(FirstRow());
}

// The height the cell needs for its own content, whatever its rows give it; Paint compares it with
// SpanHeight to find the room left over.
PVInt32 PVTableCellBlock::GetHeight() const {
  const PVCellSides spacing = Spacing();
  return ContentHeight() + 2 * Padding() + spacing.top + spacing.bottom + Border(border.top) + Border(border.bottom);
}

// The area inside the borders with the padding included. Its width follows the content, but its
// height follows the spanned rows.
PVClipRect PVTableCellBlock::GetContentRect() const {
  const PVCellSides spacing = Spacing();
  const PVInt32 left = spacing.left + Border(border.left), top = spacing.top + Border(border.top);
  return PVClipRect{left, top, ContentWidth() + 2 * Padding(),
                    SpanHeight() - Border(border.bottom) - spacing.bottom - top};
}

// Adds the same shift that Paint gives the children, so offsets agree with what is drawn.
void PVTableCellBlock::GetChildOffset(const PVLayoutBlock* child, PVInt32* x, PVInt32* y) const {
  PVContainerBlock::GetChildOffset(child, x, y);
  *x += InsetLeft();
  *y += InsetTop() + contentOffset;
}

// ---- painting

void PVTableCellBlock::PaintBorders(PVInt32 x, PVInt32 y, const PVClipRect& clip, PVDisplay& display, int pass) const {
  const PVCellSides spacing = Spacing();
  const PVInt32 ix = x + spacing.left, iy = y + spacing.top;
  const PVInt32 iw = SpanWidth() - spacing.left - spacing.right, ih = SpanHeight() - spacing.top - spacing.bottom;
  // The style of the right and bottom sides depends on the table model; the left and top sides
  // always use 3.
  const int far = Table().model.isCals ? 4 : 1;
  // A border side of width n is n inset lines; a side without border gets
  // one dotted placeholder in the gridline pass.
  const auto side = [&](PVInt32 width, int style, auto line) {
    if (width <= 0) {
      if (pass == 1) line(0, kDottedLine);
    } else if (pass == 0) {
      for (PVInt32 i = 0; i < std::min(width, 9999); ++i) line(i, style);
    }
  };
  // Each further line also shortens by one at both ends, so adjoining sides meet at a slant: a
  // left border of 3 at ix = 10 draws x = 10, 11 and 12, each starting one lower and ending one
  // higher.
  side(border.left, 3, [&](PVInt32 i, int s) { pvDrawClippedLine(display, clip, ix + i, iy + i, ix + i, iy + ih - i, s); });
  side(border.top, 3, [&](PVInt32 i, int s) { pvDrawClippedLine(display, clip, ix + i, iy + i, ix + iw - i, iy + i, s); });
  side(border.right, far, [&](PVInt32 i, int s) {
    pvDrawClippedLine(display, clip, ix + iw - 1 - i, iy + i, ix + iw - 1 - i, iy + ih - i, s);
  });
  side(border.bottom, far, [&](PVInt32 i, int s) {
    pvDrawClippedLine(display, clip, ix + i, iy + ih - 1 - i, ix + iw - i, iy + ih - 1 - i, s);
  });
}

void PVTableCellBlock::Paint(PVInt32 x, PVInt32 y, const PVClipRect& clip, const PVClipRect&, PVDisplay& display) {
  const PVInt32 w = SpanWidth(), h = SpanHeight();
  const PVCellSides spacing = Spacing();
  const PVInt32 padding = Padding();
  PVClipRect inside;
  if (!clip.Intersect(x, y, w, h, &inside)) return;
  // The spacing is filled before the cell's own background is set, so it keeps the colour the
  // display already had.
  pvFillClipped(display, clip, x, y, spacing.left, h);
  pvFillClipped(display, clip, x + w - spacing.right, y, spacing.right, h);
  pvFillClipped(display, clip, x, y, w, spacing.top);
  pvFillClipped(display, clip, x, y + h - spacing.bottom, w, spacing.bottom);
  const bool ownBackground = background != kNoColor;
  const PVUInt16 saved = ownBackground ? display.SetBackgroundColor(background) : kNoColor;
  const PVInt32 ix = x + spacing.left, iy = y + spacing.top;
  const PVInt32 iw = w - spacing.left - spacing.right, ih = h - spacing.top - spacing.bottom;
  const PVInt32 left = Border(border.left) + padding, top = Border(border.top) + padding;
  const PVInt32 right = Border(border.right) + padding, bottom = Border(border.bottom) + padding;
  // These bands cover border and padding together, so they must come before the border lines,
  // which are drawn over them.
  if (left > 0) pvFillClipped(display, clip, ix, iy, left, ih);
  if (top > 0) pvFillClipped(display, clip, ix, iy, iw, top);
  if (right > 0) pvFillClipped(display, clip, ix + iw - right, iy, right, ih);
  if (bottom > 0) pvFillClipped(display, clip, ix, iy + ih - bottom, iw, bottom);
  PaintBorders(x, y, clip, display, 0);
  const PVInt32 cx = x + InsetLeft(), cy = y + InsetTop();
  // Room left under the content when the rows are taller than the cell needs: a span of 60, a
  // needed height of 40 and an offset of 10 leave 10.
  const PVInt32 below = h - contentOffset - GetHeight();
  if (contentOffset > 0) pvFillClipped(display, clip, cx, cy, ContentWidth(), contentOffset);
  if (below > 0) pvFillClipped(display, clip, cx, cy + contentOffset + ContentHeight(), ContentWidth(), below);
  PVClipRect content;
  if (clip.Intersect(cx, cy + contentOffset, ContentWidth(), h, &content)) {
    display.PushClip(content.x, content.y, content.width, content.height);
    PaintChildren(cx, cy + contentOffset, content, display);
    display.PopClip();
  }
  // Placeholders go last, on top of the content, and only for sides without a border.
  if (display.showGridlines) PaintBorders(x, y, clip, display, 1);
  if (ownBackground) display.SetBackgroundColor(saved);
}

// ---- hit testing

bool PVTableCellBlock::HitTest(PVInt32 x, PVInt32 y, PVBlockHit* out, PVDisplay& display) {
  // Takes off the shift Paint adds, so the children get the point in content coordinates.
  bool answered = HitChildren(x - InsetLeft(), y - contentOffset - InsetTop(), out, display);
  // Runs even when a child has answered, and a handle then replaces the child's hit information.
  if (Table().model.isTableElement && HitHandles(x, y, &out->hit)) answered = true;
  return answered;
}

// Looks for a row edge first, then a column edge; hit is left untouched when neither matches. The
// answer's offset is the index of the row or column that ends at the edge.
bool PVTableCellBlock::HitHandles(PVInt32 x, PVInt32 y, PVHitInfo* hit) const {
  const PVInt32 w = SpanWidth(), h = SpanHeight();
  const PVTableBlock& table = Table();
  const PVInt32 row = FirstRow(), lastRow = LastRow(), firstColumn = FirstColumn(), lastColumn = LastColumn();
  const PVNode* tableNode = table.record ? table.record->GetNode() : nullptr;
  if (table.model.hasRowHeightAttribute && x >= InsetLeft() && x < w - InsetRight()) {
    PVInt32 handle = -1, inset = 0;
    // The top edge belongs to the row above, so the first row has no handle there. With insets of
    // 5 and a height of 40, y below 5 names the row above and y over 35 the cell's last row.
    if (y < std::max(InsetTop(), kHandleBand) && row > 0) {
      handle = row - 1;
      inset = InsetTop();
    } else if (y > h - std::max(InsetBottom(), kHandleBand)) {
      handle = lastRow;
      inset = InsetBottom();
    }
    if (handle >= 0) {
      *hit = PVHitInfo{};
      hit->kind = kHitRowHandle;
      hit->node = tableNode;
      hit->width = w;
      hit->y = inset;
      hit->offset = handle;
      return true;
    }
  }
  // The strip may reach past the cell's right edge: with a width of 100 and a right inset of 1, x
  // from 99 to 102 matches.
  if (table.model.hasColumnWidthAttribute && y >= InsetTop() && y < h - InsetBottom() && x <= w + kHandleBand) {
    PVInt32 handle = -1, inset = 0;
    if (x < std::max(InsetLeft(), kHandleBand) && firstColumn > 0) {
      handle = firstColumn - 1;
      inset = InsetLeft();
    } else if (x > w - std::max(InsetRight(), kHandleBand) &&
               (lastColumn < table.ColumnCount() - 1 || table.model.hasTableWidthAttribute)) {
      handle = lastColumn;
      inset = InsetRight();
    }
    if (handle >= 0) {
      *hit = PVHitInfo{};
      hit->kind = kHitColumnHandle;
      hit->node = tableNode;
      hit->x = inset;
      hit->height = h;
      hit->offset = handle;
      return true;
    }
  }
  return false;
}
