#include "panes/inspector/pvattrdrop.h"

#include "base/memory/pvheap.h"
#include "base/urls/pvurlpaths.h"

#include <cwctype>
#include <memory>
#include <random>

namespace {

constexpr std::u16string_view kMessageStart = u"JavaScript:PVDragMSG";
constexpr std::u16string_view kSetAttribute = u"PV.FX.SETATTRIB";
constexpr std::u16string_view kTarget = u"AITARGET=TRUE";
constexpr std::u16string_view kValue = u"VALUE=";

std::u16string upper(std::u16string_view text) {
  std::u16string out(text);
  for (char16_t& c : out) c = static_cast<char16_t>(std::towupper(c));
  return out;
}

}  // namespace

std::u16string pvAttrDroppedText(std::u16string_view text) {
  return std::u16string(text.substr(0, text.find_first_of(u"\r\n")));
}

std::u16string pvAttrDroppedFile(const std::u16string& path, const char16_t* baseDocument) {
  const std::unique_ptr<PVWChar, PVFreeDeleter> link(pvPathToLinkUrl(path.c_str(), baseDocument));
  return link ? std::u16string(link.get()) : path;
}

bool pvIsAttrDragMessage(std::u16string_view text) {
  return text.size() >= kMessageStart.size() && upper(text.substr(0, kMessageStart.size())) == upper(kMessageStart);
}

std::optional<PVAttrDragMessage> pvParseAttrDragMessage(std::u16string_view text) {
  if (!pvIsAttrDragMessage(text)) return std::nullopt;
  const std::size_t command = text.find(kSetAttribute);
  if (command == std::u16string_view::npos) return std::nullopt;
  if (text.find(kSetAttribute, command + kSetAttribute.size()) != std::u16string_view::npos) return std::nullopt;
  const std::u16string_view tail = text.substr(command);
  const std::u16string tailUpper = upper(tail);
  if (tailUpper.find(kTarget) == std::u16string::npos) return std::nullopt;
  PVAttrDragMessage message;
  const std::size_t value = tailUpper.find(kValue);
  if (value == std::u16string::npos) {
    message.value = std::u16string(tail);
  } else {
    const std::size_t start = value + kValue.size();
    const std::size_t end = tail.find(u'&', start);
    if (end != std::u16string_view::npos) message.value = std::u16string(tail.substr(start, end - start));
  }
  // The command ends at its ';': what follows is for the asset commands.
  const std::size_t semicolon = tail.find(u';');
  if (semicolon != std::u16string_view::npos)
    message.rest = std::u16string(text.substr(0, command)) + std::u16string(tail.substr(semicolon + 1));
  return message;
}

const std::u16string& pvAttrDragToken() {
  static const std::u16string token = [] {
    std::random_device device;
    std::u16string hex;
    for (int i = 0; i < 32; ++i) hex += u"0123456789abcdef"[device() % 16];
    return hex;
  }();
  return token;
}

std::optional<std::u16string> pvOwnAttrDragText(std::u16string_view data) {
  const std::u16string& token = pvAttrDragToken();
  if (data.size() <= token.size() || data.substr(0, token.size()) != token || data[token.size()] != u'\n')
    return std::nullopt;
  return std::u16string(data.substr(token.size() + 1));
}
