// Painting a table block: the strips beside it, its floats, the tag lines,
// the caption, the frame bands, the three-dimensional outer borders, the
// cells and, with the gridline option, dotted placeholders for missing
// borders.
#include "layout/display/pvdisplay.h"
#include "layout/lines/pvline.h"
#include "layout/tables/pvtableblock.h"
#include "layout/tables/pvtablecell.h"
#include "layout/tables/pvtablelines.h"

#include <algorithm>

namespace {

// As a block's background this means it has none, and the display's current colour is left alone.
constexpr PVUInt16 kNoColor = 0xFFFF;
// Bounds the loop that draws one line per pixel of border width.
constexpr PVInt32 kMaxBorder = 9999;

}  // namespace

// y moves down past each part as it is painted: start line, caption above, grid, caption below,
// end line. HitTest walks the same stack, so a change of order or height here must be made there
// too.
void PVTableBlock::Paint(PVInt32 x, PVInt32 y, const PVClipRect& clip, const PVClipRect&, PVDisplay& d) {
  const PVInt32 left = x + TableLeft();
  const PVInt32 height = GetHeight();
  // Sides and floats use the caller's clip because they lie beside the table, outside the clip
  // pushed below.
  FillSides(left, left + tableWidth, y, height, clip, d);
  PaintFloats(x, y, clip, d);
  PVClipRect own;
  // Leaves before the push, so PushClip and PopClip stay paired.
  if (!clip.Intersect(left, y, tableWidth, height, &own)) return;
  d.PushClip(own.x, own.y, own.width, own.height);
  if (startLine_) {
    startLine_->Paint(left, y, own, d);
    y += startLine_->height;
  }
  if (caption_ && captionSide_ == 0) {
    caption_->PaintIfReady(left, y, own, d);
    y += caption_->GetHeight();
  }
  const bool ownBackground = background != kNoColor;
  const PVUInt16 saved = ownBackground ? d.SetBackgroundColor(background) : kNoColor;
  PaintGrid(left, y, own);
  // The table's colour holds for the grid alone; the caption below and the end line get the former
  // one back.
  if (ownBackground) d.SetBackgroundColor(saved);
  y += GridHeight();
  if (caption_ && captionSide_ != 0) {
    caption_->PaintIfReady(left, y, own, d);
    y += caption_->GetHeight();
  }
  if (endLine_) endLine_->Paint(left, y, own, d);
  d.PopClip();
}

// The bands, each border plus spacing, are filled first, then the borders are drawn over them and
// the cells follow.
void PVTableBlock::PaintGrid(PVInt32 x, PVInt32 y, const PVClipRect& clip) {
  const PVInt32 gridHeight = GridHeight();
  const PVInt32 top = borderTop + spacingTop, bottom = borderBottom + spacingBottom;
  const PVInt32 leftBand = borderLeft + spacingLeft, rightBand = borderRight + spacingRight;
  if (top > 0) pvFillClipped(display, clip, x, y, tableWidth, top);
  if (leftBand > 0) pvFillClipped(display, clip, x, y, leftBand, gridHeight);
  if (rightBand > 0) pvFillClipped(display, clip, x + tableWidth - rightBand, y, rightBand, gridHeight);
  if (bottom > 0) pvFillClipped(display, clip, x, y + gridHeight - bottom, tableWidth, bottom);
  PaintOuterBorders(x, y, clip, 0);
  PVInt32 rowTop = y + top;
  for (PVInt32 r = 0; r < RowCount() && rowTop < clip.Bottom(); ++r) {
    PVInt32 cellLeft = x + leftBand;
    for (PVInt32 c = 0; c < ColumnCount(); ++c) {
      if (PVTableCellBlock* cell = CellAt(r, c)) cell->Paint(cellLeft, rowTop, clip, clip, display);
      // The width is added for a slot without a cell too, so that cells after a span keep their
      // column.
      cellLeft += ColumnWidth(c);
    }
    rowTop += RowHeight(r);
  }
  // The second pass comes after the cells, so its dots are drawn over them.
  if (display.showGridlines) PaintOuterBorders(x, y, clip, 1);
}

void PVTableBlock::PaintOuterBorders(PVInt32 x0, PVInt32 y0, const PVClipRect& clip, int pass) {
  const PVInt32 w = tableWidth, h = GridHeight();
  const bool cals = model.isTableElement && model.isCals;
  const PVInt32 farH = cals ? h - 1 : h, farW = cals ? w - 1 : w;
  // Each side is drawn in one pass only: in pass 0 if it has a width, in pass 1 as a placeholder
  // if it has none.
  const auto side = [&](PVInt32 width, int style, auto line, auto placeholder) {
    width = std::min(width, kMaxBorder);
    if (width <= 0) {
      if (pass == 1) placeholder();
    } else if (pass == 0) {
      for (PVInt32 i = 0; i < width; ++i) line(i, style);
    }
  };
  const auto draw = [&](PVInt32 x1, PVInt32 y1, PVInt32 x2, PVInt32 y2, int style) {
    pvDrawClippedLine(display, clip, x1, y1, x2, y2, style);
  };
  // Each line starts and ends one pixel further in than the last, which slants the corners: with
  // width 3 and height 100 the lines end at 100, 99 and 98, or at 99, 98 and 97 when cals is set.
  side(borderLeft, 1, [&](PVInt32 i, int s) { draw(x0 + i, y0 + i, x0 + i, y0 + farH - i, s); },
       [&] { draw(x0, y0, x0, y0 + h, kDottedLine); });
  side(borderTop, cals ? 4 : 1, [&](PVInt32 i, int s) { draw(x0 + i, y0 + i, x0 + farW - i, y0 + i, s); },
       [&] { draw(x0, y0, x0 + w, y0, kDottedLine); });
  side(borderRight, 3, [&](PVInt32 i, int s) { draw(x0 + w - 1 - i, y0 + i, x0 + w - 1 - i, y0 + farH - i, s); },
       [&] { draw(x0 + w - 1, y0, x0 + w - 1, y0 + h, kDottedLine); });
  side(borderBottom, 3, [&](PVInt32 i, int s) { draw(x0 + i, y0 + h - 1 - i, x0 + w - i, y0 + h - 1 - i, s); },
       [&] { draw(x0, y0 + h - 1, x0 + w, y0 + h - 1, kDottedLine); });
}
