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

constexpr std::string_view kKeptBlanksStart = "<xsl:text>";
constexpr std::string_view kKeptBlanksEnd = "</xsl:text>";

// Every occurrence, left to right; a replacement is not searched again.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// XSLT drops text of blanks alone between two elements of a sheet: the
// blanks between two fields are kept in xsl:text.
void keepBlanksBetweenFields(std::string& markup) {
  for (std::size_t end = markup.find("/>"); end != std::string::npos; end = markup.find("/>", end + 2)) {
    const std::size_t from = end + 2;
    const std::size_t next = markup.find('<', from);
    if (next == std::string::npos || next == from) continue;
    if (markup.find_first_not_of(" \t\r\n", from) < next) continue;
    markup.insert(next, kKeptBlanksEnd);
    markup.insert(from, kKeptBlanksStart);
    end = next + kKeptBlanksStart.size();
  }
}

}  // namespace

namespace FoTextConverter {

std::string ToFo(std::string_view text) {
  std::string out(text);
  if (out.empty()) return out;
  replaceAll(out, kAmpersand.first, kAmpersand.second);
  for (const auto& [editing, fo] : kEscapes) replaceAll(out, editing, fo);
  for (const auto& [token, fo] : kFields) replaceAll(out, token, fo);
  keepBlanksBetweenFields(out);
  return out;
}

std::string FromFo(std::string_view text) {
  std::string out(text);
  for (const auto& [editing, fo] : kEscapes) replaceAll(out, fo, editing);
  replaceAll(out, kAmpersand.second, kAmpersand.first);
  for (const auto& [token, fo] : kFields) replaceAll(out, fo, token);
  replaceAll(out, kKeptBlanksStart, "");
  replaceAll(out, kKeptBlanksEnd, "");
  return out;
}

}  // namespace FoTextConverter
