/*
 * Paints owner-drawn kit controls with wxWidgets and supplies the window that hosts them. The
 * window tracks mouse, focus and enabled state, and on each paint event packs them into a draw
 * record and passes it with a painter to the dialog's OnDrawItem. The painter's methods then turn
 * kit rectangles, pictures and text styles into calls on the device context. A press released
 * inside the window goes to the dialog as the control's command.
 */
#include "panes/wx/pvwxdynpainter.h"

#include "panes/dialogkit/pvdynbutton.h"
#include "panes/dialogkit/pvdyndialog.h"
#include "panes/dialogkit/pvdynitem.h"
#include "platform/wx/pvwxtext.h"

#include <algorithm>

#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/window.h>

namespace {

wxRect toWx(const PVDynRect& rect) { return {rect.left, rect.top, rect.Width(), rect.Height()}; }

const wxBitmap* bitmapOf(const PVDynPicture& picture) { return static_cast<const wxBitmap*>(picture.handle); }

// The frame arguments name the edges' looks: the first two the outer and
// inner widths of the face, the third whether the face is pushed in, and
// the last four the colours of the top-left and bottom-right edges (outer,
// inner): 0 highlight, 1 shadow, 3 face, 4 dark shadow, 5 none.
wxColour frameColour(int code) {
  switch (code) {
    case 0: return wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT);
    case 1: return wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
    case 4: return wxSystemSettings::GetColour(wxSYS_COLOUR_3DDKSHADOW);
    default: return wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
  }
}

// Code 5 leaves a pair of sides undrawn. The bottom-right colour is drawn second and so owns the
// top-right and bottom-left corner pixels.
void edge(wxDC& dc, const wxRect& rect, int topLeft, int bottomRight) {
  if (topLeft != 5) {
    dc.SetPen(wxPen(frameColour(topLeft)));
    dc.DrawLine(rect.GetLeft(), rect.GetBottom(), rect.GetLeft(), rect.GetTop());
    dc.DrawLine(rect.GetLeft(), rect.GetTop(), rect.GetRight(), rect.GetTop());
  }
  if (bottomRight != 5) {
    dc.SetPen(wxPen(frameColour(bottomRight)));
    dc.DrawLine(rect.GetRight(), rect.GetTop(), rect.GetRight(), rect.GetBottom());
    // DrawLine leaves out its end point, so the line runs one pixel further to fill the
    // bottom-right corner.
    dc.DrawLine(rect.GetLeft(), rect.GetBottom(), rect.GetRight() + 1, rect.GetBottom());
  }
}

class OwnerDrawn : public wxWindow {
public:
  OwnerDrawn(wxWindow* parent, PVDynDialog& dialog, PVUInt16 id, const PVDynRect& pixels)
      : wxWindow(parent, wxID_ANY, wxPoint(pixels.left, pixels.top), wxSize(pixels.Width(), pixels.Height()),
                 wxFULL_REPAINT_ON_RESIZE | wxWANTS_CHARS),
        dialog_(dialog), id_(id) {
    // With this style the toolkit does not erase the background, so Paint must clear the whole
    // area itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) { Paint(); });
    Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent&) {
      pressed_ = true;
      // With the mouse captured, the release arrives here even when the pointer has left the
      // window.
      CaptureMouse();
      Refresh();
    });
    Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& event) {
      if (HasCapture()) ReleaseMouse();
      // The press must have begun here and must end inside; dragging off before the release
      // cancels the click.
      const bool inside = pressed_ && GetClientRect().Contains(event.GetPosition());
      pressed_ = false;
      Refresh();
      // Sent last, when capture and pressed state are settled: nothing here touches the window
      // after the dialog has acted.
      if (inside) dialog_.OnControlCommand(id_, 0);
    });
    // The toolkit requires a window that captures the mouse to handle this event. Dropping the
    // press keeps a later release from counting as a click.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { pressed_ = false; });
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent&) { Refresh(); });
    Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent&) { Refresh(); });
  }

  bool AcceptsFocus() const override { return IsEnabled(); }

private:
  void Paint() {
    wxPaintDC dc(this);
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.Clear();
    PVDynDrawRecord record;
    const wxSize size = GetClientSize();
    record.rect = {0, 0, static_cast<PVInt16>(size.x), static_cast<PVInt16>(size.y)};
    // The three states are independent bits, so a control can be pressed and focused at once.
    if (pressed_) record.state |= PVDynDrawRecord::kSelected;
    if (HasFocus()) record.state |= PVDynDrawRecord::kFocus;
    if (!IsEnabled()) record.state |= PVDynDrawRecord::kDisabled;
    PVWxDynPainter painter(dc);
    dialog_.OnDrawItem(id_, painter, record);
  }

  PVDynDialog& dialog_;
  PVUInt16 id_;
  bool pressed_ = false;
};

}  // namespace

