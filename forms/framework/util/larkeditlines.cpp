/*
 * Finds lines by walking the text from its start, alternating lineEnd and nextLine, so each query
 * takes time in proportion to the text it passes.
 */
#include "forms/framework/util/larkeditlines.h"

namespace {

// Where the line starting at `from` ends, before its break.
std::size_t lineEnd(std::string_view text, std::size_t from) {
  const std::size_t lf = text.find('\n', from);
  if (lf == std::string_view::npos) return text.size();
  // The lf > from test keeps the look back inside the line. A CR without an LF is ordinary text.
  return lf > from && text[lf - 1] == '\r' ? lf - 1 : lf;
}

// The position after the break of the line ending at `end`; npos at the text's end.
std::size_t nextLine(std::string_view text, std::size_t end) {
  if (end >= text.size()) return std::string_view::npos;
  // A CR at end always has its LF behind it, as lineEnd stops on no other: in "a\r\nb" the end is
  // 1 and the next line starts at 3.
  return text[end] == '\r' ? end + 2 : end + 1;
}

}  // namespace

int LarkEditLineCount(std::string_view text) {
  // Empty text has one line, and "a\n" has two, the last one empty.
  int count = 1;
  for (std::size_t at = nextLine(text, lineEnd(text, 0)); at != std::string_view::npos;
       at = nextLine(text, lineEnd(text, at)))
    ++count;
  return count;
}

int LarkEditLineIndex(std::string_view text, int line) {
  if (line < 0) return -1;
  std::size_t at = 0;
  for (int i = 0; i < line; ++i) {
    at = nextLine(text, lineEnd(text, at));
    if (at == std::string_view::npos) return -1;
  }
  return int(at);
}

int LarkEditLineFromChar(std::string_view text, int position) {
  int line = 0;
  for (std::size_t at = nextLine(text, lineEnd(text, 0)); at != std::string_view::npos && int(at) <= position;
       at = nextLine(text, lineEnd(text, at)))
    ++line;
  return line;
}

std::string LarkEditLine(std::string_view text, int line) {
  const int start = LarkEditLineIndex(text, line);
  if (start < 0) return {};
  return std::string(text.substr(std::size_t(start), lineEnd(text, std::size_t(start)) - std::size_t(start)));
}
