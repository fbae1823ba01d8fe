/*
 * Locates places in UTF-16 script text by walking it from the start on every call; nothing is
 * cached between calls. The line helpers and the offset walk share one test for line ends, so they
 * count lines alike and a CR LF pair is a single break throughout.
 */
#include "platform/script/jscript/pvjstext.h"

namespace {

// The length of the line end at i (0: none).
std::size_t lineEndAt(std::u16string_view text, std::size_t i) {
  // Reads text[i] unchecked, so i must be below the text's size.
  const char16_t c = text[i];
  if (c == u'\r') return i + 1 < text.size() && text[i + 1] == u'\n' ? 2 : 1;
  return c == u'\n' || c == u'\u2028' || c == u'\u2029' ? 1 : 0;
}

std::size_t lineStart(std::u16string_view text, unsigned long line) {
  std::size_t i = 0;
  for (unsigned long n = 0; n < line; ++n) {
    while (i < text.size() && lineEndAt(text, i) == 0) ++i;
    // The text has fewer lines than asked for: the end position makes the caller's line text
    // empty.
    if (i >= text.size()) return text.size();
    i += lineEndAt(text, i);
  }
  return i;
}

// UTF-8 bytes of the UTF-16 unit at i (a pair counts 4 at its first unit, 0 at its second).
std::size_t utf8Length(std::u16string_view text, std::size_t i) {
  const char16_t c = text[i];
  if (c < 0x80) return 1;
  if (c < 0x800) return 2;
  if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) return 4;
  if (c >= 0xDC00 && c <= 0xDFFF && i > 0 && text[i - 1] >= 0xD800 && text[i - 1] <= 0xDBFF) return 0;
  return 3;
}

}  // namespace

PVJsPosition pvJsPositionOfUtf8Offset(std::u16string_view text, std::size_t offset) {
  PVJsPosition at;
  std::size_t bytes = 0;
  for (std::size_t i = 0; i < text.size() && bytes < offset;) {
    if (const std::size_t end = lineEndAt(text, i)) {
      bytes += end;
      i += end;
      ++at.line;
      at.column = 0;
      continue;
    }
    bytes += utf8Length(text, i);
    ++i;
    ++at.column;
  }
  return at;
}

std::u16string pvJsLineText(std::u16string_view text, unsigned long line) {
  std::size_t i = lineStart(text, line);
  const std::size_t start = i;
  while (i < text.size() && lineEndAt(text, i) == 0) ++i;
  return std::u16string(text.substr(start, i - start));
}

long pvJsStatementColumn(std::u16string_view text, unsigned long line) {
  const std::u16string lineText = pvJsLineText(text, line);
  // Two blanks before x give 2; a line of blanks only, or an empty one, gives 0.
  const std::size_t first = lineText.find_first_not_of(u" \t");
  return first == std::u16string::npos ? 0 : static_cast<long>(first);
}

std::u16string pvJsWithoutLineNote(std::u16string_view message) {
  // Searching from the back cuts only the last note, and only when the message ends with a
  // parenthesis.
  const std::size_t note = message.rfind(u" (line ");
  if (note != std::u16string_view::npos && !message.empty() && message.back() == u')') message = message.substr(0, note);
  return std::u16string(message);
}
