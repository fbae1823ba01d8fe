/*
 * Runs undo and redo by moving a cursor along a linked chain of operations. Entries leave the
 * chain only through Drop, which keeps both ends, the cursor and the count in step. The owner
 * hears of an operation only after the cursor has moved.
 */
#include "model/pvophistory.h"

#include "base/pvoperation.h"
#include "model/pvcmdtarget.h"

// A null cursor means that nothing is applied, so the oldest entry is next.
PVOperation* PVOpHistory::NextToRedo() const { return current_ ? current_->GetNewer() : oldest_; }

void PVOpHistory::Report(PVOperation* operation) {
  if (owner_ && operation->changesDocument) owner_->OperationApplied(operation);
}

void PVOpHistory::Drop(PVOperation* operation) {
  if (operation == oldest_) oldest_ = operation->GetNewer();
  if (operation == newest_) newest_ = operation->GetOlder();
  if (operation == current_) current_ = operation->GetOlder();
  operation->Unlink();
  --count_;
  operation->Release();
}

void PVOpHistory::DropRedoEntries() {
  while (PVOperation* next = NextToRedo()) Drop(next);
}

void PVOpHistory::Add(PVOperation* operation) {
  if (!operation) return;
  DropRedoEntries();
  if (newest_)
    operation->LinkAfter(newest_);
  else
    oldest_ = operation;
  newest_ = current_ = operation;
  // The new entry is never trimmed: with limit 0 it still stays as the only one.
  ++count_;
  while (count_ > limit_ && oldest_ != current_) Drop(oldest_);
  Report(operation);
}

bool PVOpHistory::Undo() {
  PVOperation* operation = current_;
  if (!operation) return false;
  {
    PVUpdateBracket bracket(owner_);
    operation->Undo();
  }
  current_ = operation->GetOlder();
  Report(operation);
  return true;
}

bool PVOpHistory::Redo() {
  PVOperation* operation = NextToRedo();
  if (!operation) return false;
  {
    PVUpdateBracket bracket(owner_);
    operation->Redo();
  }
  current_ = operation;
  Report(operation);
  return true;
}

void PVOpHistory::Reset() {
  while (newest_) Drop(newest_);
  current_ = oldest_ = nullptr;
}

void PVOpHistory::SetLimit(std::size_t limit) {
  // Trimming stops at the cursor, so the count can remain above the limit.
  limit_ = limit;
  while (count_ > limit_ && oldest_ && oldest_ != current_) Drop(oldest_);
}
