/*
 * Expands a message text in one pass, with appendInsert handing each numbered insert to
 * pvAppendFormatted as a small printf format. When lines are to be joined, %n travels as a marker
 * so that wrapLines can tell wanted breaks from the blanks that replaced line ends. The caller's
 * string is assigned only on success.
 */
#include "platform/text/pvmsgformat.h"

#include "platform/text/pvprintf.h"

namespace {

constexpr char16_t kHardBreak = 0xFFFF;  // marks %n until the lines are wrapped

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

bool appendInsert(std::u16string& out, std::u16string_view text, std::size_t& i,
                  std::span<const PVFormatArg> args) {
  // The caller has checked that a digit stands here. At most two are read, so %123 is argument 12
  // followed by the character 3.
  int number = text[i++] - u'0';
  if (i < text.size() && isDigit(text[i])) number = number * 10 + (text[i++] - u'0');
  if (number < 1 || static_cast<std::size_t>(number) > args.size()) return false;
  std::u16string spec = u"%s";
  if (i < text.size() && text[i] == u'!') {
    const std::size_t end = text.find(u'!', i + 1);
    if (end == std::u16string_view::npos) return false;
    spec = u"%";
    // %1!-8s! gives the specification %-8s.
    spec.append(text.substr(i + 1, end - i - 1));
    i = end + 1;
  }
  // Exactly one argument is visible to the specification, so a * width would use it up and the
  // conversion would fail.
  return pvAppendFormatted(out, spec, args.subspan(number - 1, 1));
}

// Wraps at the last blank before the width, or hard at the width.
std::u16string wrapLines(std::u16string_view text, unsigned width) {
  std::u16string out;
  std::size_t lineStart = 0;
  while (lineStart < text.size()) {
    const std::size_t hard = text.find(kHardBreak, lineStart);
    const std::size_t lineEnd = hard == std::u16string_view::npos ? text.size() : hard;
    std::size_t pos = lineStart;
    while (lineEnd - pos > width) {
      // The search includes the unit just after a full line: at width 5, "hello world" is cut at
      // index 5 and both words stay whole.
      std::size_t cut = text.rfind(u' ', pos + width);
      // A blank at pos itself does not count, as cutting there would give an empty line.
      if (cut == std::u16string_view::npos || cut < pos || cut == pos) {
        out.append(text.substr(pos, width));
        pos += width;
      } else {
        out.append(text.substr(pos, cut - pos));
        pos = cut + 1;
      }
      out += u'\n';
    }
    out.append(text.substr(pos, lineEnd - pos));
    if (hard == std::u16string_view::npos) break;
    out += u'\n';
    lineStart = hard + 1;
  }
  return out;
}

}  // namespace

bool pvFormatInserts(std::u16string& out, std::u16string_view text,
                     std::span<const PVFormatArg> args, unsigned maxWidth) {
  std::u16string result;
  const bool joinLines = maxWidth != 0;
  const char16_t hardBreak = joinLines ? kHardBreak : u'\n';
  for (std::size_t i = 0; i < text.size();) {
    const char16_t c = text[i++];
    if (c == u'\r' && joinLines) continue;
    if (c == u'\n' && joinLines) {
      result += u' ';
      continue;
    }
    if (c != u'%') {
      result += c;
      continue;
    }
    if (i >= text.size()) break;
    const char16_t code = text[i];
    // Tested before the digits, because 0 is one of them.
    if (code == u'0') break;
    if (isDigit(code)) {
      if (!appendInsert(result, text, i, args)) return false;
      continue;
    }
    ++i;
    switch (code) {
      case u'n': result += hardBreak; break;
      case u't': result += u'\t'; break;
      case u'r': result += u'\r'; break;
      default: result += code; break;
    }
  }
  // From 0xFF on nothing is wrapped, so the markers become line ends directly.
  if (joinLines && maxWidth < 0xFF) result = wrapLines(result, maxWidth);
  else if (joinLines) for (auto& ch : result) if (ch == kHardBreak) ch = u'\n';
  out = std::move(result);
  return true;
}
