/*
 * Walks a flat integer table as a small drawing program, with two numbers for a colour entry and
 * four for a line, changing the pen only when the colour differs.
 */
#include "forms/framework/util/larkglyph.h"

void LarkDrawGlyph(ILarkDC& dc, PVInt32 x, PVInt32 y, std::span<const PVInt32> table) {
  if (table.size() < 2) return;
  const LarkPen previous = dc.GetPen();
  LarkPen pen{LarkPenStyle::Solid, 1, dc.GetSysColor(LarkSysColor::ButtonText)};
  dc.SetPen(pen);
  const PVInt32 ox = x + table[0];
  const PVInt32 oy = y + table[1];
  std::size_t i = 2;
  // A negative second value ends the walk, so a line's first y offset must be 0 or more.
  while (i + 1 < table.size() && table[i + 1] >= 0) {
    if (table[i] == -1) {
      if (table[i + 1] != pen.color) {
        pen.color = table[i + 1];
        dc.SetPen(pen);
      }
      i += 2;
      continue;
    }
    if (i + 3 >= table.size()) break;
    dc.MoveTo({ox + table[i], oy + table[i + 1]});
    dc.LineTo({ox + table[i + 2], oy + table[i + 3]});
    i += 4;
  }
  dc.SetPen(previous);
}
