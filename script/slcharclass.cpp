/*
 * Case-blind comparison of UTF-16 texts, one code unit at a time, without building folded copies.
 */
#include "script/slcharclass.h"

#include <algorithm>

int slCompareNoCase(std::u16string_view a, std::u16string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const PVWChar x = pvToLower(a[i]);
    const PVWChar y = pvToLower(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  // With an equal common part the shorter text sorts first: "ab" before "ABC".
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool slStartsWithNoCase(std::u16string_view text, std::u16string_view word) {
  return text.size() >= word.size() && pvEqualNoCase(text.substr(0, word.size()), word);
}
