/*
 * Wraps a page strip model in a borderless control: resets and hits change the strip, and OnPaint
 * hands it to LarkPaintPageStrip with the current client size. State changes ask for a repaint
 * instead of drawing, so all drawing stays in OnPaint.
 */
#include "forms/framework/wx/larkwxpagestrip.h"

#include "forms/framework/wx/larkwxdc.h"

#include <wx/dcbuffer.h>

CLarkTextStatic::CLarkTextStatic(wxWindow* parent, wxWindowID id)
    : wxControl(parent, id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE) {
  // wxAutoBufferedPaintDC needs this style; OnPaint then has to cover the whole client area
  // itself.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &CLarkTextStatic::OnPaint, this);
  Bind(wxEVT_SIZE, &CLarkTextStatic::OnSize, this);
}

void CLarkTextStatic::Reset(bool repaint) {
  m_strip.Reset();
  if (repaint) Refresh();
}

int CLarkTextStatic::HitTest(int x, int) {
  // The strip's HitTest can move m_nCurrent, so the page before the call is kept to tell a real
  // change.
  const int before = m_strip.m_nCurrent;
  const int page = m_strip.HitTest(x, GetClientSize().x);
  if (page != before) Refresh();
  return page;
}

void CLarkTextStatic::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC paint(this);
  paint.SetFont(GetFont());
  LarkWxDC dc(paint);
  const wxSize client = GetClientSize();
  LarkPaintPageStrip(dc, m_strip, {client.x, client.y});
}

void CLarkTextStatic::OnSize(wxSizeEvent& event) {
  event.Skip();
  Refresh();
}

wxSize CLarkTextStatic::DoGetBestClientSize() const { return wxSize(-1, GetCharHeight() + 10); }
