#pragma once

#include "base/core/pvtypes.h"

class SrcEditBuffer;

// The display width of a line's leading white space, over at most `column`
// characters (the whole line when negative), tabs expanded to the buffer's
// tab size. A line number beyond the end means the last line.
PVInt32 srcEditGetIndentWidth(const SrcEditBuffer* buffer, PVInt32 lineNumber, PVInt32 column);
