/*
 * Turns CR, LF and CR LF alike into CR LF; a CR takes a directly following LF with it, so "\n\r"
 * yields two breaks.
 */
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
