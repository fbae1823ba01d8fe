/*
 * Makes a nested history behave as one operation. Undo and Redo run all its steps through
 * StepNested, which pauses recording and restores the owner's change count, and then call the base
 * method for the operation's own state.
 */
#include "engine/operations/pvgroupoperation.h"

#include "base/commands/pvmacrorecorder.h"
#include "engine/operations/pvophistory.h"
#include "model/document/pvdoccmdtarget.h"

namespace {

// Sets the owner's change count back to what it was, however the steps end.
class ChangeCountKeeper {
public:
  // A null owner is allowed: nothing is read and nothing is set back.
  explicit ChangeCountKeeper(PVDocCmdTarget* owner) : owner_(owner), count_(owner ? owner->GetChangeCount() : 0) {}
  ChangeCountKeeper(const ChangeCountKeeper&) = delete;
  ChangeCountKeeper& operator=(const ChangeCountKeeper&) = delete;
  ~ChangeCountKeeper() {
    if (owner_) owner_->SetChangeCount(count_);
  }

private:
  PVDocCmdTarget* owner_;
  PVInt32 count_;
};

}  // namespace

PVGroupOperation::PVGroupOperation(PVOpHistory* history) : PVGroupOperation(0, nullptr, history) {}

PVGroupOperation::PVGroupOperation(PVInt32 commandId, PVCmdTarget* target, PVOpHistory* history)
    : PVOperation(commandId, target) {
  SetHistory(history);
  keptInHistory = true;
  // The steps have already run when a closed group is wrapped, so the operation starts as done; a
  // derived class that has yet to run must set its own state.
  SetState(kDone);
}

PVGroupOperation::~PVGroupOperation() { delete history_; }

void PVGroupOperation::SetHistory(PVOpHistory* history) {
  // Without this test, setting the same history again would delete it and keep the dangling
  // pointer.
  if (history == history_) return;
  delete history_;
  history_ = history;
  if (history_) history_->parent_ = nullptr;
}

template <class Step>
void PVGroupOperation::StepNested(Step step) {
  if (!history_) return;
  const ChangeCountKeeper keeper(history_->GetOwner());
  // The group is replayed by its own statement, not by one per step.
  const PVRecordingPause pause;
  step(*history_);
}

void PVGroupOperation::Do() {
  if (history_) history_->DropNewest(PVOpHistory::kAllSteps);
  PVOperation::Do();
}

void PVGroupOperation::Undo() {
  StepNested([](PVOpHistory& history) { history.Undo(PVOpHistory::kAllSteps); });
  PVOperation::Undo();
}

void PVGroupOperation::Redo() {
  StepNested([](PVOpHistory& history) { history.Redo(PVOpHistory::kAllSteps); });
  PVOperation::Redo();
}
