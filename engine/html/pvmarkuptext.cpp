/*
 * Writes and reads character references from one shared table, so both directions agree on the
 * spelling. The two escape functions differ only in the characters they pass as special.
 */
#include "engine/html/pvmarkuptext.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<char16_t, std::u16string_view>, 4> kReferences{
    {{u'&', u"&amp;"}, {u'<', u"&lt;"}, {u'>', u"&gt;"}, {u'"', u"&quot;"}}};

std::u16string escaped(std::u16string_view text, std::u16string_view special) {
  std::u16string out;
  out.reserve(text.size());
  for (const char16_t c : text) {
    // Special characters must come from kReferences: one without an entry there would vanish from
    // the output.
    if (special.find(c) == std::u16string_view::npos) {
      out += c;
      continue;
    }
    for (const auto& [character, reference] : kReferences)
      if (character == c) out += reference;
  }
  return out;
}

}  // namespace

std::u16string pvEscapeAttributeValue(std::u16string_view value) { return escaped(value, u"&<\""); }

std::u16string pvEscapeContentText(std::u16string_view text) { return escaped(text, u"&<>"); }

// A single pass that never rereads its own output: "&amp;lt;" gives "&lt;" and not "<".
std::u16string pvUnescapeContentText(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    bool replaced = false;
    if (text[i] == u'&')
      for (const auto& [character, reference] : kReferences)
        if (text.substr(i, reference.size()) == reference) {
          out += character;
          i += reference.size();
          replaced = true;
          break;
        }
    if (!replaced) out += text[i++];
  }
  return out;
}
