/*
 * Cuts a one-pixel line to the clip as a rectangle, then turns what is left back into two end
 * points.
 */
#include "layout/tables/pvtablelines.h"

#include "layout/display/pvdisplay.h"
#include "layout/flow/pvlayoutblock.h"

void pvDrawClippedLine(PVDisplay& display, const PVClipRect& clip, PVInt32 x1, PVInt32 y1, PVInt32 x2, PVInt32 y2,
                       int style) {
  const bool vertical = x1 == x2;
  PVClipRect part;
  if (vertical ? !clip.Intersect(x1, y1, 1, y2 - y1, &part) : !clip.Intersect(x1, y1, x2 - x1, 1, &part)) return;
  // A vertical line from y 0 to 10, clipped at 6, ends at 6.
  const PVInt32 ex = vertical ? part.x : part.Right(), ey = vertical ? part.Bottom() : part.y;
  if (style == kDottedLine)
    display.DrawDottedLine(part.x, part.y, ex, ey);
  else
    display.DrawEdgeLine(part.x, part.y, ex, ey, style);
}
