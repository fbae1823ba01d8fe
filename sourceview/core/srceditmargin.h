#pragma once

#include "base/core/pvtypes.h"
#include "sourceview/buffer/srceditbuffer.h"

#include <string>

// The number of decimal digits of n (1 for 0 and below).
PVInt32 pvDecimalDigits(PVInt32 n);
// The text of a line number, right-aligned with spaces to the digit count of
// the reference (the line count); a longer number is kept whole, so that a
// stale count never cuts one.
std::u16string srcEditLineNumberText(PVInt32 number, PVInt32 reference);
// Room for the digits of the line count and two characters more.
PVInt32 srcEditLineNumberMarginWidth(PVInt32 lineCount, PVInt32 characterWidth);

PVInt32 srcEditCountMarkedLines(const SrcEditBuffer& buffer);
// The display rows of the lines from `from` up to, not including, `to`
// (every following line when `to` never comes); a line without rows counts
// as one row.
PVInt32 srcEditCountRowsBetween(const SrcEditLine* from, const SrcEditLine* to);
