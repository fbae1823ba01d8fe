/*
 * Runs a document command and turns its three-way answer into either a raised failure or a changed
 * flag. The refresh step later reads that flag with the operation's state.
 */
#include "model/editing/pvdocoperation.h"

#include "base/core/pvfailure.h"
#include "model/document/pvdoctarget.h"

PVDocOperation::PVDocOperation(PVInt32 commandId, PVDocTarget* target)
    : PVOperation(commandId, target), docTarget_(target), document_(target ? target->GetDocument() : nullptr) {
  changesDocument = true;
  keptInHistory = true;
}

void PVDocOperation::Execute() {
  const PVInt32 answer = Perform();
  // Throwing here leaves changed_ at its earlier value.
  if (answer == kFailed) pvThrowFailure(&gDefaultFailure);
  changed_ = answer == kChanged;
}

void pvRefreshAfterOperation(PVDocOperation& operation) {
  const PVOperation::State state = operation.GetState();
  // The range test relies on the state enumerators being ordered from kDone to kRedone.
  if (!operation.HasChanged() || state < PVOperation::kDone || state > PVOperation::kRedone) return;
  if (PVDocTarget* target = operation.GetDocTarget()) target->RefreshViews();
}
