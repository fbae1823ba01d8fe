#include "remote/sites/pvsitescramble.h"

#include "platform/registry/pvappprofile.h"
#include "remote/sites/pvsiteprofile.h"

namespace {

constexpr std::u16string_view kDefaultKey = u"quorbelt";

int hexDigit(char16_t c) { return c <= 64 ? c - 48 : c - 55; }

}  // namespace

std::u16string pvSiteScrambleKey() {
  const PVAppProfile* profile = pvSiteProfile();
  std::u16string key = profile ? profile->GetString(u"Connection", u"Password Key", kDefaultKey) : u"";
  return key.empty() ? std::u16string(kDefaultKey) : key;
}

std::u16string pvScrambleSiteText(std::u16string_view text, std::u16string_view key) {
  static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
  std::u16string hex;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned byte = (text[i] ^ key[i % key.size()]) & 0xFF;
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0xF];
  }
  return hex;
}

std::u16string pvUnscrambleSiteText(std::u16string_view hex, std::u16string_view key) {
  std::u16string text;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    const unsigned byte = unsigned(hexDigit(hex[i]) * 16 + hexDigit(hex[i + 1])) & 0xFF;
    text += char16_t((byte ^ key[text.size() % key.size()]) & 0xFF);
  }
  return text;
}

bool pvCanScrambleSiteText(std::u16string_view text) {
  for (const char16_t c : text)
    if (c > 0xFF) return false;
  return true;
}
