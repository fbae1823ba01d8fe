#include "output/sheets/pvcssunescape.h"

#include <cstddef>

namespace {

int hexValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

constexpr int kMaxDigits = 4;
constexpr unsigned kMaxStrictCode = 255;

}  // namespace

std::optional<std::u16string> unescapeCss(std::u16string_view text, UnescapeMode mode) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'\\') {
      out += text[i];
      continue;
    }
    if (++i >= text.size()) return std::nullopt;
    if (hexValue(text[i]) >= 0) {
      unsigned code = 0;
      int digits = 0;
      for (; digits < kMaxDigits && i < text.size() && hexValue(text[i]) >= 0; ++digits, ++i)
        code = code * 16 + static_cast<unsigned>(hexValue(text[i]));
      --i;
      if (code > kMaxStrictCode && mode == UnescapeMode::kStrict) return std::nullopt;
      if (code != 0) out += static_cast<char16_t>(code);
    } else if (text[i] == u'\r' || text[i] == u'\n') {
      if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      if (mode == UnescapeMode::kStrict) out += u'\n';
    } else {
      out += text[i];
    }
  }
  return out;
}

std::u16string unescapeCssOrKeep(std::u16string_view text, UnescapeMode mode) {
  std::optional<std::u16string> unescaped = unescapeCss(text, mode);
  return unescaped ? std::move(*unescaped) : std::u16string(text);
}
