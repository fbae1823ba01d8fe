/*
 * Plans a decoration's lines from the font cache's metrics and strokes them on the wx context,
 * leaving the context's pen as it was found.
 */
#include "layout/wx/pvwxdecorationlines.h"

#include "layout/fonts/pvslotfontcache.h"

#include <wx/dc.h>
#include <wx/pen.h>

void pvWxDrawDecoration(wxDC& dc, PVSlotFontCache& fonts, PVTextDecoration decoration, PVInt32 x1, PVInt32 x2,
                        PVInt32 baseline, bool overrideColor, PVUInt16 color, PVInt32 thickness,
                        const PVWxDecorationPen& pen) {
  if (decoration.hidden) return;
  const std::vector<PVDecorationLine> lines =
      decoration.Plan(fonts.DecorationMetrics(), x1, x2, baseline, overrideColor, color, thickness);
  if (lines.empty()) return;
  const wxPen previous = dc.GetPen();
  for (const PVDecorationLine& line : lines) {
    wxPen linePen(pen.colourOf(line.color), line.width);
    // The projecting cap carries a stroke half its width past both ends.
    linePen.SetCap(wxCAP_PROJECTING);
    dc.SetPen(linePen);
    dc.DrawLine(line.x1 - pen.offsetX, line.y - pen.offsetY, line.x2 - pen.offsetX, line.y - pen.offsetY);
  }
  dc.SetPen(previous);
}
