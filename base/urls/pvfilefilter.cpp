#include "base/urls/pvfilefilter.h"

#include "platform/text/pvcase.h"

#include <optional>

namespace {

bool wildcardMatch(std::u16string_view pattern, std::u16string_view text) {
  // Iterative matching with one back-track point for the last "*".
  std::size_t p = 0, t = 0, starAt = std::u16string_view::npos, textAtStar = 0;
  while (t < text.size()) {
    if (p < pattern.size() && (pattern[p] == u'?' || pvToLower(pattern[p]) == pvToLower(text[t]))) {
      ++p, ++t;
    } else if (p < pattern.size() && pattern[p] == u'*') {
      starAt = p++;
      textAtStar = t;
    } else if (starAt != std::u16string_view::npos) {
      p = starAt + 1;
      t = ++textAtStar;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == u'*') ++p;
  return p == pattern.size();
}

struct NameParts {
  std::u16string_view name;
  std::optional<std::u16string_view> extension;
};

NameParts splitAtLastDot(std::u16string_view text) {
  const std::size_t dot = text.rfind(u'.');
  if (dot == std::u16string_view::npos) return {text, std::nullopt};
  return {text.substr(0, dot), text.substr(dot + 1)};
}

bool patternMatches(std::u16string_view pattern, const NameParts& file) {
  const NameParts parts = splitAtLastDot(pattern);
  if (!wildcardMatch(parts.name, file.name)) return false;
  return !parts.extension || wildcardMatch(*parts.extension, file.extension.value_or(u""));
}

}  // namespace

bool pvMatchesFileFilter(std::u16string_view filters, std::u16string_view name) {
  if (filters.empty() || pvEqualNoCase(filters, u"*.*") || pvEqualNoCase(filters, u"*")) return true;
  const NameParts file = splitAtLastDot(name);
  while (!filters.empty()) {
    std::size_t separator = filters.find(u';');
    if (separator == std::u16string_view::npos) separator = filters.find(u',');
    const std::u16string_view pattern = filters.substr(0, separator);
    if (patternMatches(pattern, file)) return true;
    filters = separator == std::u16string_view::npos ? std::u16string_view() : filters.substr(separator + 1);
  }
  return false;
}

bool pvWildcardMatch(std::u16string_view pattern, std::u16string_view text) { return wildcardMatch(pattern, text); }
