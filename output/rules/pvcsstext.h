#pragma once

#include <string_view>

// White space as CSS counts it, and texts cut of it.
inline bool isCssSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f'; }

inline std::u16string_view cssTrimmedEnd(std::u16string_view text) {
  while (!text.empty() && isCssSpace(text.back())) text.remove_suffix(1);
  return text;
}

inline std::u16string_view cssTrimmed(std::u16string_view text) {
  while (!text.empty() && isCssSpace(text.front())) text.remove_prefix(1);
  return cssTrimmedEnd(text);
}
