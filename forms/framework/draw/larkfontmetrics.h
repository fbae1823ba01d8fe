#pragma once

#include "forms/framework/larkfont.h"

#include <memory>

class ILarkDC;

// What a font measures on the screen: its line height and widest character.
struct LarkFontMetrics {
  PVInt32 height = 16;
  PVInt32 maxCharWidth = 8;
};

// The window layer installs the screen's measure; without one a font's
// height stands for its line height (16 for the default font) and its
// widest character is half of that.
using LarkFontMeasurer = LarkFontMetrics (*)(const LarkLogFont& font);
void LarkSetFontMeasurer(LarkFontMeasurer measurer);
LarkFontMetrics LarkMeasureFont(const LarkLogFont& font);

// A surface to measure texts on as the screen shows them (a client surface of
// the view's window). The window layer installs its maker; without one the
// recording surface's fixed metrics measure.
using LarkMeasureSurfaceMaker = std::unique_ptr<ILarkDC> (*)();
void LarkSetMeasureSurfaceMaker(LarkMeasureSurfaceMaker maker);
std::unique_ptr<ILarkDC> LarkMakeMeasureSurface();
