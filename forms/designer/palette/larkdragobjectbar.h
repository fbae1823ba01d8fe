#pragma once

#include "forms/designer/palette/larkobjectbar.h"

#include <chrono>
#include <optional>
#include <string>

// The object palette whose buttons can be dragged onto a form: a press on
// a button held more than 200 and less than 10,000 milliseconds before the
// mouse moves starts a drag of the text "!<command id>", once per press.
// Times come from a monotonic clock, so a change of the system's clock
// neither starts nor stops a drag.
class CDragObjectBar : public CObjectBar {
public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kMinHold{200}, kMaxHold{10000};

  using CObjectBar::CObjectBar;

  // The left button went down over the button of the id (-1: none).
  void OnLButtonDown(PVInt32 id, Clock::time_point now);
  // The mouse moved: the text to drag when a drag starts now.
  std::optional<std::string> OnMouseMove(Clock::time_point now);
  void OnLButtonUp();

private:
  PVInt32 m_nPressedId = -1;
  std::optional<Clock::time_point> m_pressTime;
};
