#pragma once

#include "layout/display/pvtagtips.h"

#include <array>
#include <functional>

#include <wx/event.h>
#include <wx/timer.h>

class PVWxDisplayWindow;

// The tag tips of one display window: the tip timing over the toolkit's
// timers, what is under the mouse from the window's display, and the
// process's tip window shown and hidden for it.
class PVWxTagTipHost : public wxEvtHandler, public PVTagTipHost {
public:
  explicit PVWxTagTipHost(PVWxDisplayWindow& window);
  ~PVWxTagTipHost() override;

  PVTagTips& Tips() { return tips_; }
  // Where the mouse is on the screen (the pointer, unless a test says).
  void SetPointer(std::function<wxPoint()> pointer) { pointer_ = std::move(pointer); }

  bool ShowsTagTips() const override;
  PVHoverRecord HitTestForTip() override;
  void ShowTipFor(const PVHoverRecord& hover) override;
  void HideTip() override;
  void StartTimer(int timer, int milliseconds) override;
  void KillTimer(int timer) override;

private:
  wxTimer* TimerOf(int id);
  void OnTimer(wxTimerEvent& event);

  PVWxDisplayWindow& window_;
  std::array<wxTimer, 3> timers_;
  std::function<wxPoint()> pointer_;
  bool showing_ = false;  // the shown tip is this window's
  PVTagTips tips_{*this};
};
