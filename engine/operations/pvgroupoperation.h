#pragma once

#include "base/commands/pvoperation.h"

class PVOpHistory;

// The operations of a closed group as one operation: undone and redone as a
// unit through its nested history, recorded as one statement. Composite
// operations of the edit commands derive from it.
class PVGroupOperation : public PVOperation {
public:
  // Command 0 and no target; kept in history and done from the start.
  explicit PVGroupOperation(PVOpHistory* history);
  PVGroupOperation(PVInt32 commandId, PVCmdTarget* target, PVOpHistory* history);
  // Destroys the nested history with its operations.
  ~PVGroupOperation() override;

  // Drops the redo entries of the nested history, then the base Do.
  void Do() override;
  // Undo or redo every step of the nested history; the owner's change count
  // is left as it was, so that the group counts once, through its own flag.
  void Undo() override;
  void Redo() override;

  PVOpHistory* GetHistory() const { return history_; }
  // Takes the history over (any earlier one is destroyed) and cuts its link
  // to the enclosing history.
  void SetHistory(PVOpHistory* history);

private:
  // Runs a step over the nested history with recording paused and the
  // owner's change count kept.
  template <class Step>
  void StepNested(Step step);

  PVOpHistory* history_ = nullptr;  // owned
};