void PVWxDynPainter::FillWhite(const PVDynRect& rect) {
  dc_.SetPen(*wxTRANSPARENT_PEN);
  dc_.SetBrush(*wxWHITE_BRUSH);
  dc_.DrawRectangle(toWx(rect));
}

void PVWxDynPainter::DrawPicture(const PVDynPicture& picture, PVInt16 x, PVInt16 y) {
  if (const wxBitmap* bitmap = bitmapOf(picture); bitmap && bitmap->IsOk()) dc_.DrawBitmap(*bitmap, x, y, true);
}

void PVWxDynPainter::DrawFramedPicture(const PVDynRect& rect, const PVDynPicture& picture, PVInt16 width,
                                       PVInt16 height, PVInt16 sourceX, const PVDynFrameArgs& frame) {
  wxRect area = toWx(rect);
  const int* v = frame.values;
  edge(dc_, area, v[3], v[4]);
  // Deflate changes area itself: the inner edge lies one pixel in, and the picture below is
  // centred in the smaller rectangle.
  edge(dc_, area.Deflate(1), v[5], v[6]);
  const wxBitmap* bitmap = bitmapOf(picture);
  // The edges are already drawn, so a control without a usable picture still shows its frame.
  if (!bitmap || !bitmap->IsOk()) return;
  // GetSubBitmap needs a rectangle inside the bitmap, so the size is cut to what is left of it: a
  // 48 pixel wide bitmap read from 32 with width 20 gives 16.
  const int w = std::min<int>(width, bitmap->GetWidth() - sourceX);
  const int h = std::min<int>(height, bitmap->GetHeight());
  if (w <= 0 || h <= 0) return;
  wxBitmap face = bitmap->GetSubBitmap(wxRect(sourceX, 0, w, h));
  if (frame.greyed) face = face.ConvertToDisabled();
  const int pushed = v[2];
  // A pushed face shifts right and down. For a rectangle at 0, 32 wide, and a 16 pixel picture,
  // area is now at 1 and 30 wide: x is 1 + 7, plus 1 when v[2] is 1, so 9.
  dc_.DrawBitmap(face, area.x + (area.width - w) / 2 + pushed, area.y + (area.height - h) / 2 + pushed, true);
}

void PVWxDynPainter::DrawFocusRect(const PVDynRect& rect) {
  // A device context need not belong to a window, and the native renderer needs one; without it no
  // focus mark is drawn.
  if (auto* window = dc_.GetWindow()) wxRendererNative::Get().DrawFocusRect(window, dc_, toWx(rect));
}

void PVWxDynPainter::DrawStyledText(const PVDynRect& rect, const PVDynTextStyle& style) {
  const wxRect area = toWx(rect);
  dc_.SetPen(*wxTRANSPARENT_PEN);
  dc_.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
  // The fill wipes the text drawn before, so a shorter new text leaves no remains.
  dc_.DrawRectangle(area);
  wxFontInfo info(style.pointSize > 0 ? style.pointSize : 8);
  if (!style.face.empty()) info.FaceName(pvToWx(style.face));
  wxFont font(info);
  font.SetNumericWeight(style.weight > 0 ? style.weight : wxFONTWEIGHT_NORMAL);
  dc_.SetFont(font);
  // Red sits in the lowest byte: 0x336699 gives red 0x99, green 0x66 and blue 0x33.
  dc_.SetTextForeground(wxColour(style.colour & 0xFF, (style.colour >> 8) & 0xFF, (style.colour >> 16) & 0xFF));
  const int alignment = style.alignment == PVDynTextStyle::kAlignRight    ? wxALIGN_RIGHT
                        : style.alignment == PVDynTextStyle::kAlignCentre ? wxALIGN_CENTER_HORIZONTAL
                                                                          : wxALIGN_LEFT;
  dc_.DrawLabel(pvToWx(style.text), area, alignment | wxALIGN_TOP);
}

wxWindow* pvNewWxDynOwnerDrawn(wxWindow* parent, PVDynDialog& dialog, PVUInt16 id, const PVDynRect& pixels) {
  return new OwnerDrawn(parent, dialog, id, pixels);
}
