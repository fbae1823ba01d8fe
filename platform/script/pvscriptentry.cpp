/*
 * Brackets script runs by counting nested entries; only the outermost one resets the stop flags,
 * starts the budget and informs the site.
 */
#include "platform/script/pvscriptentry.h"

void PVScriptEntry::Enter(IActiveScriptSite* site) {
  if (depth_++ > 0) return;
  stopRequested_ = false;
  stoppedByTimeLimit_ = false;
  timeBudget_.Start();
  // The query in force before is kept, so that Leave can put it back.
  outerQuery_ = pvSetCallCancelQuery(this);
  if (site) site->OnEnterScript();
}

bool PVScriptEntry::Leave(IActiveScriptSite* site) {
  if (--depth_ > 0) return false;
  pvSetCallCancelQuery(outerQuery_);
  if (site) site->OnLeaveScript();
  return true;
}

bool PVScriptEntry::ShouldStop() {
  // A stop holds until the next outermost Enter, so repeated checks do not ask the user again.
  if (stopRequested_) return true;
  if (!timeBudget_.SpentAndStop()) return false;
  stopRequested_ = true;
  stoppedByTimeLimit_ = true;
  return true;
}

HRESULT PVScriptEntry::Interrupt(SCRIPTTHREADID thread, DWORD flags) {
  if (thread != SCRIPTTHREADID_BASE && thread != SCRIPTTHREADID_CURRENT && thread != SCRIPTTHREADID_ALL)
    return E_INVALIDARG;
  // Breaking into a debugger needs one.
  if (flags & SCRIPTINTERRUPT_DEBUG) return E_NOTIMPL;
  // Outside a script this changes nothing, yet still answers S_OK.
  RequestStop();
  return S_OK;
}

HRESULT PVScriptEntry::ThreadState(SCRIPTTHREADSTATE* state) const {
  if (!state) return E_POINTER;
  *state = depth_ > 0 ? SCRIPTTHREADSTATE_RUNNING : SCRIPTTHREADSTATE_NOTINSCRIPT;
  return S_OK;
}

HRESULT PVScriptEntry::CurrentThread(SCRIPTTHREADID* thread) {
  if (!thread) return E_POINTER;
  *thread = SCRIPTTHREADID_BASE;
  return S_OK;
}
