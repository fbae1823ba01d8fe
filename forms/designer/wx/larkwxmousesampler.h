#pragma once

#include "forms/designer/view/larkdesignwindow.h"

#include <wx/stopwatch.h>
#include <wx/timer.h>

class wxWindow;

// Samples the mouse for a design view every few milliseconds on the
// toolkit's timer: the cursor in the view's device units (the window's
// client coordinates plus its scroll position), the left button and the
// time since the start, until the sampler answers false.
class LarkWxMouseSampler final : private wxTimer {
public:
  LarkWxMouseSampler(wxWindow& window, const LarkPoint& scroll) : m_window(window), m_scroll(scroll) {}
  // A new sampler replaces the running one; an empty one stops sampling.
  void Start(ILarkDesignWindow::MouseSampler sampler);

private:
  void Notify() override;

  wxWindow& m_window;
  const LarkPoint& m_scroll;
  ILarkDesignWindow::MouseSampler m_sampler;
  wxStopWatch m_watch;
  unsigned m_nStarts = 0;  // tells a sampler replaced while it ran
};
