/*
 * Derives each metric from the font's height alone, so neither the typeface nor the character
 * changes a result.
 */
#include "script/textblock/srfontmeasurer.h"

#include <cstdlib>

// The sign is dropped: -20 gives height 20, ascent 15 and width 10.
int CSRFixedFontMeasurer::HeightOf(const LOGFONTW& font) {
  return font.lfHeight == 0 ? kDefaultHeight : std::abs(font.lfHeight);
}

SRFontMetrics CSRFixedFontMeasurer::Measure(const LOGFONTW& font) {
  ++m_nMeasureCalls;
  m_lastFont = font;
  const int height = HeightOf(font);
  return {height, height * 3 / 4};
}

int CSRFixedFontMeasurer::CharWidth(const LOGFONTW& font, char16_t) {
  ++m_nWidthCalls;
  m_lastFont = font;
  return HeightOf(font) / 2;
}
