#include "forms/designer/wx/properties/larkwxpinbutton.h"

#include <wx/dcmemory.h>
#include <wx/settings.h>

namespace {

constexpr int kSize = 16;

// A pin seen from the side (up: it lies loose) or from above, pushed in (down).
wxBitmap pinBitmap(bool down) {
  wxBitmap bitmap(kSize, kSize);
  wxMemoryDC dc(bitmap);
  dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
  dc.Clear();
  dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT)));
  dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
  if (down) {
    dc.DrawCircle(8, 8, 5);
    dc.DrawCircle(8, 8, 2);
  } else {
    dc.DrawLine(1, 8, 6, 8);      // the needle
    dc.DrawRectangle(6, 5, 6, 7);  // the head
    dc.DrawLine(12, 3, 12, 14);    // the cap
    dc.DrawLine(13, 3, 13, 14);
  }
  dc.SelectObject(wxNullBitmap);
  return bitmap;
}

}  // namespace

CLarkToggleButton::CLarkToggleButton(wxWindow* parent, int id)
    : wxBitmapToggleButton(parent, id, pinBitmap(false)) {
  Bind(wxEVT_TOGGLEBUTTON, [this](wxCommandEvent& event) {
    ShowState();
    event.Skip();
  });
}

void CLarkToggleButton::SetState(bool down) {
  SetValue(down);
  ShowState();
}

void CLarkToggleButton::ShowState() {
  SetBitmap(pinBitmap(GetValue()));
  Refresh();
}
