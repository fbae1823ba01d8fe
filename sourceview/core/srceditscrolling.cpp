/*
 * Holds the editor's scroll arithmetic on plain numbers, with no window involved. The two page
 * moves change the view in place and return a result code; the other functions only compute a
 * value.
 */
#include "sourceview/core/srceditscrolling.h"

#include "sourceview/core/srceditcoreresults.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

PVInt32 srcEditPageRows(PVInt32 clientHeight, PVInt32 lineHeight) {
  return lineHeight > 0 ? std::max(1, clientHeight / lineHeight) : 1;
}

PVInt32 srcEditScrolledTop(const SrcEditRowView& view, PVInt32 n, bool clamp) {
  PVInt32 top = std::max(1, view.topRow + n);
  // With 100 rows and 30 to a page the top stops at 71. For a text shorter than a page the
  // difference falls below 1 and the outer max brings it back.
  if (clamp) top = std::max(1, std::min({top, view.rowCount - view.pageRows + 1, view.rowCount}));
  return top;
}

int srcEditPageUp(SrcEditRowView& view) {
  if (view.caretRow <= 1) return kSrcEditAtFirstRow;
  // Moving one row less than a page keeps a row of context. From top 6 and caret 12 with 20 rows
  // to a page, only 5 rows are left, giving top 1 and caret 7.
  const PVInt32 rows = std::min(std::max(1, view.pageRows - 1), view.topRow - 1);
  view.topRow -= rows;
  view.caretRow -= rows;
  return kSrcEditOk;
}

int srcEditPageDown(SrcEditRowView& view) {
  if (view.caretRow >= view.rowCount) return kSrcEditAtLastRow;
  // Here the caret sets the bound, so the top may pass the last full page.
  const PVInt32 rows = std::min(std::max(1, view.pageRows - 1), view.rowCount - view.caretRow);
  view.caretRow += rows;
  view.topRow = std::min(view.topRow + rows, view.rowCount);
  return kSrcEditOk;
}

PVInt32 srcEditTopShowingLastRow(const SrcEditRowView& view) {
  return std::max(1, view.rowCount - view.pageRows + 1);
}

PVInt32 srcEditWheelRows(PVInt32 delta, PVInt32 linesPerNotch, PVInt32 pageRows) {
  if (linesPerNotch == -1) return delta > 0 ? -pageRows : pageRows;
  // Rounded as a 64-bit multiply and divide, half away from zero.
  const std::int64_t product = -std::int64_t(delta) * linesPerNotch;
  // Adding 60 before dividing by 120 rounds to nearest: a delta of 20 at 3 lines is half a row and
  // scrolls one row up.
  const std::int64_t rounded = (std::llabs(product) + 60) / 120;
  return PVInt32(product < 0 ? -rounded : rounded);
}

PVInt32 srcEditRowsDownToPoint(PVInt32 y, PVInt32 lineHeight, PVInt32 clientHeight) {
  if (lineHeight <= 0 || y < 0) return 0;
  const PVInt32 rows = y / lineHeight;
  // With rows 20 high in a client height of 50, y = 45 falls in the cut third row and gives 1, not
  // 2.
  return rows > 0 && (rows + 1) * lineHeight > clientHeight ? rows - 1 : rows;
}

PVInt32 srcEditClampScrollX(PVInt32 x, PVInt32 extent) { return std::clamp(x, 0, std::max(0, extent)); }

bool srcEditResizeNeedsLayout(PVInt32 oldWidth, PVInt32 newWidth, PVInt32 characterWidth) {
  return std::abs(newWidth - oldWidth) >= std::max(1, characterWidth);
}
