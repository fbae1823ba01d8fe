#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The printed page's header and footer settings as their dialog edits them.

// The six parts, in the order of their edit boxes 1000 to 1005: left,
// middle and right header, then left, middle and right footer.
struct PVHeaderFooterTexts {
  std::array<std::u16string, 6> parts;
  std::u16string fontName;
  std::u16string fontSize;
};

// The field codes and their insert buttons 1008 to 1013.
struct PVFieldCode {
  int button;
  const char16_t* code;
  const char16_t* toolTip;
};
extern const std::array<PVFieldCode, 6> kFieldCodes;

// The eight settings as printing now uses them.
PVHeaderFooterTexts pvCurrentHeaderFooter();
// The confirmed dialog: each part taken (an empty one clears its setting
// and stores ""), the font name unless empty, the size when it is a number
// above 3; each taken value is written to the user configuration.
void pvApplyHeaderFooter(const PVHeaderFooterTexts& texts);

struct PVFieldInsert {
  std::u16string text;
  int caret = 0;
};
// The code put in place of the selection [start, end); the caret after it.
PVFieldInsert pvInsertFieldCode(std::u16string_view text, int start, int end, std::u16string_view code);

// The sizes offered: 8, 9, 10, 12, 14, 18, 24, with the current size in its
// place when it is none of them.
std::vector<int> pvPrinterFontSizes(int current);
