#pragma once

#include "base/core/pvtypes.h"

#include <span>
#include <string_view>

// The program's style properties by number. Number 31 has no name, so no
// sheet can set it; numbers 10 to 14 (the border sides and "border") make
// no value of their own.
enum PVStylePropId : int {
  kPropFontFamily = 0,
  kPropFontStyle = 1,
  kPropFontWeight = 2,
  kPropFontSize = 3,
  kPropFontVariant = 4,
  kPropColor = 5,
  kPropBackgroundColor = 6,
  kPropBorderStyle = 7,
  kPropBorderWidth = 8,
  kPropBorderColor = 9,
  kPropBorderTop = 10,
  kPropBorderRight = 11,
  kPropBorderBottom = 12,
  kPropBorderLeft = 13,
  kPropBorder = 14,
  kPropMarginTop = 15,
  kPropMarginRight = 16,
  kPropMarginBottom = 17,
  kPropMarginLeft = 18,
  kPropDisplay = 19,
  kPropFloat = 20,
  kPropTextAlign = 21,
  kPropWhiteSpace = 22,
  kPropListStyleType = 23,
  kPropVerticalAlign = 24,
  kPropTextDecoration = 25,
  kPropTextIndent = 26,
  kPropContent = 27,
  kPropCounterReset = 28,
  kPropCounterIncrement = 29,
  kPropLeftIndent = 30,
  kPropInteger31 = 31,
  kPropPrefixFormat = 32,
};
inline constexpr int kStylePropCount = 33;

struct PVStyleKeyword {
  std::u16string_view name;
  int value;
};

// The number of a property name (without regard to case), -1 when it is
// not in the table.
int pvStylePropertyId(std::u16string_view name);
// The name of a number, empty for 31 and for numbers outside the table.
std::u16string_view pvStylePropertyName(int id);
bool isStyleProperty(std::u16string_view name);
// The keyword table of an enumerated property (display, text-align,
// font-style, font-variant, font-weight, white-space, list-style-type,
// float, vertical-align); empty for the others.
std::span<const PVStyleKeyword> pvStyleKeywords(int id);
// The keyword's number when the whole text equals a keyword of the property
// (without regard to case), else -1; the keyword's name for a number.
int pvStyleKeywordValue(int id, std::u16string_view text);
std::u16string_view pvStyleKeywordName(int id, int value);
