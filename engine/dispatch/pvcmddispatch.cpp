#include "engine/dispatch/pvcmddispatch.h"

#include "base/commands/pvcommand.h"
#include "base/commands/pvcommandargs.h"
#include "base/core/pvfailure.h"
#include "base/commands/pvoperation.h"
#include "engine/operations/pvophistory.h"
#include "engine/dispatch/pvunknowncommandfailure.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginebase.h"
#include "model/document/pvcmdtarget.h"
#include "model/document/pvdoccmdtarget.h"

#include <new>

namespace {

// Runs a step at a target; a failure it raises is reported there and
// cleared. False when the step failed.
template <class Step>
bool guarded(PVCmdTarget& target, PVCommand& command, Step step) {
  try {
    step();
    return true;
  } catch (Failure* failure) {
    target.ReportFailure(command, failure);
    pvDiscardFailure(failure);
  } catch (const std::bad_alloc&) {
    target.ReportFailure(command, &gOutOfMemoryFailure);
    pvDiscardFailure(&gOutOfMemoryFailure);
  }
  return false;
}

class WaitCursor {
public:
  WaitCursor(PVCmdTarget& target, bool wanted) : target_(wanted ? &target : nullptr) {
    if (target_) target_->ShowWaitCursor(true);
  }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
  ~WaitCursor() {
    if (target_) target_->ShowWaitCursor(false);
  }

private:
  PVCmdTarget* target_;
};

PVOpHistory* historyOf(PVCmdTarget& target) {
  PVDocCmdTarget* holder = target.GetHistoryHolder();
  return holder ? &pvHistoryOf(*holder) : nullptr;
}

// A done operation joins the history or is released.
void settle(PVCmdTarget& target, PVOperation& operation, PVCommand& command) {
  PVOpHistory* history = operation.keptInHistory ? historyOf(target) : nullptr;
  if (!history) {
    operation.Release();
    return;
  }
  guarded(target, command, [&] { history->Add(&operation); });
}

bool runOperation(PVCmdTarget& target, PVOperation& operation, PVCommand& command) {
  const WaitCursor cursor(target, operation.WantsWaitCursor());
  const PVUpdateBracket bracket(&target);
  const bool done = guarded(target, command, [&] {
    operation.ExecuteCommand(command);
    if (!target.MayRun(&operation, command)) pvThrowFailure(&gDefaultFailure);
    operation.Do();
  });
  if (!done) {
    operation.Release();
    return false;
  }
  // The after hook runs while the operation surely exists: the history may
  // release it as soon as it joins (a limit of 0 keeps nothing).
  const bool after = guarded(target, command, [&] { target.AfterRun(&operation, command); });
  settle(target, operation, command);
  return after;
}

// A failure in a factory ends the dispatch at that target: it is not passed
// on, and the command counts as taken.
bool dispatchAlong(PVCmdTarget& target, PVCommand& command, bool& taken) {
  taken = true;
  PVOperation* operation = nullptr;
  PVCmdTarget* answering = &target;
  for (; answering; answering = answering->GetParent()) {
    if (PVCommandArgs* args = command.GetArgs()) args->Rewind();
    if (!guarded(*answering, command, [&] { operation = answering->CreateOperation(command); })) return false;
    if (operation) break;
  }
  if (!operation) {
    taken = false;
    return false;
  }
  if (operation == pvHandledOperation()) return true;
  answering->SetProducedOperation();
  return runOperation(*answering, *operation, command);
}

}  // namespace

bool pvDispatchCommand(PVCmdTarget& target, PVCommand& command) {
  bool taken = false;
  const bool done = dispatchAlong(target, command, taken);
  if (!taken) {
    PVUnknownCommandFailure failure(command.GetCommandId());
    target.ReportFailure(command, &failure);
  }
  return done;
}

bool pvDispatchToChain(PVCommand& command, bool* taken) {
  PVCmdTarget* first = gActiveEditor ? static_cast<PVCmdTarget*>(gActiveEditor) : gEngine;
  bool tookIt = false;
  const bool done = first && dispatchAlong(*first, command, tookIt);
  if (taken) *taken = tookIt;
  return done;
}
