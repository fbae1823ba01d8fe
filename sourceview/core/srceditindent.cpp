/*
 * Measures a line's indentation by counting its leading blanks and letting the buffer turn that
 * count into a display column.
 */
#include "sourceview/core/srceditindent.h"

#include "sourceview/buffer/srceditbuffer.h"

#include <algorithm>

PVInt32 srcEditGetIndentWidth(const SrcEditBuffer* buffer, PVInt32 lineNumber, PVInt32 column) {
  if (!buffer) return 0;
  const PVInt32 count = buffer->GetLineCount();
  const SrcEditLine* line = buffer->LineAt(lineNumber > count ? count : lineNumber);
  if (!line) return 0;
  const PVInt32 limit = column < 0 ? line->GetTextLength() : std::min(column, line->GetTextLength());
  PVInt32 blanks = 0;
  // The limit is tested before the character is read, so a line of blanks alone ends the scan
  // there.
  while (blanks < limit && (line->text[std::size_t(blanks)] == u' ' || line->text[std::size_t(blanks)] == u'\t'))
    ++blanks;
  return buffer->ColumnOf(line, blanks);
}
