/*
 * Lists the registered controls and insertable classes and finds their toolbox pictures. Both
 * enumerations walk the class keys of the registry and turn those that qualify into CObjectData
 * entries. For a picture, LarkLoadToolboxBitmap reads the class's toolbox value,
 * LarkParseToolboxValue splits it into path and number, and that tile is cut out of the picture
 * file. Classes that do not qualify are passed over, and a picture that cannot be had gives
 * nullopt.
 */
#include "forms/framework/catalogue/larkcontrolcatalogue.h"

#include "forms/framework/bitmaps/larkdib.h"
#include "platform/com/pvclasskeys.h"
#include "platform/com/pvguid.h"
#include "platform/text/pvutf.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

constexpr std::u16string_view kFormsPrefix = u"Forms.";

bool isPictureFile(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  // A slash after the last dot means that the dot belongs to a directory name and the file has no
  // extension.
  if (dot == std::string_view::npos || path.find('/', dot) != std::string_view::npos) return false;
  std::string extension(path.substr(dot + 1));
  std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return extension == "png" || extension == "bmp" || extension == "dib" || extension == "ico";
}

std::u16string_view trimmed(std::u16string_view text) {
  while (!text.empty() && (text.front() == u' ' || text.front() == u'\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == u' ' || text.back() == u'\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

std::vector<CObjectData> LarkEnumerateControls(const PVRegistry& registry,
                                               const std::function<bool(std::u16string_view progId)>& skip) {
  std::vector<CObjectData> controls;
  for (const std::u16string& classId : pvClassKeyNames(registry)) {
    const PVClassKeyFacts facts = pvReadClassKey(registry, classId);
    if (!facts.name || !facts.isControl) continue;
    const std::optional<GUID> clsid = pvParseGuid(classId);
    if (!clsid) continue;
    // The filter is optional, and it is asked only about named controls whose class id could be
    // parsed.
    if (skip && skip(facts.progId)) continue;
    CObjectData& control = controls.emplace_back();
    control.m_strName = facts.name->substr(0, CObjectData::kMaxName);
    control.m_clsid = *clsid;
    control.m_strProgId = facts.progId;
    control.m_strServerPath = facts.inprocServer.value_or(u"");
    // The image depends on the server key alone, so a control can count as having a server while
    // its path is empty.
    control.m_nImage = facts.hasServerKey ? CObjectData::kControlWithServer : CObjectData::kControlWithoutServer;
  }
  return controls;
}

std::vector<CObjectData> LarkEnumerateInsertables(const PVRegistry& registry) {
  std::vector<CObjectData> classes;
  for (const std::u16string& classId : pvClassKeyNames(registry)) {
    const PVClassKeyFacts facts = pvReadClassKey(registry, classId);
    const std::optional<GUID> clsid = pvParseGuid(classId);
    // Unlike the controls above, an insertable class must have an in-process server, so the path
    // is read below without a fallback.
    if (!facts.name || !facts.isInsertable || !facts.inprocServer || !clsid) continue;
    CObjectData& insertable = classes.emplace_back();
    insertable.m_strName = facts.name->substr(0, CObjectData::kMaxName);
    insertable.m_clsid = *clsid;
    insertable.m_strProgId = facts.progId;
    insertable.m_strServerPath = *facts.inprocServer;
    insertable.m_nImage = CObjectData::kControlWithServer;
  }
  return classes;
}

// Takes the part up to the first dot, after a leading "Forms." is dropped: "Forms.CommandButton.1"
// gives "CommandButton", while "Shell.Explorer.2" gives "Shell". A name without a dot is returned
// whole.
std::u16string LarkShortControlName(std::u16string_view progId) {
  if (progId.starts_with(kFormsPrefix)) progId.remove_prefix(kFormsPrefix.size());
  return std::u16string(progId.substr(0, progId.find(u'.')));
}

std::optional<LarkToolboxPictureRef> LarkParseToolboxValue(std::u16string_view value) {
  std::u16string_view path;
  std::u16string_view rest;
  if (!value.empty() && value.front() == u'"') {
    // A quoted path may hold commas: the number follows the comma after its closing quote.
    const std::size_t close = value.rfind(u'"');
    // The last quote is also the first one, so the quoted path has no end.
    if (close == 0) return std::nullopt;
    path = value.substr(1, close - 1);
    const std::size_t comma = value.find(u',', close);
    if (comma == std::u16string_view::npos) return std::nullopt;
    rest = value.substr(comma + 1);
  } else {
    const std::size_t comma = value.find(u',');
    if (comma == std::u16string_view::npos) return std::nullopt;
    path = value.substr(0, comma);
    rest = value.substr(comma + 1);
  }
  // Whatever follows a second comma is dropped: "tools.bmp, 12, x" gives the path "tools.bmp" and
  // the number 12.
  rest = trimmed(rest.substr(0, rest.find(u',')));
  // Only digits pass, so a signed number such as "-5" is refused.
  if (path.empty() || rest.empty() || !std::all_of(rest.begin(), rest.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; }))
    return std::nullopt;
  // Nine digits make at most 999999999, which fits an int, so atoi cannot overflow.
  const std::string digits = pvToUtf8(rest.substr(0, 9));
  return LarkToolboxPictureRef{pvToUtf8(path), std::atoi(digits.c_str())};
}

std::optional<LarkPixels> LarkLoadToolboxBitmap(std::u16string_view classIdText, const PVRegistry& registry) {
  std::optional<std::u16string> value = pvClassSubKeyValue(registry, classIdText, u"ToolboxBitmap32");
  // The older value is read only when ToolboxBitmap32 is missing; one that is there but cannot be
  // used does not lead back here.
  if (!value) value = pvClassSubKeyValue(registry, classIdText, u"ToolboxBitmap");
  const std::optional<LarkToolboxPictureRef> ref = value ? LarkParseToolboxValue(*value) : std::nullopt;
  // Numbers start at 1, so 0 is refused before it could become a negative index. A reference into
  // a module, such as an .ocx file, ends here too.
  if (!ref || ref->number <= 0 || !isPictureFile(ref->path)) return std::nullopt;
  CDib picture;
  LarkColor transparent = -1;
  if (!picture.ReadFile(ref->path, transparent)) return std::nullopt;
  const LarkPixels all = picture.GetPixels();
  const PVInt32 perRow = all.width / kLarkToolboxTile;
  const PVInt32 index = ref->number - 1;
  // A picture narrower than one tile has perRow 0 and must be caught before the division. Only
  // whole rows of tiles count; a partial row at the bottom is out of range.
  if (perRow <= 0 || index / perRow >= all.height / kLarkToolboxTile) return std::nullopt;
  // Tiles are counted from left to right and then down: with four in a row, number 6 has index 5
  // and lies in the second column of the second row.
  const PVInt32 left = index % perRow * kLarkToolboxTile;
  const PVInt32 top = index / perRow * kLarkToolboxTile;
  LarkPixels tile;
  tile.width = tile.height = kLarkToolboxTile;
  // The alpha values are used only when there is one for each pixel; otherwise the transparent
  // colour alone decides.
  const bool masked = all.alpha.size() == all.colors.size();
  for (PVInt32 y = top; y < top + kLarkToolboxTile; ++y)
    for (PVInt32 x = left; x < left + kLarkToolboxTile; ++x) {
      const std::size_t at = std::size_t(y) * std::size_t(all.width) + std::size_t(x);
      // The tile knows only clear and opaque: a partly transparent pixel becomes 255 unless it has
      // the transparent colour. A transparent value of -1 stands for no such colour.
      const bool clear = (masked && all.alpha[at] == 0) || (transparent != -1 && all.colors[at] == transparent);
      tile.colors.push_back(all.colors[at]);
      tile.alpha.push_back(clear ? 0 : 255);
    }
  return tile;
}
