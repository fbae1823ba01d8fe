#pragma once

#include <string>
#include <string_view>

// The lines of an edit control's text, as its line queries answer them: a
// line ends at LF or at CR LF (the break belongs to neither line);
// positions count every character of the text.
int LarkEditLineCount(std::string_view text);
// The position of the line's first character; -1 past the last line.
int LarkEditLineIndex(std::string_view text, int line);
// The line that holds the position (a position past the end: the last line).
int LarkEditLineFromChar(std::string_view text, int position);
// The line's characters without its break; empty past the last line.
std::string LarkEditLine(std::string_view text, int line);
