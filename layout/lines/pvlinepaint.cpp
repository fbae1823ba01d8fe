/*
 * Paints lines from left to right, filling the background piece by piece beside and under the
 * boxes, and stacks them by their heights; pagination walks the same heights.
 */
#include "layout/display/pvdisplay.h"
#include "layout/flow/pvlayoutblock.h"
#include "layout/lines/pvline.h"
#include "layout/lines/pvlinearray.h"
#include "layout/display/pvpagelist.h"

#include <algorithm>

void PVLine::Paint(PVInt32 x, PVInt32 y, const PVClipRect& clip, PVDisplay& display) const {
  const PVInt32 h = height;
  pvFillClipped(display, clip, x, y, contentOffset, h);
  if (changed) display.DrawChangeBar(2 - display.scrollX, y, y + h);
  if (auto* marker = dynamic_cast<PVListMarkerBox*>(MarkerBox())) {
    marker->ComputeWidth(display);
    marker->Paint(x + MarkerEdge() - marker->width, y, *this, display);
  }
  PVInt32 g = x + contentOffset;
  for (PVInlineBox* box = firstBox.get(); box; box = box->next.get()) {
    PVClipRect common;
    if (clip.Intersect(g, y, box->width, h, &common)) {
      // A box without a background of its own is filled only up to the line's right edge: with x
      // 10, width 100 and g 90, a box of 30 gets 20.
      if (box->background == 0xFFFF) {
        pvFillClipped(display, clip, g, y, std::min(box->width, width + x - g), h);
      } else {
        const PVUInt16 previous = display.SetBackgroundColor(box->background);
        pvFillClipped(display, clip, g, y, box->width, h);
        display.SetBackgroundColor(previous);
      }
      box->Paint(g, y, *this, display);
    }
    g += box->width;
  }
  pvFillClipped(display, clip, g, y, width + x - g, h);
}

PVInt32 PVLineArray::Paint(PVInt32 x, PVInt32 y, const PVClipRect& clip, PVDisplay& display) const {
  for (const PVLine& line : *this) {
    // Lines run downwards, so none after this one can show. The result is then this line's top,
    // not the bottom of the array.
    if (y > clip.Bottom()) break;
    if (y + line.height > clip.y) line.Paint(x, y, clip, display);
    y += line.height;
  }
  return y;
}

void PVLineArray::Paginate(PVPageWalk& walk) const {
  for (const PVLine& line : *this) {
    // The second test keeps a line taller than a page from leaving an empty page before it.
    if (line.height > walk.room && walk.top < walk.cur) walk.EndPage();
    walk.Advance(line.height);
  }
}
