#include "script/textblock/srlinebreaks.h"

std::u16string SRNormaliseBreaks(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t ch = text[i];
    if (ch != u'\r' && ch != u'\n') {
      out.push_back(ch);
      continue;
    }
    out += u"\r\n";
    if (ch == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
  }
  return out;
}

int SRBreakBoundary(std::u16string_view text, int pos, SRBreakSide side) {
  const auto at = static_cast<std::size_t>(pos);
  const bool splitsBreak = pos > 0 && at < text.size() && text[at - 1] == u'\r' && text[at] == u'\n';
  if (!splitsBreak) return pos;
  return side == SRBreakSide::Before ? pos - 1 : pos + 1;
}
