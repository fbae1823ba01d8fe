#include "engine/entities/pvsubsetdeclarations.h"


#include <optional>

namespace {

struct Extent {
  std::size_t start;
  std::size_t end;  // after the declaration's closing ">"
};

constexpr std::u16string_view kEntityOpen = u"<!ENTITY";

bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

// After the markup that starts at `at`: a comment, a processing instruction,
// or a declaration whose literals may hold ">".
std::size_t endOfMarkup(std::u16string_view subset, std::size_t at) {
  const auto after = [&](std::u16string_view close) {
    const std::size_t found = subset.find(close, at + 2);
    return found == std::u16string_view::npos ? subset.size() : found + close.size();
  };
  if (subset.substr(at, 4) == u"<!--") return after(u"-->");
  if (subset.substr(at, 2) == u"<?") return after(u"?>");
  char16_t quote = 0;
  for (std::size_t i = at + 2; i < subset.size(); ++i) {
    const char16_t c = subset[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == u'"' || c == u'\'') {
      quote = c;
    } else if (c == u'>') {
      return i + 1;
    }
  }
  return subset.size();
}

// The name a general entity declaration at `at` declares; empty for any
// other markup.
std::u16string_view declaredName(std::u16string_view subset, std::size_t at) {
  if (subset.substr(at, kEntityOpen.size()) != kEntityOpen) return {};
  std::size_t i = at + kEntityOpen.size();
  const std::size_t blanks = i;
  while (i < subset.size() && isBlank(subset[i])) ++i;
  if (i == blanks) return {};
  const std::size_t nameStart = i;
  while (i < subset.size() && !isBlank(subset[i]) && subset[i] != u'"' && subset[i] != u'\'') ++i;
  return subset.substr(nameStart, i - nameStart);
}

std::optional<Extent> findDeclaration(std::u16string_view subset, std::u16string_view name) {
  for (std::size_t at = subset.find(u'<'); at != std::u16string_view::npos; at = subset.find(u'<', at)) {
    const std::size_t end = endOfMarkup(subset, at);
    if (declaredName(subset, at) == name) return Extent{at, end};
    at = end;
  }
  return std::nullopt;
}

}  // namespace

std::u16string pvReplaceEntityDeclaration(std::u16string_view subset, std::u16string_view name,
                                          std::u16string_view declaration) {
  std::u16string out(subset);
  if (const std::optional<Extent> old = findDeclaration(subset, name)) {
    out.replace(old->start, old->end - old->start, declaration);
    return out;
  }
  if (declaration.empty()) return out;
  if (!out.empty() && !isBlank(out.back())) out += u'\n';
  out += declaration;
  out += u'\n';
  return out;
}
