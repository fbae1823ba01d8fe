#include "engine/qftforms/pvformmessage.h"

namespace {

std::optional<std::u16string>& lastMessage() {
  static std::optional<std::u16string> text;
  return text;
}

}  // namespace

void pvSetLastMessage(const PVWChar* text) {
  if (text && *text) lastMessage() = std::u16string(text);
  else lastMessage().reset();
}

const std::optional<std::u16string>& pvLastMessage() { return lastMessage(); }

std::optional<std::u16string> pvAttributeFromMessage(std::u16string_view text) {
  constexpr std::u16string_view kWord = u"attribute ";
  const std::size_t word = text.find(kWord);
  if (word == std::u16string_view::npos) return std::nullopt;
  const std::u16string_view rest = text.substr(word + kWord.size());
  const std::u16string_view name = rest.substr(0, rest.find_first_of(u" !,.?"));
  if (name.empty()) return std::nullopt;
  return std::u16string(name);
}
