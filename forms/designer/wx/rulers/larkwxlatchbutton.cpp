/*
 * Keeps one bitmap per face and paints the one the latch names. LoadNamedBitmaps has to succeed
 * before the button has a size or anything to show; after that Toggle changes the latch and the
 * next paint picks the bitmap.
 */
#include "forms/designer/wx/rulers/larkwxlatchbutton.h"

#include <wx/dcclient.h>

LarkWxLatchButton::LarkWxLatchButton(wxWindow* parent, const std::string& text)
    : wxWindow(parent, wxID_ANY), m_text(text) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &LarkWxLatchButton::OnPaint, this);
}

bool LarkWxLatchButton::LoadNamedBitmaps(const BitmapLoader& load) {
  using Face = CLatchBitmapButton::Face;
  for (const Face face : {Face::Up, Face::Down, Face::Focused, Face::Disabled})
    m_bitmaps[std::size_t(face)] = load(CLatchBitmapButton::BitmapName(m_text, face));
  const wxBitmap& up = m_bitmaps[std::size_t(Face::Up)];
  // The other three bitmaps may be missing; a false return leaves the size as it was.
  if (!up.IsOk()) return false;
  SetSize(up.GetSize());
  SetMinSize(up.GetSize());
  return true;
}

void LarkWxLatchButton::Toggle() {
  m_latch.Toggle();
  Refresh(false);
}

void LarkWxLatchButton::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  Draw(dc);
}

void LarkWxLatchButton::Draw(wxDC& dc) {
  // Nothing is drawn without the bitmap of the face shown.
  const wxBitmap& shown = m_bitmaps[std::size_t(m_latch.Shown())];
  if (shown.IsOk()) dc.DrawBitmap(shown, 0, 0, false);
}
