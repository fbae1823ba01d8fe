/*
 * Draws and drives the two-arrow spin button and adapts a wxSlider to the trackbar interface. A
 * press sets the direction, takes the mouse, steps once and starts a one-shot timer; each tick
 * steps again with the time held and starts the next. Release or loss of the capture goes through
 * Stop, which clears the direction that painting and repeating both read.
 */
#include "forms/framework/wx/larkwxrangecontrols.h"

#include <wx/dcclient.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include <algorithm>

namespace {

// A held arrow steps at 0 ms, then at about 400, 500, 600 ms and so on.
constexpr int kFirstRepeatMs = 400;
constexpr int kRepeatMs = 100;

}  // namespace

LarkWxSpinButton::LarkWxSpinButton(wxWindow* parent, const wxPoint& at, const wxSize& size, long style, Stepper step)
    : wxControl(parent, wxID_ANY, at, size, wxBORDER_NONE | wxWANTS_CHARS),
      m_step(std::move(step)),
      m_repeat(this),
      m_bHorizontal((style & wxSP_HORIZONTAL) != 0),
      m_bArrowKeys((style & wxSP_ARROW_KEYS) != 0) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &LarkWxSpinButton::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &LarkWxSpinButton::OnLeftDown, this);
  // The toolkit sends a double click in place of the second press, so without this binding fast
  // clicking would lose every other step.
  Bind(wxEVT_LEFT_DCLICK, &LarkWxSpinButton::OnLeftDown, this);
  Bind(wxEVT_LEFT_UP, &LarkWxSpinButton::OnLeftUp, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, &LarkWxSpinButton::OnCaptureLost, this);
  Bind(wxEVT_KEY_DOWN, &LarkWxSpinButton::OnKeyDown, this);
  Bind(wxEVT_TIMER, &LarkWxSpinButton::OnRepeat, this);
  for (const auto& type : {wxEVT_SET_FOCUS, wxEVT_KILL_FOCUS})
    Bind(type, [this](wxFocusEvent& event) {
      Refresh();
      event.Skip();
    });
}

// The capture must be given back before the window goes, and the timer must not fire into a dying
// control.
LarkWxSpinButton::~LarkWxSpinButton() {
  m_repeat.Stop();
  if (HasCapture()) ReleaseMouse();
}

void LarkWxSpinButton::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  const wxSize size = GetClientSize();
  // Up (or right) first: the upper, or the right, half.
  const wxRect up = m_bHorizontal ? wxRect(size.x / 2, 0, size.x - size.x / 2, size.y) : wxRect(0, 0, size.x, size.y / 2);
  // The second half takes the odd pixel: at a height of 23, up gets 11 rows and down gets 12.
  const wxRect down = m_bHorizontal ? wxRect(0, 0, size.x / 2, size.y) : wxRect(0, size.y / 2, size.x, size.y - size.y / 2);
  wxRendererNative& renderer = wxRendererNative::Get();
  const int disabled = IsEnabled() ? 0 : int(wxCONTROL_DISABLED);
  for (const auto& [half, direction] : {std::pair{up, 1}, std::pair{down, -1}}) {
    renderer.DrawPushButton(this, dc, half, disabled | (m_nDirection == direction ? int(wxCONTROL_PRESSED) : 0));
    const wxPoint c(half.x + half.width / 2, half.y + half.height / 2);
    wxPoint arrow[3];
    if (m_bHorizontal) {
      // The tip lies 2 pixels from the centre and the base 2 pixels to the other side, so changing
      // the sign turns the arrow round.
      const int tip = direction > 0 ? 2 : -2;
      arrow[0] = {c.x + tip, c.y}, arrow[1] = {c.x - tip, c.y - 3}, arrow[2] = {c.x - tip, c.y + 3};
    } else {
      const int tip = direction > 0 ? -2 : 2;
      arrow[0] = {c.x, c.y + tip}, arrow[1] = {c.x - 3, c.y - tip}, arrow[2] = {c.x + 3, c.y - tip};
    }
    const wxColour ink = wxSystemSettings::GetColour(IsEnabled() ? wxSYS_COLOUR_BTNTEXT : wxSYS_COLOUR_GRAYTEXT);
    dc.SetPen(wxPen(ink));
    dc.SetBrush(wxBrush(ink));
    dc.DrawPolygon(3, arrow);
  }
  if (HasFocus()) renderer.DrawFocusRect(this, dc, wxRect(size).Deflate(2), 0);
}

double LarkWxSpinButton::HeldSeconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_pressed).count();
}

void LarkWxSpinButton::OnLeftDown(wxMouseEvent& event) {
  const wxSize size = GetClientSize();
  // Up is the upper half, or the right half of a horizontal button.
  m_nDirection = m_bHorizontal ? (event.GetX() >= size.x / 2 ? 1 : -1) : (event.GetY() < size.y / 2 ? 1 : -1);
  // Set before the repeats begin, because HeldSeconds measures from here.
  m_pressed = std::chrono::steady_clock::now();
  SetFocus();
  // With the capture the release arrives even when the pointer has left the button; capturing
  // twice would assert.
  if (!HasCapture()) CaptureMouse();
  Refresh();
  m_step(m_nDirection, 0);
  m_repeat.StartOnce(kFirstRepeatMs);
}

void LarkWxSpinButton::Stop() {
  m_repeat.Stop();
  m_nDirection = 0;
  Refresh();
}

void LarkWxSpinButton::OnLeftUp(wxMouseEvent&) {
  if (HasCapture()) ReleaseMouse();
  Stop();
}

void LarkWxSpinButton::OnCaptureLost(wxMouseCaptureLostEvent&) { Stop(); }

void LarkWxSpinButton::OnRepeat(wxTimerEvent&) {
  // A tick that was already queued when Stop ran ends here, without a step or a restart.
  if (m_nDirection == 0) return;
  m_step(m_nDirection, HeldSeconds());
  // Started again only after the step returns, so a slow step delays the next tick and ticks do
  // not pile up.
  m_repeat.StartOnce(kRepeatMs);
}

void LarkWxSpinButton::OnKeyDown(wxKeyEvent& event) {
  int direction = 0;
  switch (event.GetKeyCode()) {
    case WXK_UP:
    case WXK_RIGHT: direction = 1; break;
    case WXK_DOWN:
    case WXK_LEFT: direction = -1; break;
    default: return event.Skip();
  }
  // Without the arrow key style the key is passed on, as are keys other than the arrows.
  if (!m_bArrowKeys) return event.Skip();
  m_step(direction, 0);
}

void LarkWxTrackbar::SetRange(PVInt32 minimum, PVInt32 maximum, bool redraw) {
  // The ends may come in either order: (100, 0) sets the range 0 to 100.
  m_slider.SetRange(std::min(minimum, maximum), std::max(minimum, maximum));
  if (redraw) m_slider.Refresh();
}

void LarkWxTrackbar::SetPos(PVInt32 position, bool redraw) {
  // A position outside the range goes to the nearer end: 150 in 0 to 100 becomes 100.
  m_slider.SetValue(std::clamp(position, m_slider.GetMin(), m_slider.GetMax()));
  if (redraw) m_slider.Refresh();
}

void LarkWxTrackbar::SetTicFreq(PVInt32 frequency) {
  // The number is kept as given, so GetTicFreq returns it even when it is zero or negative; the
  // slider gets only positive ones.
  m_nTicFreq = frequency;
  if (frequency > 0) m_slider.SetTickFreq(frequency);
}
