#pragma once

#include "forms/framework/objects/larkrangewindows.h"

#include <wx/slider.h>
#include <wx/control.h>
#include <wx/spinbutt.h>
#include <wx/timer.h>

#include <chrono>
#include <functional>

// The up-down and trackbar controls of windowed objects on the toolkit.

// The up-down's two arrow buttons, drawn in the toolkit's button look and
// stepped by the up-down's state: a held arrow repeats from the control's
// own timer by the acceleration table, and the arrow keys step it when the
// style asks. (The toolkit's own spin button needs room for an entry beside
// its arrows and repeats at its own rate.)
class LarkWxSpinButton : public wxControl {
public:
  // step(direction, seconds held): one step up (+1) or down (-1).
  using Stepper = std::function<void(int direction, double heldSeconds)>;
  LarkWxSpinButton(wxWindow* parent, const wxPoint& at, const wxSize& size, long style, Stepper step);
  ~LarkWxSpinButton() override;
  bool IsHorizontal() const { return m_bHorizontal; }
  // The arrow held down: +1, -1, 0 for none.
  int GetPressed() const { return m_nDirection; }

private:
  void OnPaint(wxPaintEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);
  void OnKeyDown(wxKeyEvent& event);
  void OnRepeat(wxTimerEvent& event);
  void Stop();
  double HeldSeconds() const;
  bool AcceptsFocus() const override { return true; }
  wxSize DoGetBestSize() const override { return m_bHorizontal ? wxSize(26, 13) : wxSize(13, 22); }

  Stepper m_step;
  wxTimer m_repeat;
  bool m_bHorizontal;
  bool m_bArrowKeys;
  int m_nDirection = 0;
  std::chrono::steady_clock::time_point m_pressed;
};

// The up-down's window interface over the spin button's state.
class LarkWxUpDown : public ILarkUpDownWindow {
public:
  explicit LarkWxUpDown(LarkUpDownState& state) : m_state(state) {}
  LarkUpDownState& State() override { return m_state; }

private:
  LarkUpDownState& m_state;
};

// The trackbar's window interface over the toolkit's slider.
class LarkWxTrackbar : public ILarkTrackbarWindow {
public:
  explicit LarkWxTrackbar(wxSlider& slider) : m_slider(slider) {}
  void SetRange(PVInt32 minimum, PVInt32 maximum, bool redraw) override;
  PVInt32 GetRangeMin() const override { return m_slider.GetMin(); }
  PVInt32 GetRangeMax() const override { return m_slider.GetMax(); }
  void SetPos(PVInt32 position, bool redraw) override;
  PVInt32 GetPos() const override { return m_slider.GetValue(); }
  void SetTicFreq(PVInt32 frequency) override;
  PVInt32 GetTicFreq() const override { return m_nTicFreq; }

private:
  wxSlider& m_slider;
  PVInt32 m_nTicFreq = 1;
};
