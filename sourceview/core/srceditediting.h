#pragma once

#include "base/core/pvtypes.h"
#include "sourceview/buffer/srceditbuffer.h"

#include <string>
#include <string_view>
#include <vector>

// The longest line that typing and one-line insertions build.
inline constexpr PVInt32 kSrcEditLineLimit = 10240;

// Inserts a text at the caret. A text with breaks (CR, LF, CR LF or LF CR)
// splits lines; one without is refused with 25003 when the caret line would
// reach the line limit. The caret moves to just after the text.
int srcEditInsertTextAtCaret(SrcEditBuffer& buffer, SrcEditPos& caret, std::u16string_view text);
// Refuses with 25003 when the caret line already holds the line limit.
int srcEditCheckRoomForChar(const SrcEditPos& caret);

// The indentation that rebuilds a display width in pixels: with tabs as many
// tabs as whole tab stops fit and spaces for the rest; else spaces only.
std::u16string srcEditIndentationFor(PVInt32 width, PVInt32 spaceWidth, PVInt32 tabColumns, bool useTabs);

// Indents (one tab before each line) or outdents (up to tabColumns leading
// spaces, or one leading tab) the lines from `start` to `end`, the end line
// left out when the end offset is 0. widths[0] receives the number of lines
// and, when outdenting, widths[i] what line i lost: the spaces removed, -1
// for a tab. The caret goes to offset 0 of the line after the range, or of
// the last line when the range runs to the end of the text.
int srcEditIndentLines(SrcEditBuffer& buffer, SrcEditPos start, SrcEditPos end, bool outdent, PVInt32 tabColumns,
                       std::vector<PVInt32>& widths, SrcEditPos& caret);
