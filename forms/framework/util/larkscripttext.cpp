/*
 * Small helpers for generated script text. A word's position in the table is its code, so
 * inserting or reordering entries changes what callers get.
 */
#include "forms/framework/util/larkscripttext.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<std::string_view, 20> kTable = {
    "Boolean", "Integer", "Long",       "Single", "Double", "String", "Variant", "Object", ", ",        "(",
    ")",       "ByVal ",  " As ",       " As Object", "Dim ", "Sub ", "Function ", "End ", "'", "_",
};

}  // namespace

std::string_view LarkScriptKeyword(int code) {
  return code >= 0 && code < int(kTable.size()) ? kTable[std::size_t(code)] : std::string_view{};
}

int LarkCountLines(std::string_view text) {
  int lines = 0;
  // Counts breaks, not lines: "a\nb" gives 1.
  for (char c : text) lines += c == '\n';
  return lines;
}

void LarkTrimTrailingBlanks(std::string& text) {
  const std::size_t end = text.find_last_not_of(" \t");
  // An empty or all-blank text finds nothing; the minimum then leaves 0 or 1 characters.
  text.resize(end == std::string::npos ? std::min<std::size_t>(text.size(), 1) : end + 1);
}
