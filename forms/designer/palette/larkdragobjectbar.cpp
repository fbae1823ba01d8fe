#include "forms/designer/palette/larkdragobjectbar.h"

void CDragObjectBar::OnLButtonDown(PVInt32 id, Clock::time_point now) {
  m_nPressedId = id;
  // A separator (0) is no kind to drag.
  if (id > 0) m_pressTime = now;
  else m_pressTime.reset();
}

std::optional<std::string> CDragObjectBar::OnMouseMove(Clock::time_point now) {
  if (m_nPressedId <= 0 || !m_pressTime) return std::nullopt;
  const auto held = now - *m_pressTime;
  if (held <= kMinHold || held >= kMaxHold) return std::nullopt;
  // No second drag before the button is pressed again.
  m_pressTime.reset();
  return "!" + std::to_string(m_nPressedId);
}

void CDragObjectBar::OnLButtonUp() {
  m_nPressedId = -1;
  m_pressTime.reset();
}
