#include "model/writer/pretty/pvprettyelementrules.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

char16_t FoldAscii(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c; }

}  // namespace

bool pvPrettySameNameNoCase(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) { return FoldAscii(x) == FoldAscii(y); });
}

PVPrettyElementRules::PVPrettyElementRules(const PVPrettyPrintOptions& options, const PVPrettyElementInfo* elements)
    : options_(options), elements_(elements) {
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
  for (const auto& [list, flag] : lists)
    for (const std::u16string& name : *list) entries_[std::u16string(Key(name))].flags |= flag;
  for (const std::u16string& name : options_.preserveSpace) entries_[std::u16string(Key(name))].preserved = true;
}

std::u16string_view PVPrettyElementRules::Key(std::u16string_view name) const {
  if (elements_) return name;
  folded_.assign(name);
  std::transform(folded_.begin(), folded_.end(), folded_.begin(), FoldAscii);
  return folded_;
}

const PVPrettyElementRules::Entry& PVPrettyElementRules::Find(std::u16string_view name) const {
  static const Entry kUnlisted;
  const auto it = entries_.find(Key(name));
  return it == entries_.end() ? kUnlisted : it->second;
}

bool PVPrettyElementRules::SameName(std::u16string_view a, std::u16string_view b) const {
  return elements_ ? a == b : pvPrettySameNameNoCase(a, b);
}
