/*
 * Splits configuration text into lines and sorts each line into a kind by what follows its leading
 * name. rcSplitLines returns views into the caller's text, which must outlive them, while
 * rcParseLine copies its parts into the RcLine. Nothing is reported here: malformed lines come
 * back as NoName or BadPlus for the caller to handle.
 */
#include "base/pvrc/pvrcsyntax.h"

namespace {

bool isBlank(char16_t c) { return c == u' ' || c == u'\t'; }
bool isWhite(char16_t c) { return isBlank(c) || c == u'\r' || c == u'\f' || c == u'\v'; }
bool endsName(char16_t c) { return isWhite(c) || c == u'+' || c == u':' || c == u'='; }
bool isSeparator(char16_t c) { return c == u'=' || c == u':'; }

std::size_t skipBlanks(std::u16string_view line, std::size_t at) {
  while (at < line.size() && isBlank(line[at])) ++at;
  return at;
}

}  // namespace

RcLine rcParseLine(std::u16string_view line) {
  RcLine out;
  std::size_t at = skipBlanks(line, 0);
  if (at == line.size() || line[at] == u'#') return out;

  const std::size_t nameStart = at;
  while (at < line.size() && !endsName(line[at])) ++at;
  const std::u16string_view name = line.substr(nameStart, at - nameStart);
  at = skipBlanks(line, at);

  std::size_t valueStart = at;
  if (at < line.size() && line[at] == u'+') {
    // The size test keeps a plus sign at the end of the line from reading past it; "a + b" ends
    // here too.
    if (at + 1 == line.size() || !isSeparator(line[at + 1])) {
      out.kind = RcLineKind::BadPlus;
      out.name = name;
      return out;
    }
    out.kind = RcLineKind::Prepend;
    out.separator = line[at + 1];
    valueStart = at + 2;
  } else if (at < line.size() && isSeparator(line[at])) {
    out.separator = line[at];
    const bool append = at + 1 < line.size() && line[at + 1] == u'+';
    out.kind = append ? RcLineKind::Append : RcLineKind::Assign;
    valueStart = at + (append ? 2 : 1);
  } else {
    // Without a separator the name keeps its dots: "my.tool -x" gives the name "my.tool" and the
    // value "-x".
    out.kind = RcLineKind::Options;
    out.name = name;
    out.value = line.substr(at);
    return out;
  }

  // Only the first dot divides: "a.b.c = 1" gives qualifier "a" and name "b.c".
  const std::size_t dot = name.find(u'.');
  if (dot != std::u16string_view::npos) {
    out.qualifier = name.substr(0, dot);
    out.name = name.substr(dot + 1);
  } else {
    out.name = name;
  }
  // Tested after the split, so "editor. = 1" counts as nameless too.
  if (out.name.empty()) {
    out.kind = RcLineKind::NoName;
    return out;
  }
  out.value = line.substr(skipBlanks(line, valueStart));
  return out;
}

std::vector<std::u16string_view> rcSplitLines(std::u16string_view text) {
  std::vector<std::u16string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(u'\n', start);
    // Fixed before end steps back over a carriage return: "a\r\nb" yields "a" and resumes at "b".
    const std::size_t next = end == std::u16string_view::npos ? text.size() : end + 1;
    if (end == std::u16string_view::npos) end = text.size();
    else if (end > start && text[end - 1] == u'\r') --end;
    lines.push_back(text.substr(start, end - start));
    start = next;
  }
  return lines;
}
