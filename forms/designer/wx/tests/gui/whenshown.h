#pragma once

#include "platform/guitest/pvguitest.h"

#include <gtest/gtest.h>

#include <functional>

#include <wx/timer.h>
#include <wx/toplevel.h>

// Runs the step from the modal loop once a modal dialog of type T is shown and painted.
template <class T>
class WhenShown {
public:
  explicit WhenShown(std::function<void(T&)> step) : m_step(std::move(step)) {
    m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
      for (wxWindow* window : wxTopLevelWindows) {
        auto* dialog = dynamic_cast<T*>(window);
        if (!dialog || !dialog->IsModal() || !dialog->IsShownOnScreen()) continue;
        m_timer.Stop();
        EXPECT_TRUE(pvguitest::WaitUntilPainted(*dialog));
        m_bRan = true;
        m_step(*dialog);
        return;
      }
    });
    m_timer.Start(50);
  }
  bool Ran() const { return m_bRan; }

private:
  std::function<void(T&)> m_step;
  wxTimer m_timer;
  bool m_bRan = false;
};
