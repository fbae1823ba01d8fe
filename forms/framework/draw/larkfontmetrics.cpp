#include "forms/framework/draw/larkfontmetrics.h"

#include "forms/framework/draw/larkrecordingdc.h"

#include <cstdlib>

namespace {
LarkFontMeasurer gMeasurer = nullptr;
LarkMeasureSurfaceMaker gSurfaceMaker = nullptr;
}

void LarkSetFontMeasurer(LarkFontMeasurer measurer) { gMeasurer = measurer; }

LarkFontMetrics LarkMeasureFont(const LarkLogFont& font) {
  if (gMeasurer) return gMeasurer(font);
  const PVInt32 height = font.lfHeight == 0 ? 16 : std::abs(font.lfHeight);
  return {height, height / 2};
}

void LarkSetMeasureSurfaceMaker(LarkMeasureSurfaceMaker maker) { gSurfaceMaker = maker; }

std::unique_ptr<ILarkDC> LarkMakeMeasureSurface() {
  if (gSurfaceMaker) return gSurfaceMaker();
  return std::make_unique<LarkRecordingDC>();
}
