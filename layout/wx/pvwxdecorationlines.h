#pragma once

#include "style/pvtextdecoration.h"

#include <functional>

class PVSlotFontCache;
class wxColour;
class wxDC;

// What a decoration is drawn with: the colours of its colour-table entries,
// and the offset taken off every coordinate (a display's scroll position).
struct PVWxDecorationPen {
  std::function<wxColour(PVUInt16)> colourOf;
  PVInt32 offsetX = 0;
  PVInt32 offsetY = 0;
};

// Draws the lines of a decoration placed by the current font's outline
// metrics, each with a square-capped pen of its width in its colour.
void pvWxDrawDecoration(wxDC& dc, PVSlotFontCache& fonts, PVTextDecoration decoration, PVInt32 x1, PVInt32 x2,
                        PVInt32 baseline, bool overrideColor, PVUInt16 color, PVInt32 thickness,
                        const PVWxDecorationPen& pen);
