// Hit testing a table block: its tag lines, its caption, the cells of its
// grid and the floats beside it.
#include "layout/boxes/pvlayoutboxes.h"
#include "style/pvstyle.h"
#include "layout/lines/pvline.h"
#include "layout/tables/pvtableblock.h"
#include "layout/tables/pvtablecell.h"

namespace {

// The first thing inside a table: its caption's first record, else its
// first row.
PVLayoutBox* firstInside(PVTableBox& table) {
  if (!table.CaptionList().IsEmpty()) return table.CaptionList().First();
  return table.GetChildList()->First();
}

// The cursor is rebuilt from its default value first, so no field left by an earlier answer
// survives beside the new box.
void setPosition(PVBlockHit* out, PVLayoutBox* record, bool atEnd = false) {
  out->runStart = PVLayoutCursor{};
  out->runStart.box = record;
  out->offset = 0;
  out->atEnd = atEnd;
}

// Only whether the offset found is positive matters to the caller; the offset and its end flag are
// dropped, because a tag line answers with a place between records.
bool hitLine(const PVLine& line, PVInt32 x, PVInt32 y, PVBlockHit* out, PVDisplay& display) {
  bool atEnd = false;
  return line.PointToOffset(x, y, &atEnd, &out->hit, display) > 0;
}

}  // namespace

// Takes the parts from top to bottom and reduces y by the height of those already passed. With a
// start line of 20 and a caption above of 30, y 45 reaches the caption as 25.
bool PVTableBlock::HitTest(PVInt32 x, PVInt32 y, PVBlockHit* out, PVDisplay& d) {
  auto* table = dynamic_cast<PVTableBox*>(record);
  const PVInt32 left = TableLeft();
  bool answered = true;
  const PVInt32 captionAbove = caption_ && captionSide_ == 0 ? caption_->GetHeight() : 0;
  if (startLine_ && y < startLine_->height) {
    const bool inside = hitLine(*startLine_, x - left, y, out, d);
    setPosition(out, inside && table ? firstInside(*table) : record);
  } else if (captionAbove > 0 && y - StartLineHeight() < captionAbove) {
    answered = caption_->HitTest(x - left, y - StartLineHeight(), out, d);
  } else if (const PVInt32 gy = y - GridTop(); gy >= GridHeight()) {
    // From here y counts from the grid's bottom edge; a caption on this side is taken off before
    // the end line is tried.
    PVInt32 by = gy - GridHeight();
    if (caption_ && captionSide_ != 0 && by < caption_->GetHeight()) {
      answered = caption_->HitTest(x - left, by, out, d);
    } else {
      if (caption_ && captionSide_ != 0) by -= caption_->GetHeight();
      if (endLine_ && by < endLine_->height) {
        const bool inside = hitLine(*endLine_, x - left, by, out, d);
        // Past the line's first offset the place is after the table; before it, the child list
        // itself stands for the end of the rows.
        setPosition(out, inside ? record->GetNext() : record->GetChildList());
      } else {
        setPosition(out, record->GetNext(), true);
      }
    }
  } else {
    // The grid counts from inside the border and spacing, so a point over the left or top band
    // arrives negative.
    answered = HitGrid(x - left - borderLeft - spacingLeft, gy - borderTop - spacingTop, out, d);
  }
  // Floats are asked last, whichever branch ran, and with the unshifted x; one that answers turns
  // a false from a caption or cell into true.
  if (HitFloats(x, y, &out->hit)) answered = true;
  return answered;
}

PVTableCellBlock* PVTableBlock::CellCovering(PVInt32 row, PVInt32 column) const {
  if (PVTableCellBlock* cell = CellAt(row, column)) return cell;
  PVTableCellBlock* above = nullptr;
  for (PVInt32 r = row - 1; r >= 0 && !above; --r) above = CellAt(r, column);
  PVTableCellBlock* before = nullptr;
  for (PVInt32 c = column - 1; c >= 0 && !before; --c) before = CellAt(row, c);
  // A cell at column 0 whose last column is 1 answers here for the empty slot at column 1.
  if (before && before->LastColumn() >= column) return before;
  if (above && above->LastRow() >= row) return above;
  if (above && before) {
    PVTableCellBlock* diagonal = CellAt(above->FirstRow(), before->FirstColumn());
    if (diagonal && diagonal->LastRow() >= row && diagonal->LastColumn() >= column) return diagonal;
  }
  // No span reaches the slot, so the nearest cell to the left answers, then the nearest above.
  if (before) return before;
  if (above) return above;
  return CellAt(0, 0);
}

bool PVTableBlock::HitGrid(PVInt32 x, PVInt32 y, PVBlockHit* out, PVDisplay& d) {
  const PVInt32 row = RowAt(y);
  bool beyond = false;
  const PVInt32 column = ColumnAt(x, &beyond);
  PVTableCellBlock* cell = CellCovering(row, column);
  if (!cell) {
    out->hit = PVHitInfo{};
    setPosition(out, record->GetChildList()->First());
    return true;
  }
  // Measured from the cell's own first column and row, not from the slot hit: with columns of 50
  // and 60, x 80 in a cell spanning both stays 80.
  const PVInt32 cx = x - SumColumnWidths(cell->FirstColumn()), cy = y - SumRowHeights(cell->FirstRow());
  bool answered = false;
  if (!model.isTableElement) {
    // A table of display values answers the places between and beside its
    // cells with positions around the cell and row records.
    out->hit = PVHitInfo{};
    out->hit.kind = kHitText;
    out->hit.x = cx;
    out->hit.y = cy;
    out->hit.flag = 2;
    out->hit.height = RowHeight(row);
    const PVInt32 width = ColumnWidth(column);
    if (cx < -1 && cell->FirstColumn() == 0) {
      setPosition(out, cell->record->GetParent());
    } else if (cx <= 0) {
      setPosition(out, cell->record);
    } else if (beyond || (column == ColumnCount() - 1 && x - SumColumnWidths(column) > width)) {
      // With a span width of 100, cx 1 to 98 goes to the cell and 99 onward to the place after it.
      setPosition(out, cell->record->GetParent()->GetNext(), true);
    } else if (cx <= cell->SpanWidth() - 2) {
      answered = cell->HitTest(cx, cy, out, d);
    } else {
      setPosition(out, cell->record->GetNext());
    }
    answered = true;
  } else {
    answered = cell->HitTest(cx, cy, out, d);
  }
  // Done last so that it replaces the kind and node the cell may have written; the position found
  // stays.
  if (beyond) {
    out->hit.kind = kHitBeyondColumns;
    out->hit.node = record->GetNode();
  }
  return answered;
}
