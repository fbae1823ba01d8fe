#pragma once

#include "base/core/pvtypes.h"

struct SrcEditLine;

// A place among the display rows of the buffer's lines: a line and a row of
// it. A line without rows counts as one row holding its whole text.
class SrcEditRowIter {
public:
  SrcEditRowIter() = default;
  SrcEditRowIter(SrcEditLine* line, PVInt32 row) : line_(line), row_(row) {}

  // Moves n rows (back when negative); the rows actually moved, negative
  // when moving back.
  PVInt32 Advance(PVInt32 n);
  bool IsFirst() const;
  bool IsLast() const;
  // From 1 at the start of the buffer; -1 without a line.
  PVInt32 RowNumber() const;

  PVInt32 RowStart() const;
  const PVWChar* RowText() const;
  PVInt32 RowLength() const;
  PVInt32 RowWidth() const;
  PVInt32 RowOffsetX() const;
  PVInt32 RowState() const;

  SrcEditLine* Line() const { return line_; }
  PVInt32 Row() const { return row_; }
  bool operator==(const SrcEditRowIter&) const = default;

  static PVInt32 RowsOf(const SrcEditLine& line);

private:
  SrcEditLine* line_ = nullptr;
  PVInt32 row_ = 0;
};
