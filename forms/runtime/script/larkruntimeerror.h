#pragma once

#include "base/core/pvtypes.h"

#include <functional>
#include <string>

class LarkScriptSite;
struct LarkRunTimeErrorReport;
struct LarkScriptRunState;

// Which buttons of the "Run-Time Error" dialog (28248) can be pressed:
// while the form runs "&Continue", and "&Debug" only with a debug session;
// otherwise neither. "&End" always.
struct LarkRunTimeErrorButtons {
  bool continueEnabled = false;
  bool debugEnabled = false;
};
LarkRunTimeErrorButtons LarkRunTimeErrorButtonsFor(bool running);

// Where the designer opens the event editor once the run has ended: the
// line in the handler, the object's name, the event's id and the report.
struct LarkPendingFocus {
  bool set = false;
  int kind = 0;
  std::string name;
  PVUInt32 property = 0;
  std::string text;
};

// What the view that shows run-time errors lends to their dialog.
struct LarkRunTimeErrorHost {
  // Shows the dialog with the text; the button pressed (CSLEngineErrorDlg's kContinue, kEnd or kDebug).
  std::function<int(const std::string& text, const LarkRunTimeErrorButtons& buttons)> ask;
  // The run stops (the running flag as it was).
  std::function<void(bool running)> onScriptStopped;
  bool temporaryForm = false;  // a temporary form keeps no place to return to
};

// Shows a run-time error and acts on the answer: Continue lets the script
// go on and no end of the run follows; End (Continue while the view is
// terminating) notes where to open the editor and stops the run; Debug
// asks the site's debugger. The answer that was acted on.
int LarkShowRunTimeError(const LarkRunTimeErrorReport& report, LarkScriptRunState& state, LarkScriptSite* site,
                         const LarkRunTimeErrorHost& host, LarkPendingFocus& pending);
