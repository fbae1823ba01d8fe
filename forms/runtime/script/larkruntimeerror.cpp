/*
 * Puts a script's run-time error to the host's dialog and turns the answer into changes of the run
 * state, a stop of the run or a jump to the debugger. A host without a dialog counts as End. On
 * End the place to return to is stored before the host's stop callback runs, so the callback can
 * already rely on it.
 */
#include "forms/runtime/script/larkruntimeerror.h"

#include "forms/runtime/script/larkformscripts.h"
#include "script/engine/slengineerrordlg.h"

LarkRunTimeErrorButtons LarkRunTimeErrorButtonsFor(bool running) {
  if (!running) return {};
  return {true, LarkScriptDebugSession(nullptr)};
}

int LarkShowRunTimeError(const LarkRunTimeErrorReport& report, LarkScriptRunState& state, LarkScriptSite* site,
                         const LarkRunTimeErrorHost& host, LarkPendingFocus& pending) {
  state.endRunPosted = false;
  int answer = host.ask ? host.ask(report.text, LarkRunTimeErrorButtonsFor(state.running)) : CSLEngineErrorDlg::kEnd;
  // A view that is closing never ends the run a second time.
  if (state.stopState == 2 && answer == CSLEngineErrorDlg::kEnd) answer = CSLEngineErrorDlg::kContinue;
  switch (answer) {
    case CSLEngineErrorDlg::kEnd:
      if (!host.temporaryForm) pending = {true, report.lineInSection, report.objectName, report.eventId, report.text};
      if (host.onScriptStopped) host.onScriptStopped(state.running);
      break;
    case CSLEngineErrorDlg::kDebug:
      state.endRunPosted = true;
      if (site) site->ShowLineInDebugger(report.line);
      break;
    default:
      state.endRunPosted = true;
      break;
  }
  return answer;
}
