#include "forms/framework/draw/larkfontmetrics.h"

#include <cstdlib>

namespace {
LarkFontMeasurer gMeasurer = nullptr;
}

void LarkSetFontMeasurer(LarkFontMeasurer measurer) { gMeasurer = measurer; }

LarkFontMetrics LarkMeasureFont(const LarkLogFont& font) {
  if (gMeasurer) return gMeasurer(font);
  const PVInt32 height = font.lfHeight == 0 ? 16 : std::abs(font.lfHeight);
  return {height, height / 2};
}
