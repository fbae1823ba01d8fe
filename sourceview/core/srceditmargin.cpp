/*
 * Formats line numbers, sizes the margin that holds them, and counts marked lines and display rows
 * by walking the line list.
 */
#include "sourceview/core/srceditmargin.h"

#include <algorithm>

PVInt32 pvDecimalDigits(PVInt32 n) {
  PVInt32 digits = 1;
  for (; n >= 10; n /= 10) ++digits;
  return digits;
}

std::u16string srcEditLineNumberText(PVInt32 number, PVInt32 reference) {
  std::u16string digits;
  // The exit test sits inside the loop so that 0 still yields one digit; a negative number is
  // shown as 0.
  for (PVUInt32 n = PVUInt32(std::max(0, number));; n /= 10) {
    digits.insert(digits.begin(), char16_t(u'0' + n % 10));
    if (n < 10) break;
  }
  const std::size_t width = std::size_t(pvDecimalDigits(reference));
  if (digits.size() < width) digits.insert(0, width - digits.size(), u' ');
  return digits;
}

// With 250 lines and characters 8 wide this gives (3 + 2) * 8 = 40.
PVInt32 srcEditLineNumberMarginWidth(PVInt32 lineCount, PVInt32 characterWidth) {
  return characterWidth * (pvDecimalDigits(lineCount) + 2);
}

PVInt32 srcEditCountMarkedLines(const SrcEditBuffer& buffer) {
  PVInt32 count = 0;
  for (const SrcEditLine* line = buffer.GetFirstLine(); line; line = line->next)
    if (line->flags & SrcEditLine::kBookmarked) ++count;
  return count;
}

PVInt32 srcEditCountRowsBetween(const SrcEditLine* from, const SrcEditLine* to) {
  PVInt32 rows = 0;
  for (const SrcEditLine* line = from; line && line != to; line = line->next) rows += std::max(1, line->rowCount);
  return rows;
}
