/*
 * Builds a memory surface for a picture and paints it with an optional selection look.
 * LarkPrepareDibDC fills the cache and the size that LarkDrawDibEx draws from, so it has to run
 * first; with a null cache nothing is drawn.
 */
#include "forms/framework/bitmaps/larkdibdraw.h"

bool LarkHalftonePixel(PVInt32 x, PVInt32 y) { return (x + y) % 2 == 0; }

void LarkPrepareDibDC(const CExtDib& picture, LarkSize& size, std::unique_ptr<ILarkDC>& cache, ILarkDC& dc,
                      bool force) {
  LarkRestoreDCObject(cache);
  // Zeroed before the early return, so an empty picture leaves no size of the previous one behind.
  size = {};
  if (!force && picture.IsEmpty()) return;
  cache = picture.SelectInto(dc, size);
}

void LarkRestoreDCObject(std::unique_ptr<ILarkDC>& cache) { cache.reset(); }

void LarkDrawDibEx(const CExtDib& picture, ILarkDC* cache, LarkPoint at, LarkSize size, LarkSize sourceSize,
                   LarkColor colour, ILarkDC& dc, PVUInt32 flags, const LarkRect* clip) {
  if (!cache) return;
  LarkDrawPicture(dc, *cache, at, sourceSize, size, picture.m_clrTransparent, clip);
  if (dc.IsPrinting() || !(flags & kLarkDibSelected) || size.cx <= 0 || size.cy <= 0) return;
  // The picture stays on the checkerboard's black pixels: an overlay of the
  // colour whose other pixels are a key colour left out.
  const LarkColor key = colour ^ 0x010101;
  // The key differs from the colour in the lowest bit of each channel, 0x0000FF giving 0x0101FE,
  // so the two never coincide.
  LarkPixels overlay{size.cx, size.cy, {}, {}};
  overlay.colors.reserve(std::size_t(size.cx) * std::size_t(size.cy));
  for (PVInt32 y = 0; y < size.cy; ++y)
    for (PVInt32 x = 0; x < size.cx; ++x) overlay.colors.push_back(LarkHalftonePixel(x, y) ? key : colour);
  std::unique_ptr<ILarkDC> memory = dc.CreateMemoryDC(size);
  memory->DrawPixels({0, 0}, overlay);
  dc.TransparentBlit({at.x, at.y, at.x + size.cx, at.y + size.cy}, *memory, {0, 0, size.cx, size.cy}, key);
}
