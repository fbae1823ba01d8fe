#include "forms/framework/util/larkrcdata.h"

#include <cctype>
#include <cstdio>

namespace {

constexpr std::size_t kWordsPerLine = 5;
constexpr const char* kLineEnd = "\r\n";

}  // namespace

std::string CLarkRcData::WriteBytes(std::span<const PVUInt8> bytes, std::string_view name) {
  if (bytes.empty()) return {};
  std::string block(name);
  block += " RCDATA";
  block += kLineEnd;
  block += "BEGIN";
  for (std::size_t at = 0, word = 0; at < bytes.size(); at += 2, ++word) {
    if (word % kWordsPerLine == 0) (block += kLineEnd) += '\t';
    const unsigned value = bytes[at] | (at + 1 < bytes.size() ? unsigned(bytes[at + 1]) << 8 : 0u);
    char text[16];
    std::snprintf(text, sizeof text, "0x%04x, ", value);
    block += text;
  }
  block += kLineEnd;
  block += "END";
  block += kLineEnd;
  return block;
}

std::string LarkResourceIdentifier(std::string_view path) {
  std::string_view name = path.substr(path.find_last_of('/') + 1);
  if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
  std::string identifier = "IDU_";
  for (const char c : name) identifier += char(std::toupper(static_cast<unsigned char>(c)));
  return identifier;
}
