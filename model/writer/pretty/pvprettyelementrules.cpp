#include "model/writer/pretty/pvprettyelementrules.h"

#include <algorithm>
#include <utility>

namespace {

char16_t FoldAscii(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c; }

}  // namespace

bool pvPrettySameNameNoCase(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) { return FoldAscii(x) == FoldAscii(y); });
}

PVPrettyElementRules::PVPrettyElementRules(const PVPrettyPrintOptions& options, const PVPrettyElementInfo* elements)
    : options_(options), elements_(elements) {}

bool PVPrettyElementRules::SameName(std::u16string_view a, std::u16string_view b) const {
  return elements_ ? a == b : pvPrettySameNameNoCase(a, b);
}

bool PVPrettyElementRules::InList(const std::vector<std::u16string>& list, std::u16string_view name) const {
  return std::any_of(list.begin(), list.end(), [&](const std::u16string& entry) { return SameName(entry, name); });
}

std::uint16_t PVPrettyElementRules::FlagsOf(std::u16string_view name) const {
  const std::pair<const std::vector<std::u16string>*, PVPrettyFlag> lists[] = {
      {&options_.newLineBeforeStartTag, kPrettyNewLineBeforeStartTag},
      {&options_.newLineAfterStartTag, kPrettyNewLineAfterStartTag},
      {&options_.newLineBeforeEndTag, kPrettyNewLineBeforeEndTag},
      {&options_.newLineAfterEndTag, kPrettyNewLineAfterEndTag},
      {&options_.blankLineBeforeStartTag, kPrettyBlankLineBeforeStartTag},
      {&options_.blankLineAfterStartTag, kPrettyBlankLineAfterStartTag},
      {&options_.blankLineBeforeEndTag, kPrettyBlankLineBeforeEndTag},
      {&options_.blankLineAfterEndTag, kPrettyBlankLineAfterEndTag},
      {&options_.indentContent, kPrettyIndentContent},
  };
  std::uint16_t flags = 0;
  for (const auto& [list, flag] : lists)
    if (InList(*list, name)) flags |= flag;
  return flags;
}
