#pragma once

#include "forms/framework/controls/coolcombo.h"

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>

class wxDC;

// The system colours the controls draw with, and their small pieces of drawing.
namespace coolwx {
wxColour Face();
wxColour Highlight();
wxColour Shadow();
wxColour Light3D();
// A colour of the controls (0x00BBGGRR) on the toolkit, and back.
wxColour FromColourRef(PVUInt32 colour);
PVUInt32 ToColourRef(const wxColour& colour);

wxRect ToWx(const LarkRect& rect);
LarkPoint ToLark(const wxPoint& point);
LarkRect ToLark(const wxRect& rect);

void FillRect(wxDC& dc, const wxRect& rect, const wxColour& colour);
void FrameRect(wxDC& dc, const wxRect& rect, const wxColour& colour);
// An edge of the rectangle's own size.
void DrawEdge(wxDC& dc, const wxRect& rect, CoolComboLook::Edge edge);
// The image embossed: its shape in button highlight one pixel down and right, then in button shadow.
void DrawDisabledBitmap(wxDC& dc, const wxBitmap& bitmap, const wxPoint& at);
// Every pixel whose x + y is odd in the light 3-D colour.
void Dither(wxDC& dc, const wxRect& rect);
}  // namespace coolwx
