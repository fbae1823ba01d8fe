/*
 * Merges the options' element name lists into one hash table and answers, for a tag name, which
 * line-break and indentation flags it carries and whether its content is preserved. The
 * constructor fills the table through Listed, which adds missing names; Find later reads it and
 * adds none. Whether element information was passed in decides how names compare, in the table as
 * in SameName. The options and that information are not copied, so both must outlive the object.
 */
#include "model/writer/pretty/pvprettyelementrules.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

// Letters outside a to z, accented ones included, stay as they are and so still differ by case.
char16_t FoldAscii(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c; }

}  // namespace

bool pvPrettySameNameNoCase(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) { return FoldAscii(x) == FoldAscii(y); });
}

// FNV-1a over the folded characters.
std::size_t pvPrettyNameHashNoCase(std::u16string_view name) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const char16_t c : name) hash = (hash ^ FoldAscii(c)) * 0x100000001b3ULL;
  return std::size_t(hash);
}

PVPrettyElementRules::PVPrettyElementRules(const PVPrettyPrintOptions& options, const PVPrettyElementInfo* elements)
    : options_(options), elements_(elements), entries_(0, NameHash{}, NameEqual{elements != nullptr}) {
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
  // A name in several lists gathers their flags: one in newLineBeforeStartTag and indentContent
  // ends with 1 | 256 = 257.
  for (const auto& [list, flag] : lists)
    for (const std::u16string& name : *list) Listed(name).flags |= flag;
  for (const std::u16string& name : options_.preserveSpace) Listed(name).preserved = true;
}

std::size_t PVPrettyElementRules::NameHash::operator()(std::u16string_view name) const {
  return pvPrettyNameHashNoCase(name);
}

bool PVPrettyElementRules::NameEqual::operator()(std::u16string_view a, std::u16string_view b) const {
  return exact ? a == b : pvPrettySameNameNoCase(a, b);
}

// Names equal without regard to case share an entry when case is not told apart.
PVPrettyElementRules::Entry& PVPrettyElementRules::Listed(std::u16string_view name) {
  const auto it = entries_.find(name);
  return it != entries_.end() ? it->second : entries_.emplace(std::u16string(name), Entry{}).first->second;
}

const PVPrettyElementRules::Entry& PVPrettyElementRules::Find(std::u16string_view name) const {
  // One shared blank entry answers for unlisted names, so the returned reference is valid for them
  // too.
  static const Entry kUnlisted;
  const auto it = entries_.find(name);
  return it == entries_.end() ? kUnlisted : it->second;
}

// Has to make the same choice as NameEqual, whose exact flag is set from this pointer.
bool PVPrettyElementRules::SameName(std::u16string_view a, std::u16string_view b) const {
  return elements_ ? a == b : pvPrettySameNameNoCase(a, b);
}
