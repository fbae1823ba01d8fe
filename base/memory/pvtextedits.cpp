/*
 * Builds edited copies of texts passed as views and leaves the source text as it is.
 */
#include "base/memory/pvtextedits.h"

std::u16string pvReplaceAll(std::u16string_view text, std::u16string_view find, std::u16string_view replacement) {
  // An empty find would match at from without ever moving it, so the loop would not end.
  if (find.empty()) return std::u16string(text);
  std::u16string out;
  out.reserve(text.size());
  std::size_t from = 0;
  for (std::size_t at = text.find(find); at != std::u16string_view::npos; at = text.find(find, from)) {
    out.append(text.substr(from, at - from));
    out.append(replacement);
    from = at + find.size();
  }
  out.append(text.substr(from));
  return out;
}

std::u16string pvEnsureTrailingChar(std::u16string_view text, PVWChar c) {
  std::u16string out(text);
  if (out.empty() || out.back() != c) out += c;
  return out;
}
