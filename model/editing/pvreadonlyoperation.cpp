#include "model/editing/pvreadonlyoperation.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodekinds.h"
#include "model/document/pvspan.h"

PVReadOnlyOperation::PVReadOnlyOperation(PVInt32 commandId, PVCmdTarget* target, PVSpan* selection)
    : PVOperation(commandId, target), selection_(selection) {
  changesDocument = true;
  keptInHistory = true;
}

void PVReadOnlyOperation::ExecuteCommand(PVCommand&) {
  node_ = selection_ ? selection_->GetContainer() : nullptr;
  if (!node_) pvThrowFailure(&gDefaultFailure);
  wasReadOnly_ = node_->HasFlags(kNodeReadOnly);
  const bool wantReadOnly = GetCommandId() == kMakeReadOnly;
  if (wasReadOnly_ == wantReadOnly) pvThrowFailure(&gDefaultFailure);
}

void PVReadOnlyOperation::Apply(bool forward) {
  if (!node_) return;
  if (wasReadOnly_ == forward)
    node_->ClearReadOnly();
  else
    node_->SetReadOnly();
}

void PVReadOnlyOperation::Do() {
  Apply(true);
  PVOperation::Do();
}

void PVReadOnlyOperation::Redo() {
  Apply(true);
  PVOperation::Redo();
}

void PVReadOnlyOperation::Undo() {
  Apply(false);
  PVOperation::Undo();
}
