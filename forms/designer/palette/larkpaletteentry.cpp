/*
 * Turns a palette entry into its one-line profile text and back, and draws its button face.
 * Formatting thins out the bars in names so that parsing finds the fields where they were written;
 * the image is not part of the text.
 */
#include "forms/designer/palette/larkpaletteentry.h"

#include "platform/com/pvguid.h"
#include "platform/text/pvutf.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::string_view kFieldEnd = "||";
// Parsing skips the content of this field, but it must not be empty, as that would end the
// splitting before the short name.
constexpr std::string_view kUnusedField = "TDB";
constexpr int kPictureWidth = 16, kPictureHeight = 15, kPictureAt = 2;

// A name as a field can hold it: a field ends at the first "||", so a name
// keeps no "|" next to another, nor one at its end.
std::string fieldOf(std::string_view name) {
  // The name "a|b|||c||" becomes "a|b|c".
  std::string field;
  for (const char c : name)
    if (c != '|' || field.empty() || field.back() != '|') field += c;
  while (!field.empty() && field.back() == '|') field.pop_back();
  return field;
}

}  // namespace

std::string LarkFormatPaletteEntry(const ActiveXPaletteEntry& entry) {
  std::string text = pvToUtf8(pvFormatGuid(entry.clsid));
  for (const std::string& field : {fieldOf(entry.displayName), std::string(kUnusedField), fieldOf(entry.shortName)})
    (text += kFieldEnd) += field;
  // The last field needs its end too, since the parser drops an unterminated one.
  return text += kFieldEnd;
}

std::optional<ActiveXPaletteEntry> LarkParsePaletteEntry(std::string_view text) {
  std::array<std::string_view, 4> fields;
  for (std::string_view& field : fields) {
    const std::size_t end = text.find(kFieldEnd);
    // Stopping leaves the remaining views empty; an empty first field thus gives no class and no
    // entry.
    if (end == std::string_view::npos || end == 0) break;
    field = text.substr(0, end);
    text.remove_prefix(end + kFieldEnd.size());
  }
  const std::optional<GUID> clsid = pvParseGuid(pvFromUtf8(std::string(fields[0])));
  if (!clsid) return std::nullopt;
  ActiveXPaletteEntry entry;
  entry.clsid = *clsid;
  entry.displayName = fields[1];
  entry.shortName = fields[3];
  return entry;
}

LarkPixels LarkMakePaletteButtonImage(const LarkPixels& toolbox, LarkColor face) {
  constexpr int side = ActiveXPaletteEntry::kImageSide;
  LarkPixels image{side, side, std::vector<LarkColor>(std::size_t(side * side), face), {}};
  const bool alpha = !toolbox.alpha.empty();
  // A smaller picture is not read past its edges; what it lacks stays the face colour.
  const int width = std::min(kPictureWidth, toolbox.width), height = std::min(kPictureHeight, toolbox.height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::size_t from = std::size_t(y) * std::size_t(toolbox.width) + std::size_t(x);
      // A transparent pixel of the picture shows the face.
      if (alpha && toolbox.alpha[from] < 128) continue;
      image.colors[std::size_t(y + kPictureAt) * side + std::size_t(x + kPictureAt)] = toolbox.colors[from];
    }
  return image;
}
