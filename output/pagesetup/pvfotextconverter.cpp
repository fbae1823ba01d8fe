#include "output/pagesetup/pvfotextconverter.h"

#include <utility>

namespace {

using Pair = std::pair<std::string_view, std::string_view>;

// (editing form, XSL-FO form); the ampersand goes apart, first on the way
// out and last on the way back.
constexpr Pair kEscapes[] = {{"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}};
constexpr Pair kAmpersand = {"&", "&amp;"};
constexpr Pair kFields[] = {
    {"[$Page#]", "<fo:page-number/>"},
    {"[$Date]", "<xsl:value-of select=\"$Date\"/>"},
    {"[$Time]", "<xsl:value-of select=\"$Time\"/>"},
    {"[$Name]", "<xsl:value-of select=\"$Name\"/>"},
    {"[$Path]", "<xsl:value-of select=\"$Path\"/>"},
    {"[$Modified]", "<xsl:value-of select=\"$Modified\"/>"},
};

// Every occurrence, left to right; a replacement is not searched again.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

namespace FoTextConverter {

std::string ToFo(std::string_view text) {
  std::string out(text);
  if (out.empty()) return out;
  replaceAll(out, kAmpersand.first, kAmpersand.second);
  for (const auto& [editing, fo] : kEscapes) replaceAll(out, editing, fo);
  for (const auto& [token, fo] : kFields) replaceAll(out, token, fo);
  return out;
}

std::string FromFo(std::string_view text) {
  std::string out(text);
  for (const auto& [editing, fo] : kEscapes) replaceAll(out, fo, editing);
  replaceAll(out, kAmpersand.second, kAmpersand.first);
  for (const auto& [token, fo] : kFields) replaceAll(out, fo, token);
  return out;
}

}  // namespace FoTextConverter
