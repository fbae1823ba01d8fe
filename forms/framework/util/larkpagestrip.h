#pragma once

#include "forms/framework/draw/larkdc.h"

#include <string>
#include <vector>

// The page strip of the property window: a row of named tabs over the
// client width, the first (width mod pages) cells one pixel wider; a click
// selects the page under it.
class CLarkPageStrip {
public:
  // Shows every name; page 0 current.
  void Reset();
  // The current page after a click at x in a strip of the width; -1 when no page shows.
  int HitTest(PVInt32 x, PVInt32 clientWidth);
  // The cells of the shown pages, left to right, the client's full height.
  std::vector<LarkRect> GetCells(PVInt32 clientWidth, PVInt32 clientHeight) const;

  std::vector<std::string> m_names;  // filled by the strip's user
  int m_nCurrent = 0;
  int m_nShown = 0;
};

// One pen line of a tab's frame, drawn from one point to the other without the end point.
struct LarkTabLine {
  enum Pen { Light, Shadow, Dark };
  Pen pen;
  LarkPoint from;
  LarkPoint to;
  bool operator==(const LarkTabLine&) const = default;
};

// The lines of a tab's frame in the cell: a selected tab is the full cell;
// an unselected one rests on a light base line, 2 pixels lower and, in a
// cell of 40 pixels or more, 1 (80 or more: 2) pixels narrower on each side.
std::vector<LarkTabLine> LarkTabFrameLines(const LarkRect& cell, bool selected);

// Draws the lines in the system's light, shadow and text colours, one
// pixel wide; the surface's pen comes back at the end.
void LarkDrawTabFrame(ILarkDC& dc, const LarkRect& cell, bool selected);
// The strip in its client area: the button face, then each shown page's
// tab and its name centred at the bottom (the cell's top 6 pixels lower).
void LarkPaintPageStrip(ILarkDC& dc, const CLarkPageStrip& strip, LarkSize client);
