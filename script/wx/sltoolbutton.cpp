/*
 * Paints a small picture button by hand and reports each left press to a callback with the window
 * id. A press leaves the checked flag alone; SetChecked changes it and asks for a repaint, and
 * OnPaint turns it into a raised or sunken look.
 */
#include "script/wx/sltoolbutton.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

CSLToolButton::CSLToolButton(wxWindow* parent, wxWindowID id, const wxBitmap& picture,
                             std::function<void(int)> onPress)
    : wxWindow(parent, id, wxDefaultPosition, wxSize(20, 20), wxBORDER_NONE), m_picture(picture),
      m_onPress(std::move(onPress)) {
  // wxAutoBufferedPaintDC in OnPaint requires this background style.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &CSLToolButton::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &CSLToolButton::OnPress, this);
  // The second of two quick clicks arrives as a double click, not as another press, and would be
  // lost without this.
  Bind(wxEVT_LEFT_DCLICK, &CSLToolButton::OnPress, this);
}

void CSLToolButton::SetChecked(bool checked) {
  if (checked == m_bChecked) return;
  m_bChecked = checked;
  Refresh(false);
}

void CSLToolButton::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  const wxSize size = GetClientSize();
  const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(m_bChecked ? face.ChangeLightness(115) : face));
  dc.DrawRectangle(0, 0, size.x, size.y);
  const wxColour light = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT);
  const wxColour dark = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
  dc.SetPen(wxPen(m_bChecked ? dark : light));
  dc.DrawLine(0, 0, size.x - 1, 0);
  dc.DrawLine(0, 0, 0, size.y - 1);
  dc.SetPen(wxPen(m_bChecked ? light : dark));
  dc.DrawLine(size.x - 1, 0, size.x - 1, size.y);
  dc.DrawLine(0, size.y - 1, size.x, size.y - 1);
  if (m_picture.IsOk()) {
    // A checked picture moves one pixel right and down: 16 wide in a button of 20, it starts at 3
    // instead of 2.
    const int shift = m_bChecked ? 1 : 0;
    dc.DrawBitmap(m_picture, (size.x - m_picture.GetWidth()) / 2 + shift, (size.y - m_picture.GetHeight()) / 2 + shift,
                  true);
  }
}

void CSLToolButton::OnPress(wxMouseEvent&) {
  // No capture, no pushed look of its own: the owner decides the check.
  if (m_onPress) m_onPress(GetId());
}
