/*
 * Walks display rows by stepping through the linked lines and an index within the current line.
 * Moving and numbering count rows by rowCount, while the reading methods look in the line's row
 * table. The two can differ: an empty line counts as one row but its table has none, so each table
 * access checks the size first.
 */
#include "sourceview/layout/srceditrowiter.h"

#include "sourceview/buffer/srceditline.h"

PVInt32 SrcEditRowIter::RowsOf(const SrcEditLine& line) { return line.rowCount > 0 ? line.rowCount : 1; }

// Only one of the two loops runs, by the sign of n, and it stops early at either end of the
// buffer. With one row left, Advance(10) returns 1.
PVInt32 SrcEditRowIter::Advance(PVInt32 n) {
  if (!line_) return 0;
  PVInt32 moved = 0;
  for (; n > 0; --n, ++moved) {
    if (row_ + 1 < RowsOf(*line_)) {
      ++row_;
    } else if (line_->next) {
      line_ = line_->next;
      row_ = 0;
    } else {
      break;
    }
  }
  for (; n < 0; ++n, --moved) {
    if (row_ > 0) {
      --row_;
    } else if (line_->previous) {
      line_ = line_->previous;
      row_ = RowsOf(*line_) - 1;
    } else {
      break;
    }
  }
  return moved;
}

bool SrcEditRowIter::IsFirst() const { return line_ && !line_->previous && row_ == 0; }

bool SrcEditRowIter::IsLast() const { return line_ && !line_->next && row_ + 1 >= RowsOf(*line_); }

// Walks back over all earlier lines, so the cost grows with the line's position. After lines of 3
// rows and 1 row, row 0 is number 3 + 1 + 1 = 5.
PVInt32 SrcEditRowIter::RowNumber() const {
  if (!line_) return -1;
  PVInt32 number = row_ + 1;
  for (const SrcEditLine* line = line_->previous; line; line = line->previous) number += RowsOf(*line);
  return number;
}

PVInt32 SrcEditRowIter::RowStart() const {
  PVInt32 start = 0;
  for (PVInt32 i = 0; line_ && i < row_ && i < line_->rows.Size(); ++i) start += line_->rows.Length(i);
  return start;
}

// The text does not end at the row's end; RowLength gives the limit.
const PVWChar* SrcEditRowIter::RowText() const { return line_ ? line_->text.data() + RowStart() : nullptr; }

PVInt32 SrcEditRowIter::RowLength() const {
  if (!line_) return 0;
  if (row_ < line_->rows.Size()) return line_->rows.Length(row_);
  return row_ == 0 ? line_->GetTextLength() : 0;
}

PVInt32 SrcEditRowIter::RowWidth() const {
  return line_ && row_ < line_->rows.Size() ? line_->rows.Width(row_) : 0;
}

PVInt32 SrcEditRowIter::RowOffsetX() const {
  PVInt32 x = 0;
  for (PVInt32 i = 0; line_ && i < row_ && i < line_->rows.Size(); ++i) x += line_->rows.Width(i);
  return x;
}

PVInt32 SrcEditRowIter::RowState() const {
  return line_ && row_ < line_->rows.Size() ? line_->rows.State(row_) : 0;
}
