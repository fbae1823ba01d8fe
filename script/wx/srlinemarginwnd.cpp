/*
 * Paints the flag images beside the script lines and passes clicks on to the control. The window
 * keeps no line state: each paint asks the control for the rows that fit its height.
 */
#include "script/wx/srlinemarginwnd.h"

#include "script/editctrl/srscripteditctrl.h"
#include "script/wx/srscriptimages.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

namespace {

constexpr int kMarkImageWidth = 17;

}  // namespace

CSRLineMarginWnd::CSRLineMarginWnd(wxWindow* parent, CSRScriptEditCtrl& ctrl)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxSize(CSRScriptEditCtrl::kMarginWidth, -1), wxBORDER_STATIC),
      m_ctrl(ctrl), m_images(srLoadScriptImageStrip("linemarks", kMarkImageWidth)) {
  // wxAutoBufferedPaintDC requires this style; OnPaint() then has to clear the whole background
  // itself.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &CSRLineMarginWnd::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &CSRLineMarginWnd::OnClick, this);
  Bind(wxEVT_RIGHT_DOWN, &CSRLineMarginWnd::OnClick, this);
}

void CSRLineMarginWnd::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
  dc.Clear();
  // A row's images are drawn over one another at the same place, later ones on top. Numbers beyond
  // the loaded strip are skipped.
  for (const SRMarginRow& row : m_ctrl.MarginRows(GetClientSize().y))
    for (const int image : CSRScriptEditCtrl::MarginImages(row.flags))
      if (image < static_cast<int>(m_images.size())) dc.DrawBitmap(m_images[static_cast<std::size_t>(image)], 0, row.top, true);
}

void CSRLineMarginWnd::OnClick(wxMouseEvent& event) {
  // One handler serves both buttons, and the event type tells them apart.
  m_ctrl.OnMarginClick(event.GetY(), event.GetEventType() == wxEVT_RIGHT_DOWN);
}
