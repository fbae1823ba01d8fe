#include "forms/framework/wx/larkwxrangecontrols.h"

#include "forms/framework/larktext.h"
#include "platform/wx/pvwxtext.h"

#include <algorithm>
#include <climits>

namespace {

constexpr int kFirstRepeatMs = 400;
constexpr int kRepeatMs = 100;

}  // namespace

LarkWxSpinButton::LarkWxSpinButton(wxWindow* parent, const wxPoint& at, const wxSize& size, long style, Stepper step)
    : wxSpinButton(parent, wxID_ANY, at, size, style), m_step(std::move(step)), m_repeat(this) {
  // The state decides where the position goes; the toolkit's own never stops an arrow.
  SetRange(INT_MIN, INT_MAX);
  SetValue(0);
  Bind(wxEVT_LEFT_DOWN, &LarkWxSpinButton::OnLeftDown, this);
  Bind(wxEVT_LEFT_DCLICK, &LarkWxSpinButton::OnLeftDown, this);
  Bind(wxEVT_LEFT_UP, &LarkWxSpinButton::OnLeftUp, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, &LarkWxSpinButton::OnCaptureLost, this);
  Bind(wxEVT_KEY_DOWN, &LarkWxSpinButton::OnKeyDown, this);
  Bind(wxEVT_TIMER, &LarkWxSpinButton::OnRepeat, this);
}

LarkWxSpinButton::~LarkWxSpinButton() { m_repeat.Stop(); }

double LarkWxSpinButton::HeldSeconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_pressed).count();
}

void LarkWxSpinButton::OnLeftDown(wxMouseEvent& event) {
  const wxSize size = GetClientSize();
  const bool horizontal = HasFlag(wxSP_HORIZONTAL);
  // Up is the upper half, or the right half of a horizontal button.
  m_nDirection = horizontal ? (event.GetX() >= size.x / 2 ? 1 : -1) : (event.GetY() < size.y / 2 ? 1 : -1);
  m_pressed = std::chrono::steady_clock::now();
  if (AcceptsFocus()) SetFocus();
  if (!HasCapture()) CaptureMouse();
  m_step(m_nDirection, 0);
  m_repeat.StartOnce(kFirstRepeatMs);
}

void LarkWxSpinButton::Stop() {
  m_repeat.Stop();
  m_nDirection = 0;
}

void LarkWxSpinButton::OnLeftUp(wxMouseEvent&) {
  if (HasCapture()) ReleaseMouse();
  Stop();
}

void LarkWxSpinButton::OnCaptureLost(wxMouseCaptureLostEvent&) { Stop(); }

void LarkWxSpinButton::OnRepeat(wxTimerEvent&) {
  if (m_nDirection == 0) return;
  m_step(m_nDirection, HeldSeconds());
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
  if (!HasFlag(wxSP_ARROW_KEYS)) return event.Skip();
  m_step(direction, 0);
}

void LarkWxUpDown::ShowPos() {
  if (m_buddy && m_bSetsBuddy) m_buddy->SetValue(pvToWx(LarkToUtf16(m_state.BuddyText())));
}

bool LarkWxUpDown::GetBuddyText(std::string& out) const {
  if (!m_buddy || !m_bSetsBuddy) return false;
  out = LarkFromUtf16(pvFromWx(m_buddy->GetValue()));
  return true;
}

void LarkWxTrackbar::SetRange(PVInt32 minimum, PVInt32 maximum, bool redraw) {
  m_slider.SetRange(std::min(minimum, maximum), std::max(minimum, maximum));
  if (redraw) m_slider.Refresh();
}

void LarkWxTrackbar::SetPos(PVInt32 position, bool redraw) {
  m_slider.SetValue(std::clamp(position, m_slider.GetMin(), m_slider.GetMax()));
  if (redraw) m_slider.Refresh();
}

void LarkWxTrackbar::SetTicFreq(PVInt32 frequency) {
  m_nTicFreq = frequency;
  if (frequency > 0) m_slider.SetTickFreq(frequency);
}
