/*
 * Checks what follows from the button pressed in the run-time error dialog, without showing one.
 * The host's callbacks stand in for the dialog and for the form: ask returns the case's answer,
 * and onScriptStopped counts the stops. Each case then compares the action taken, the run state
 * and the pending focus with its row.
 */
#include "forms/runtime/script/larkformscripts.h"
#include "forms/runtime/script/larkruntimeerror.h"
#include "script/engine/slengineerrordlg.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kContinue = CSLEngineErrorDlg::kContinue;
constexpr int kEnd = CSLEngineErrorDlg::kEnd;

LarkRunTimeErrorReport Report() {
  LarkRunTimeErrorReport report;
  report.line = 6;
  report.lineInSection = 2;
  report.objectName = "Button1";
  report.eventId = 27257;
  report.text = "< Object: \"Button1\", Event: \"OnClick\", Line: 2 >\n\nDivision by zero";
  return report;
}

TEST(LarkRunTimeErrors, TheAnswersOfTheDialog) {
  struct Case {
    const char* what;
    int answer;
    int stopState;
    bool temporary;
    int acted;
    bool endRunPosted;
    bool focusSet;
    int stopped;
  };
  // With stopState 2 an End is acted on as Continue: the end of the run is posted, and neither a
  // stop nor a focus follows. With 1 it acts as with 0. A temporary form is stopped too but leaves
  // no pending focus.
  const Case cases[] = {
      {"continue", kContinue, 0, false, kContinue, true, false, 0},
      {"end", kEnd, 0, false, kEnd, false, true, 1},
      {"end of a temporary form", kEnd, 0, true, kEnd, false, false, 1},
      {"end while terminating", kEnd, 2, false, kContinue, true, false, 0},
      {"end while a stop is asked", kEnd, 1, false, kEnd, false, true, 1},
  };
  for (const Case& c : cases) {
    // State, counters and pending focus are new for each case, so one answer cannot influence the
    // next.
    LarkScriptRunState state;
    state.running = true;
    state.stopState = c.stopState;
    int stopped = 0;
    bool stoppedRunning = false;
    LarkRunTimeErrorButtons shown;
    LarkRunTimeErrorHost host;
    host.ask = [&](const std::string& text, const LarkRunTimeErrorButtons& buttons) {
      EXPECT_EQ(text, Report().text);
      shown = buttons;
      return c.answer;
    };
    host.onScriptStopped = [&](bool running) {
      ++stopped;
      stoppedRunning = running;
    };
    host.temporaryForm = c.temporary;
    LarkPendingFocus pending;
    EXPECT_EQ(LarkShowRunTimeError(Report(), state, nullptr, host, pending), c.acted) << c.what;
    EXPECT_EQ(state.endRunPosted, c.endRunPosted) << c.what;
    EXPECT_EQ(pending.set, c.focusSet) << c.what;
    EXPECT_EQ(stopped, c.stopped) << c.what;
    EXPECT_TRUE(shown.continueEnabled) << c.what;
    EXPECT_FALSE(shown.debugEnabled) << "no debugger on this platform";
    // The focus carries the object name and event id of the report, which is enough to find the
    // failing handler again; the stop callback is told that a run was going on.
    if (c.focusSet) {
      EXPECT_EQ(pending.kind, 2);
      EXPECT_EQ(pending.name, "Button1");
      EXPECT_EQ(pending.property, 27257u);
      EXPECT_EQ(pending.text, Report().text);
      EXPECT_TRUE(stoppedRunning);
    }
  }
}

TEST(LarkRunTimeErrors, OutsideARunOnlyEndCanBePressed) {
  // The argument says whether a run is going on; without one there is nothing to continue.
  const LarkRunTimeErrorButtons buttons = LarkRunTimeErrorButtonsFor(false);
  EXPECT_FALSE(buttons.continueEnabled);
  EXPECT_FALSE(buttons.debugEnabled);
  EXPECT_FALSE(LarkScriptDebugSession(nullptr));
}

}  // namespace
