/*
 * Turns colour text into red, green and blue parts and back into "#RRGGBB". Hexadecimal is tried
 * first, and a name found in the table goes through its digits to the same reader. The result is
 * written only on success, so a caller's old value survives text that can't be read.
 */
#include "style/pvcolor.h"

#include "platform/text/pvcase.h"
#include "style/pvcsschars.h"

#include <cstdio>

namespace {

struct HtmlColor {
  std::u16string_view name;
  std::u16string_view hex;
};

constexpr HtmlColor kHtmlColors[] = {
    {u"Black", u"000000"},  {u"Silver", u"C0C0C0"}, {u"Gray", u"808080"},   {u"White", u"FFFFFF"},
    {u"Maroon", u"800000"}, {u"Red", u"FF0000"},    {u"Purple", u"800080"}, {u"Fuchsia", u"FF00FF"},
    {u"Green", u"008000"},  {u"Lime", u"00FF00"},   {u"Olive", u"808000"},  {u"Yellow", u"FFFF00"},
    {u"Navy", u"000080"},   {u"Blue", u"0000FF"},   {u"Teal", u"008080"},   {u"Aqua", u"00FFFF"},
};

// Needs two characters already checked as hexadecimal digits: "C0" gives 12 * 16 + 0 = 192.
PVUInt16 hexPair(std::u16string_view text) {
  return PVUInt16(cssHexDigitValue(text[0]) * 16 + cssHexDigitValue(text[1]));
}

}  // namespace

bool pvParseHexColor(std::u16string_view text, PVRgb* rgb) {
  if (!text.empty() && text[0] == u'#') text.remove_prefix(1);
  if (text.size() != 6) return false;
  for (PVWChar c : text)
    if (!isCssHexDigit(c)) return false;
  rgb->red = hexPair(text.substr(0, 2));
  rgb->green = hexPair(text.substr(2, 2));
  rgb->blue = hexPair(text.substr(4, 2));
  return true;
}

bool pvParseColor(std::u16string_view text, PVRgb* rgb) {
  if (text.empty()) return false;
  if (pvParseHexColor(text, rgb)) return true;
  for (const HtmlColor& c : kHtmlColors)
    if (pvEqualNoCase(c.name, text)) return pvParseHexColor(c.hex, rgb);
  return false;
}

std::u16string pvColorText(const PVRgb& rgb) {
  // Seven characters and the ending zero fill the buffer; the masks keep each part to two digits.
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", unsigned(rgb.red & 0xFF), unsigned(rgb.green & 0xFF),
                unsigned(rgb.blue & 0xFF));
  return std::u16string(buffer, buffer + 7);
}

std::string pvColorRefText(PVColorRef color) {
  char buffer[8];
  // Red is the low byte: 0x00FF8000 gives "#0080FF".
  std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", unsigned(color & 0xFF), unsigned((color >> 8) & 0xFF),
                unsigned((color >> 16) & 0xFF));
  return buffer;
}
