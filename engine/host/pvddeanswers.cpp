/*
 * Answers a text request from the item string and the active editor alone. The path item must
 * match whole, while the tag item is found by searching for its marker anywhere in the text; the
 * word after it goes to the editor.
 */
#include "engine/host/pvddeanswers.h"

#include "engine/editor/pvdoceditor.h"

namespace {

constexpr std::u16string_view kDocumentPath = u"document-path";
constexpr std::u16string_view kStartTag = u"start-tag";

bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

// The first word after the marker, however long the item is.
std::u16string_view elementNameAfter(std::u16string_view rest) {
  std::size_t start = 0;
  while (start < rest.size() && isBlank(rest[start])) ++start;
  std::size_t end = start;
  while (end < rest.size() && !isBlank(rest[end])) ++end;
  // For "  img src" start is 2 and end is 5, giving "img"; blanks alone give an empty name.
  return rest.substr(start, end - start);
}

}  // namespace

std::optional<std::u16string> pvDdeRequestAnswer(std::u16string_view item, const PVDocEditor* active) {
  if (item == kDocumentPath) {
    const char16_t* path = active ? active->GetFileName() : nullptr;
    return path ? std::u16string(path) : std::u16string();
  }
  const std::size_t marker = item.find(kStartTag);
  // No value means an unknown item; a known item without an answer gives the empty text.
  if (marker == std::u16string_view::npos) return std::nullopt;
  const std::u16string name(elementNameAfter(item.substr(marker + kStartTag.size())));
  if (!active || name.empty()) return std::u16string();
  return active->GetStartTagText(name.c_str()).value_or(std::u16string());
}
