#pragma once

#include <chrono>
#include <string>

// The time budget of one entry into script code, shared by the engines: the
// configuration variable script_time_limit (seconds, default 10, 0 for none).
// When it is spent the user is asked whether to stop the script; headless
// (or quiet) the script stops.
class PVScriptTimeBudget {
public:
  // A new entry: reads the limit and starts the clock.
  void Start();
  // True when the budget is spent and the script is to stop; a user who
  // lets it go on gives it a new budget.
  bool SpentAndStop();
  // The question is open: the engine stands inside its check, no script may run.
  bool Asking() const { return asking_; }
  // The description of the error a script stopped by the budget reports.
  std::u16string StoppedDescription() const;
  // The source of the engines' reports.
  static std::u16string ScriptCaption();

private:
  int seconds_ = 0;
  bool asking_ = false;
  std::chrono::steady_clock::time_point start_;
};
