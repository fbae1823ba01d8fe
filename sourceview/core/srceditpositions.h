#pragma once

#include "base/core/pvtypes.h"
#include "sourceview/buffer/srceditbuffer.h"

// Order and place of text positions. Positions compare by walking the line
// list, so that they need no line numbers.

// Whether b does not come before a; equal positions count as in order.
bool srcEditIsNotAfter(const SrcEditPos& a, const SrcEditPos& b);
// Swaps a and b unless a comes first.
void srcEditOrderPositions(SrcEditPos& a, SrcEditPos& b);
// For each of four positions, how many of the others come before it; of two
// equal positions the one given first counts as before.
void srcEditRankPositions(const SrcEditPos (&positions)[4], PVInt32 (&ranks)[4]);

// The offset is at or beyond the line's visible end.
bool srcEditIsAtLineEnd(const SrcEditLine* line, PVInt32 offset);
// The line is the last one and the offset at its end.
bool srcEditIsAtTextEnd(const SrcEditLine* line, PVInt32 offset);
// The offset of the first character that is not white space, before the
// line's break; false for an empty line or one of blanks.
bool srcEditFirstNonBlank(const SrcEditLine* line, PVInt32& offset);
bool srcEditIsLineInBuffer(const SrcEditBuffer& buffer, const SrcEditLine* line);
