#pragma once

#include "model/pvcmdtarget.h"

#include <memory>

class PVOpHistory;

// The per-document command target: it keeps the document's operation
// history and counts the document's changes. The history's class belongs to
// the editing engine, which makes it and hands it over with the function
// that destroys it, so that the model does not depend on the engine.
class PVDocCmdTarget : public PVCmdTarget {
public:
  using HistoryPtr = std::unique_ptr<PVOpHistory, void (*)(PVOpHistory*)>;

  explicit PVDocCmdTarget(PVCmdTarget* parent = nullptr);
  ~PVDocCmdTarget() override;

  // Null until the engine attaches one.
  PVOpHistory* GetHistory() const { return history_.get(); }
  void SetHistory(HistoryPtr history);
  // Destroys the history with every operation it holds.
  void DropHistory() { history_.reset(); }

  // ---- Change count: changes since the document was last saved ----
  PVInt32 GetChangeCount() const { return changeCount_; }
  // Stores n, 0 when negative; gives the count stored.
  PVInt32 SetChangeCount(PVInt32 n);
  // Adds delta; the count never goes below 0.
  void AddChanges(PVInt32 delta);

  // The history's notices: an operation that changes the document was
  // added or redone (one change more), or undone (one less).
  virtual void OnOperationDone(PVOperation*) { AddChanges(1); }
  virtual void OnOperationUndone(PVOperation*) { AddChanges(-1); }

private:
  HistoryPtr history_;
  PVInt32 changeCount_ = 0;
};
