#pragma once

#include "forms/framework/draw/larkdc.h"

#include <optional>
#include <string_view>

// Where a push button puts its bitmap and its caption on the face.

// Bitmap placement: left of the caption, right of it, above, below, or centred behind it.
inline constexpr PVInt32 kLarkBitmapLeft = 0;
inline constexpr PVInt32 kLarkBitmapRight = 2;
inline constexpr PVInt32 kLarkBitmapAbove = 24;
inline constexpr PVInt32 kLarkBitmapBelow = 8;
inline constexpr PVInt32 kLarkBitmapCentred = 6;
// Caption alignment.
inline constexpr PVInt32 kLarkCaptionLeft = 0;
inline constexpr PVInt32 kLarkCaptionCentre = 6;
inline constexpr PVInt32 kLarkCaptionRight = 2;

struct LarkButtonPlacement {
  LarkPoint bitmap;   // top-left corner of the bitmap
  LarkPoint caption;  // top-left corner of the caption
  bool freeSpace = true;  // room was left beside or between the two
};

// Places a bitmap of the size and a caption of the size (either may be
// absent) in the area by the layout, the caption's alignment and the
// spacer width. Divisions truncate toward zero; an alignment other than
// left and right places the caption as centred.
LarkButtonPlacement LarkLayoutBitmapAndCaption(const LarkRect& area, PVInt32 layout, std::optional<LarkSize> bitmap,
                                               std::optional<LarkSize> caption, PVInt32 alignment, PVInt32 spacer);

// The size of a caption broken only at its line ends, its mnemonic markers
// left out: the widest line by the lines' heights.
LarkSize LarkMeasureCaptionLines(ILarkDC& dc, std::string_view caption);
// Draws the caption's lines in the rectangle (1 unit in from its edges),
// each aligned as the alignment says, its mnemonic underlined.
void LarkDrawCaptionLines(ILarkDC& dc, const LarkRect& rect, std::string_view caption, PVInt32 alignment);

// The area both rectangles share; empty (all 0) when they do not meet.
LarkRect LarkIntersectRect(const LarkRect& a, const LarkRect& b);
