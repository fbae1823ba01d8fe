#pragma once

#include "forms/framework/util/larkgeomath.h"

#include <wx/bitmap.h>

// A 24-bit drawing surface for the rectangle, its width rounded up to 32
// pixels; imageBytes, when given, takes its image size. Select it into a
// wxMemoryDC to draw on it. An empty rectangle gives an invalid bitmap.
wxBitmap LarkCreateDibSection(const LarkRect& rect, PVInt32* imageBytes = nullptr);
