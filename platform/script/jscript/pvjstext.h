#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Positions in script text as errors report them: lines and columns from 0,
// columns in UTF-16 units. Lines end as the language ends them: at a line
// feed, a carriage return (with a line feed after it: both), U+2028 or U+2029.

struct PVJsPosition {
  unsigned long line = 0;
  long column = 0;
};

// The position of a byte offset into the text's UTF-8 form.
PVJsPosition pvJsPositionOfUtf8Offset(std::u16string_view text, std::size_t offset);
// The text of a line, without its end; empty past the end.
std::u16string pvJsLineText(std::u16string_view text, unsigned long line);
// Where the line's statement begins: its first character that is no blank.
long pvJsStatementColumn(std::u16string_view text, unsigned long line);
// A compiler message without its own " (line N)" note: the error's position says it.
std::u16string pvJsWithoutLineNote(std::u16string_view message);
