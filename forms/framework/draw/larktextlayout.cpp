#include "forms/framework/draw/larktextlayout.h"

#include "forms/framework/draw/larkdrawhelpers.h"

#include <algorithm>

namespace {

// The text's own lines: CR LF, CR and LF each end one.
std::vector<std::string_view> ownLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '\r' && text[at] != '\n') continue;
    lines.push_back(text.substr(start, at - start));
    if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
    start = at + 1;
  }
  lines.push_back(text.substr(start));
  return lines;
}

// One own line broken at its blanks to the width; the blanks a line breaks at are dropped.
void breakAtBlanks(ILarkDC& dc, std::string_view line, PVInt32 width, std::vector<std::string>& out) {
  std::string current;
  bool lineStart = true;
  bool afterBreak = false;
  for (std::size_t at = 0; at <= line.size();) {
    const std::size_t blank = std::min(line.find(' ', at), line.size());
    const std::string word(line.substr(at, blank - at));
    at = blank + 1;
    if (lineStart || afterBreak) {
      if (afterBreak && word.empty()) continue;
      current = word;
      lineStart = afterBreak = false;
      continue;
    }
    std::string candidate = current + " " + word;
    if (current.empty() || dc.GetTextExtent(candidate).cx <= width) {
      current = std::move(candidate);
      continue;
    }
    out.push_back(std::move(current));
    current = word;
    afterBreak = word.empty();
  }
  if (!afterBreak) out.push_back(std::move(current));
}

}  // namespace

std::vector<std::string> LarkBreakText(ILarkDC& dc, std::string_view text, PVInt32 width, bool singleLine) {
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  if (singleLine) {
    std::string line(text);
    std::replace_if(line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    lines.push_back(std::move(line));
    return lines;
  }
  for (std::string_view own : ownLines(text)) {
    if (width > 0) breakAtBlanks(dc, own, width, lines);
    else lines.emplace_back(own);
  }
  return lines;
}

LarkTextLayout LarkLayoutText(ILarkDC& dc, std::string_view text, const LarkRect& rect, PVUInt32 flags) {
  LarkTextLayout layout;
  const bool singleLine = (flags & kLarkTextSingleLine) != 0;
  const PVInt32 width = (flags & kLarkTextWordBreak) && !singleLine ? std::max<PVInt32>(1, rect.Width()) : 0;
  layout.lineHeight = dc.GetTextExtent(" ").cy;
  std::string plain(text);
  const int marked = flags & kLarkTextNoPrefix ? -1 : LarkStripMnemonic(plain);
  PVInt32 widest = 0;
  std::size_t searched = 0;  // where the next line is looked for in the plain text
  for (std::string& line : LarkBreakText(dc, plain, width, singleLine)) {
    const PVInt32 lineWidth = line.empty() ? 0 : dc.GetTextExtent(line).cx;
    widest = std::max(widest, lineWidth);
    const std::size_t start = singleLine ? 0 : std::min(plain.find(line, searched), plain.size());
    searched = start + line.size();
    const bool holdsMark = marked >= 0 && std::size_t(marked) >= start && std::size_t(marked) < start + line.size();
    layout.lines.push_back({std::move(line), {}, lineWidth, holdsMark ? int(std::size_t(marked) - start) : -1});
  }
  const PVInt32 height = PVInt32(layout.lines.size()) * layout.lineHeight;
  layout.bounds = {rect.left, rect.top, rect.left + widest, rect.top + height};
  PVInt32 y = rect.top;
  if (singleLine && (flags & kLarkTextVCenter)) y += (rect.Height() - height) / 2;
  else if (singleLine && (flags & kLarkTextBottom)) y = rect.bottom - height;
  for (LarkTextLine& line : layout.lines) {
    PVInt32 x = rect.left;
    if (flags & kLarkTextCenter) x += (rect.Width() - line.width) / 2;
    else if (flags & kLarkTextRight) x = rect.right - line.width;
    line.at = {x, y};
    y += layout.lineHeight;
  }
  return layout;
}
