/*
 * Reads integers, doubles and fonts out of property items and reduces each to 0, 1 or 2 for a
 * formatting command. A comparison object holds the first value in m_first, so the call with first
 * set has to come before those for the rest of the selection. The functions at the end work out a
 * button's next value and the palette entry for a value.
 */
#include "forms/designer/format/larkformatcompare.h"

#include "forms/framework/larkpropitems.h"

#include <string>

namespace {

constexpr PVInt32 kSolidPattern = 99;

}  // namespace

std::optional<PVInt32> LarkReadItemInteger(const CPropOb& item, bool secondAccessor) {
  PVInt32 value = 0;
  if (secondAccessor ? item.GetLong(value) : item.GetInt(value)) return value;
  if (secondAccessor ? item.GetInt(value) : item.GetLong(value)) return value;
  return std::nullopt;
}

bool LarkWriteItemInteger(CPropOb& item, PVInt32 value, bool secondAccessor) {
  if (secondAccessor ? item.SetLong(value) : item.SetInt(value)) return true;
  return secondAccessor ? item.SetInt(value) : item.SetLong(value);
}

std::optional<LarkLogFont> LarkReadItemFont(const CPropOb& item) {
  std::string text;
  CLarkFont font;
  if (!item.GetString(text) || !font.FromText(text)) return std::nullopt;
  return font.m_logFont;
}

// An item that yields no integer counts as 0. If that is the first item of a fresh comparison,
// m_first stays empty and the later ones give 0 too. With 3 expected, the values 3, 3, 5 answer 1,
// 0, 2.
int LarkIntCompare::Compare(const CPropOb& item, bool first) {
  const std::optional<PVInt32> value = LarkReadItemInteger(item, m_bSecond);
  if (!value) return 0;
  if (!first) return m_first && *value != *m_first ? 2 : 0;
  m_first = value;
  if (m_pCapture) {
    *m_pCapture = *value;
    return 0;
  }
  return m_expected && *value == *m_expected ? 1 : 0;
}

int LarkDoubleCompare::Compare(const CPropOb& item, bool first) {
  double value = 0;
  if (!item.GetDouble(value)) return 0;
  if (!first) return m_first && value != *m_first ? 2 : 0;
  m_first = value;
  return value == 0.0 ? 1 : 0;
}

// Looks at the tested aspect alone. Weights are compared as numbers, so 400 and 500 differ
// although neither is checked as bold.
bool LarkFontCompare::Same(const LarkLogFont& a, const LarkLogFont& b) const {
  switch (m_test) {
    case Test::Bold: return a.lfWeight == b.lfWeight;
    case Test::Italic: return a.lfItalic == b.lfItalic;
    case Test::Face:
      return a.lfFaceName == b.lfFaceName && a.lfCharSet == b.lfCharSet && a.lfPitchAndFamily == b.lfPitchAndFamily;
    case Test::Size: return a.lfHeight == b.lfHeight;
  }
  return true;
}

int LarkFontCompare::Compare(const CPropOb& item, bool first) {
  const std::optional<LarkLogFont> font = LarkReadItemFont(item);
  if (!font) return 0;
  if (!first) return m_first && !Same(*font, *m_first) ? 2 : 0;
  m_first = font;
  if (m_pCapture) {
    *m_pCapture = *font;
    return 0;
  }
  switch (m_test) {
    case Test::Bold: return font->lfWeight == kLarkBoldWeight ? 1 : 0;
    case Test::Italic: return font->lfItalic ? 1 : 0;
    default: return 0;
  }
}

PVInt32 LarkNextLineWidth(PVInt32 width) { return width + 2 > 5 ? 1 : width + 2; }

// The solid pattern is handled before the modulo, since (99 + 1) % 7 would give 2 instead of 0.
PVInt32 LarkNextFillPattern(PVInt32 pattern) {
  if (pattern == kSolidPattern) return 0;
  const PVInt32 next = (pattern + 1) % 7;
  return next == 6 ? kSolidPattern : next;
}

// Width 3 gives entry 2; width 6 is outside the list and gives -4.
PVInt32 LarkLineWidthEntry(PVInt32 width) {
  if (width >= 1 && width <= 5) return width - 1;
  return width == 0 ? -2 : -4;
}

PVInt32 LarkStyleEntry(PVInt32 style) { return style == 0 ? -2 : style - 1; }

PVInt32 LarkFillPatternEntry(PVInt32 pattern) { return pattern == kSolidPattern ? -2 : pattern; }
