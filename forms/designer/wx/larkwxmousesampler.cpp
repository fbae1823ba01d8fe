/*
 * Each timer tick reads the mouse state afresh and passes it to the current sampler, so sampling
 * needs no mouse events.
 */
#include "forms/designer/wx/larkwxmousesampler.h"

#include <wx/utils.h>
#include <wx/window.h>

namespace {

constexpr int kSamplePeriodMs = 10;

}  // namespace

void LarkWxMouseSampler::Start(ILarkDesignWindow::MouseSampler sampler) {
  ++m_nStarts;
  m_sampler = std::move(sampler);
  if (!m_sampler) {
    Stop();
    return;
  }
  m_watch.Start();
  wxTimer::Start(kSamplePeriodMs);
}

void LarkWxMouseSampler::Notify() {
  if (!m_sampler) return Stop();
  const wxMouseState state = wxGetMouseState();
  const wxPoint at = m_window.ScreenToClient(state.GetPosition());
  const unsigned start = m_nStarts;
  const ILarkDesignWindow::MouseSampler sampler = m_sampler;  // the call may replace it
  const bool more = sampler({at.x + m_scroll.x, at.y + m_scroll.y}, state.LeftIsDown(), PVInt32(m_watch.Time()));
  // If the sampler itself called Start, the count went from, say, 3 to 4, and its false answer
  // must not stop the successor.
  if (!more && start == m_nStarts) Start({});
}
