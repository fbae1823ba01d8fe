/*
 * Draws single lines on the caller's device context, reading the edge colours from the system
 * settings at each call rather than keeping them. Both drawing functions leave their pen set in
 * the context.
 */
#include "layout/wx/pvwxedgelines.h"

#include <wx/dc.h>
#include <wx/pen.h>
#include <wx/settings.h>

namespace {

wxColour edgeColour(int style) {
  const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
  const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT);
  switch (style) {
    case 0: return highlight;
    case 1:
      // Each channel is averaged on its own in int, rounding down: 240 and 255 give 247.
      return wxColour((face.Red() + highlight.Red()) / 2, (face.Green() + highlight.Green()) / 2,
                      (face.Blue() + highlight.Blue()) / 2);
    case 2: return face;
    case 3: return wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
    default: return wxSystemSettings::GetColour(wxSYS_COLOUR_3DDKSHADOW);
  }
}

}  // namespace

void pvWxDrawEdgeLine(wxDC& dc, int x1, int y1, int x2, int y2, int style) {
  dc.SetPen(wxPen(edgeColour(style)));
  dc.DrawLine(x1, y1, x2, y2);
}

void pvWxDrawDottedLine(wxDC& dc, int x1, int y1, int x2, int y2) {
  dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
  dc.DrawLine(x1, y1, x2, y2);
}
