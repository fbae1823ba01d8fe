#include "base/commands/pvoperation.h"

#include "base/core/pvformat.h"
#include "base/commands/pvmacrorecorder.h"
#include "base/commands/pvscriptcall.h"

#include <new>

namespace {
// Descriptions of the refused steps, by step.
constexpr PVUInt16 kStepMessages[] = {4971, 4972, 4973, 4974};
}  // namespace

PVOperationStateFailure::PVOperationStateFailure(PVInt32 step, PVInt32 state)
    : Failure(kSpecific), step_(step), state_(state) {}

const PVWChar* PVOperationStateFailure::GetDescription() {
  const PVUInt16 message = kStepMessages[step_ >= 0 && step_ <= kLink ? step_ : kDo];
  pvFormatMessageString(description_, message, static_cast<int>(state_));
  return description_.c_str();
}

PVOperation::PVOperation(PVInt32 commandId, PVCmdTarget* target) : target_(target), commandId_(commandId) {}

PVOperation::~PVOperation() { Unlink(); }

void PVOperation::ExecuteCommand(PVCommand&) {}

PVWChar* PVOperation::GetScriptText() { return pvScriptCallWithString(GetCommandName(0), nullptr, false); }

void PVOperation::RequireState(PVInt32 step, bool allowed) const {
  if (allowed) return;
  pvThrowFailure(pvCheckAlloc(new (std::nothrow) PVOperationStateFailure(step, state_)));
}

void PVOperation::Do() {
  RequireState(PVOperationStateFailure::kDo, state_ == kNew);
  state_ = kDone;
  pvRecordOperation(*this);
}

void PVOperation::Undo() {
  RequireState(PVOperationStateFailure::kUndo, IsApplied());
  state_ = kUndone;
  pvRecordUndoRedo(kUndoCommand);
}

void PVOperation::Redo() {
  RequireState(PVOperationStateFailure::kRedo, state_ == kUndone);
  state_ = kRedone;
  pvRecordUndoRedo(kRedoCommand);
}

void PVOperation::Release() {
  if (!ownedByHistory) {
    state_ = kDetached;
    return;
  }
  if (IsApplied()) (void)content_.release();  // the document owns it now
  delete this;
}

const PVWChar* PVOperation::GetCommandName(PVInt32 commandId) {
  return pvCommandScriptName(commandId ? commandId : commandId_);
}

void PVOperation::LinkAfter(PVOperation* older) {
  RequireState(PVOperationStateFailure::kLink, older && older != this);
  Unlink();
  newer_ = older->newer_;
  older_ = older;
  if (newer_) newer_->older_ = this;
  older->newer_ = this;
}

void PVOperation::Unlink() {
  if (newer_) newer_->older_ = older_;
  if (older_) older_->newer_ = newer_;
  newer_ = nullptr;
  older_ = nullptr;
}
