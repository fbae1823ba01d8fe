// The timer for background work: one tick, after the toolkit's own work
// that is due at the same time.
#include "platform/wx/pvwxbackgroundtimer.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/time.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <string>
#include <vector>

namespace {

// Serves the main loop until the ticks are in or a second has passed.
void serveUntil(const std::vector<std::string>& ticks, std::size_t count) {
  const wxLongLong until = wxGetLocalTimeMillis() + 1000;
  while (ticks.size() < count && wxGetLocalTimeMillis() < until) {
    wxTheApp->Yield(true);
    wxMilliSleep(1);
  }
}

TEST(WxBackgroundTimer, TicksOnceAfterTheToolkitsWorkDueWithIt) {
  std::vector<std::string> ticks;
  PVWxBackgroundTimer background([&] { ticks.push_back("background"); });
  wxTimer toolkit;
  toolkit.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { ticks.push_back("toolkit"); });
  background.StartOnce(0);
  toolkit.StartOnce(1);
  EXPECT_TRUE(background.IsRunning());
  // Both are due when the loop next looks.
  wxMilliSleep(5);
  serveUntil(ticks, 2);
  EXPECT_EQ(ticks, (std::vector<std::string>{"toolkit", "background"}));
  EXPECT_FALSE(background.IsRunning());
  serveUntil(ticks, 3);
  EXPECT_EQ(ticks.size(), 2u);
}

TEST(WxBackgroundTimer, StoppedOrGoneBeforeItsTimeItNeverTicks) {
  std::vector<std::string> ticks;
  PVWxBackgroundTimer stopped([&] { ticks.push_back("stopped"); });
  stopped.StartOnce(0);
  stopped.Stop();
  EXPECT_FALSE(stopped.IsRunning());
  {
    PVWxBackgroundTimer gone([&] { ticks.push_back("gone"); });
    gone.StartOnce(0);
  }
  // Started again, a timer ticks once for the last start.
  PVWxBackgroundTimer restarted([&] { ticks.push_back("restarted"); });
  restarted.StartOnce(500);
  restarted.StartOnce(0);
  serveUntil(ticks, 2);
  EXPECT_EQ(ticks, (std::vector<std::string>{"restarted"}));
}

}  // namespace
