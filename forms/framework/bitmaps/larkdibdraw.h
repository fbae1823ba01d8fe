#pragma once

#include "forms/framework/bitmaps/larkextdib.h"

#include <memory>

// How the bitmap-bearing kinds cache and draw their pictures: the cache is
// a memory surface the object owns, built once and drawn at every paint.

// kLarkDibSelected: over the picture the selection look, the colour on
// every other pixel (never on a printer).
inline constexpr PVUInt32 kLarkDibSelected = 0x10;

// The 8 x 8 checkerboard of the selection look: true (black) where x + y is even.
bool LarkHalftonePixel(PVInt32 x, PVInt32 y);

// The cache of the picture, like dc, when it has pixels or force is set
// (then the placeholder picture stands in); size receives its size. The
// previous cache is let go first; null when nothing can be drawn.
void LarkPrepareDibDC(const CExtDib& picture, LarkSize& size, std::unique_ptr<ILarkDC>& cache, ILarkDC& dc, bool force);
// Lets the cache go.
void LarkRestoreDCObject(std::unique_ptr<ILarkDC>& cache);
// The cached picture at the point, stretched from sourceSize to size (tiled
// over the clip when given), with its transparent colour; then, on screens,
// the selection look in colour when flags has kLarkDibSelected.
void LarkDrawDibEx(const CExtDib& picture, ILarkDC* cache, LarkPoint at, LarkSize size, LarkSize sourceSize,
                   LarkColor colour, ILarkDC& dc, PVUInt32 flags, const LarkRect* clip);
inline void LarkDrawDib(const CExtDib& picture, ILarkDC* cache, LarkPoint at, LarkSize size, LarkColor colour,
                        ILarkDC& dc, PVUInt32 flags, const LarkRect* clip) {
  LarkDrawDibEx(picture, cache, at, size, size, colour, dc, flags, clip);
}
