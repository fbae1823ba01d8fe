#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// A qualified name as a schema document writes it: split at its first ":".
struct PVSchemaQName {
  static PVSchemaQName Parse(std::u16string_view text) {
    const std::size_t colon = text.find(u':');
    if (colon == std::u16string_view::npos) return {std::u16string(), std::u16string(text)};
    return {std::u16string(text.substr(0, colon)), std::u16string(text.substr(colon + 1))};
  }
  std::u16string Format() const { return prefix.empty() ? local : prefix + u":" + local; }

  std::u16string prefix;
  std::u16string local;
};

// The tokens of a list value, split at spaces, line feeds, carriage returns and tabs.
inline std::vector<std::u16string> pvSchemaSplitList(std::u16string_view text) {
  constexpr std::u16string_view blanks = u" \n\r\t";
  std::vector<std::u16string> tokens;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = text.find_first_not_of(blanks, at);
    if (start == std::u16string_view::npos) break;
    const std::size_t end = std::min(text.find_first_of(blanks, start), text.size());
    tokens.emplace_back(text.substr(start, end - start));
    at = end;
  }
  return tokens;
}
