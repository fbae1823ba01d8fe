#pragma once

#include "base/core/pvtypes.h"

// The vertical scroll arithmetic of the editor, in display rows counted
// from 1: the top row of the view, the caret's row, the rows of the text
// and the rows a page shows.
struct SrcEditRowView {
  PVInt32 topRow = 1;
  PVInt32 caretRow = 1;
  PVInt32 rowCount = 1;
  PVInt32 pageRows = 1;
};

// Whole rows in the client height; at least 1.
PVInt32 srcEditPageRows(PVInt32 clientHeight, PVInt32 lineHeight);
// The top row after moving n rows: not below 1, and with clamp neither
// beyond the last full page nor beyond the row count.
PVInt32 srcEditScrolledTop(const SrcEditRowView& view, PVInt32 n, bool clamp);
// Page moves: top and caret go by the same number of rows, page rows - 1 at
// most, as far as the top (up) or the caret (down) can go. 25008 on the
// first row, 25005 on the last.
int srcEditPageUp(SrcEditRowView& view);
int srcEditPageDown(SrcEditRowView& view);
// The top that shows the last row as the lowest visible one.
PVInt32 srcEditTopShowingLastRow(const SrcEditRowView& view);
// The rows a wheel turn scrolls (positive: down). A page when the system
// asks for page scrolling (-1 lines per notch).
PVInt32 srcEditWheelRows(PVInt32 delta, PVInt32 linesPerNotch, PVInt32 pageRows);

// The rows below the top that a click at y lands in: a row cut by the
// client's bottom edge counts only when it is the one row the click meets.
PVInt32 srcEditRowsDownToPoint(PVInt32 y, PVInt32 lineHeight, PVInt32 clientHeight);

// The horizontal scroll, clamped to 0..extent.
PVInt32 srcEditClampScrollX(PVInt32 x, PVInt32 extent);
// A width change lays the rows out again only when it is at least one
// character width.
bool srcEditResizeNeedsLayout(PVInt32 oldWidth, PVInt32 newWidth, PVInt32 characterWidth);
