#include "forms/framework/larktext.h"

#include "base/encoding/pvtextencoder.h"
#include "platform/text/pvcase.h"

namespace {

bool isAsciiAlnum(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && LarkEqualNoCase(text.substr(0, prefix.size()), prefix);
}

bool isCommentLine(std::string_view line) {
  return line.starts_with('\'') || line.starts_with("//") || startsWithNoCase(line, "Rem ") ||
         LarkEqualNoCase(line, "Rem");
}

}  // namespace

std::u16string LarkToUtf16(std::string_view text) {
  std::u16string out(text.size(), u'\0');
  for (std::size_t i = 0; i < text.size(); ++i)
    out[i] = char16_t(pvWindows1252ToUnicode(static_cast<unsigned char>(text[i])));
  return out;
}

std::string LarkFromUtf16(std::u16string_view text) {
  std::string out(text.size(), '\0');
  for (std::size_t i = 0; i < text.size(); ++i) out[i] = char(pvUnicodeToWindows1252(text[i]));
  return out;
}

bool LarkEqualNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && pvEqualNoCase(LarkToUtf16(a), LarkToUtf16(b));
}

std::string LarkMakeScriptIdentifier(std::string_view text) {
  std::string out;
  for (char c : text)
    if (c == '_' || (isAsciiAlnum(c) && !(out.empty() && c >= '0' && c <= '9'))) out += c;
  return out;
}

bool LarkIsScriptTextEmpty(std::string_view text) {
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos) continue;
    if (!isCommentLine(line.substr(first))) return false;
  }
  return true;
}
