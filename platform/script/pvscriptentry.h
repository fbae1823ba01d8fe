#pragma once

#include "platform/com/pvcallcancel.h"
#include "platform/script/pvactivescript.h"
#include "platform/script/pvscripttimebudget.h"

#include <atomic>

// The script entry bracket an engine keeps around each entry into script
// code: the depth of nested entries, the site told of the outermost one,
// the time budget and the stop request that InterruptScriptThread makes
// from any thread. While a script runs, the entry answers its thread's
// cancel query, so a long call into a component ends when the script must.
class PVScriptEntry : public PVCallCancelQuery {
public:
  // The outermost entry clears the stop, starts the budget and tells the site.
  void Enter(IActiveScriptSite* site);
  // True when the outermost entry is left (the site has been told).
  bool Leave(IActiveScriptSite* site);
  bool Inside() const { return depth_ > 0; }

  // Asked by the running script: a stop was requested or the budget is
  // spent (and the user chose to stop).
  bool ShouldStop();
  bool CancelRequested() override { return ShouldStop(); }
  // A stop for the running script, if there is one (a reset or close).
  void RequestStop() {
    if (depth_ > 0) stopRequested_ = true;
  }
  bool StopRequested() const { return stopRequested_; }
  bool StoppedByTimeLimit() const { return stoppedByTimeLimit_; }
  const PVScriptTimeBudget& Budget() const { return timeBudget_; }

  // IActiveScript's thread members, the same for every engine of this program.
  HRESULT Interrupt(SCRIPTTHREADID thread, DWORD flags);
  HRESULT ThreadState(SCRIPTTHREADSTATE* state) const;
  static HRESULT CurrentThread(SCRIPTTHREADID* thread);

private:
  std::atomic<int> depth_{0};
  std::atomic<bool> stopRequested_{false};
  PVCallCancelQuery* outerQuery_ = nullptr;
  bool stoppedByTimeLimit_ = false;
  PVScriptTimeBudget timeBudget_;
};
