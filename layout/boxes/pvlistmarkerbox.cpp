/*
 * Measures and paints a list item's marker: a drawn shape for types 0 to 2, a number text for
 * types 3 to 7, and nothing but empty width for the rest. The width is kept in the box as well as
 * returned.
 */
#include "layout/display/pvdisplay.h"
#include "layout/boxes/pvinlinebox.h"
#include "layout/flow/pvlayoutqueries.h"
#include "layout/lines/pvline.h"

namespace {

bool isNumbered(PVInt32 type) { return type >= 3 && type <= 7; }

}  // namespace

PVInt32 PVListMarkerBox::ComputeWidth(PVDisplay& display) {
  const PVInt32 xs = display.xScale;
  if (listStyleType == 0)
    width = 8 * xs + 6;
  else if (listStyleType == 1 || listStyleType == 2)
    width = 8 * xs + 8;
  else if (isNumbered(listStyleType)) {
    // Paint builds its text from the same item and type, so the width measured here fits what is
    // drawn.
    const std::u16string text = pvListNumberText(item, listStyleType);
    width = style.MeasureText(display, text.c_str(), PVInt32(text.size())) + 8 * xs;
  } else
    width = 8 * xs;
  return width;
}

void PVListMarkerBox::Paint(PVInt32 x, PVInt32 y, const PVLine& line, PVDisplay& display) {
  const PVInt32 s = display.yScale;
  // Shapes and text hang from the line's baseline, so the marker lines up with the item's first
  // text.
  const PVInt32 base = y + line.baseline;
  style.Select(display, true);
  style.ApplyColor(display);
  switch (listStyleType) {
    case 0: display.DrawEllipse(x, base - 7 * s, 6 * s, true); return;
    case 1: display.DrawEllipse(x, base - 9 * s, 8 * s, false); return;
    case 2: display.DrawRectangle(x, base - 9 * s, 8 * display.xScale, 8 * s); return;
    default:
      if (!isNumbered(listStyleType)) return;
      const std::u16string text = pvListNumberText(item, listStyleType);
      style.DrawText(text.c_str(), PVInt32(text.size()), x, base, display, 0);
  }
}
