/*
 * Moves the six header and footer texts and the printer font between the settings and an editable
 * set of strings, and supports editing them with field codes and a list of font sizes.
 * pvCurrentHeaderFooter fills the strings, and pvApplyHeaderFooter writes them to the live
 * settings and, through setrc, under their setting names.
 */
#include "shell/views/pvheaderfooter.h"

#include "base/pvrc/pvrc.h"
#include "engine/settings/pvstartupsettings.h"
#include "platform/text/pvutf.h"

#include <algorithm>
#include <charconv>

const std::array<PVFieldCode, 6> kFieldCodes = {{
    {1008, u"&[Page]", u"Insert page number"},
    {1009, u"&[File]", u"Insert file name"},
    {1010, u"&[Modified]", u"Insert last file modification date"},
    {1011, u"&[Date]", u"Insert date"},
    {1012, u"&[Path]", u"Insert full file path name"},
    {1013, u"&[Time]", u"Insert time"},
}};

namespace {

struct PartSetting {
  const char16_t* name;
  PVSettingText PVStartupSettings::*value;
};
// The row index is the index into PVHeaderFooterTexts::parts in both directions, so reordering
// rows would swap texts between positions.
constexpr PartSetting kParts[] = {
    {u"print_left_header", &PVStartupSettings::print_left_header},
    {u"print_middle_header", &PVStartupSettings::print_middle_header},
    {u"print_right_header", &PVStartupSettings::print_right_header},
    {u"print_left_footer", &PVStartupSettings::print_left_footer},
    {u"print_middle_footer", &PVStartupSettings::print_middle_footer},
    {u"print_right_footer", &PVStartupSettings::print_right_footer},
};

// The leading integer of a text (no digits: none).
bool leadingInt(std::u16string_view text, int* value) {
  // Leading spaces are skipped and anything after the digits is ignored: " 12pt" gives 12. A
  // number too large for int fails like a text without digits.
  const std::string narrow = pvToUtf8(text);
  const char* begin = narrow.data();
  while (begin < narrow.data() + narrow.size() && *begin == ' ') ++begin;
  return std::from_chars(begin, narrow.data() + narrow.size(), *value).ec == std::errc();
}

}  // namespace

PVHeaderFooterTexts pvCurrentHeaderFooter() {
  const PVStartupSettings& settings = pvSettings();
  PVHeaderFooterTexts texts;
  for (std::size_t i = 0; i < texts.parts.size(); ++i) texts.parts[i] = (settings.*kParts[i].value).value_or(u"");
  texts.fontName = settings.wysiwg_printer_font_name.value_or(u"");
  texts.fontSize = pvFromUtf8(std::to_string(settings.wysiwg_printer_font_size));
  return texts;
}

void pvApplyHeaderFooter(const PVHeaderFooterTexts& texts) {
  PVStartupSettings& settings = pvSettings();
  for (std::size_t i = 0; i < texts.parts.size(); ++i) {
    const std::u16string& part = texts.parts[i];
    // An empty part becomes an unset setting, which reads back as empty; setrc still receives the
    // empty string, so an earlier value is replaced.
    settings.*kParts[i].value = part.empty() ? PVSettingText() : PVSettingText(part);
    setrc(kParts[i].name, part.c_str());
  }
  // An empty font name means no change, unlike an empty part, which clears the setting.
  if (!texts.fontName.empty()) {
    settings.wysiwg_printer_font_name = texts.fontName;
    setrc(u"wysiwg_printer_font_name", texts.fontName.c_str());
  }
  int size = 0;
  // Sizes of 3 or less and unreadable texts keep the old size.
  if (leadingInt(texts.fontSize, &size) && size > 3) {
    settings.wysiwg_printer_font_size = size;
    setrc(u"wysiwg_printer_font_size", pvFromUtf8(std::to_string(size)).c_str());
  }
}

PVFieldInsert pvInsertFieldCode(std::u16string_view text, int start, int end, std::u16string_view code) {
  const int length = int(text.size());
  start = std::clamp(start, 0, length);
  // An end before start is raised to start, so nothing is replaced and the code is just inserted.
  // Inserting "&[Page]" at 5 puts the caret at 12.
  end = std::clamp(end, start, length);
  PVFieldInsert out;
  out.text.append(text.substr(0, start)).append(code).append(text.substr(end));
  out.caret = start + int(code.size());
  return out;
}

// The current size is always in the list, once and in order: 11 goes between 10 and 12, while 12
// adds nothing.
std::vector<int> pvPrinterFontSizes(int current) {
  std::vector<int> sizes = {8, 9, 10, 12, 14, 18, 24};
  if (std::find(sizes.begin(), sizes.end(), current) == sizes.end())
    sizes.insert(std::upper_bound(sizes.begin(), sizes.end(), current), current);
  return sizes;
}
