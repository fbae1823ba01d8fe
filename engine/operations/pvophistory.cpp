/*
 * Keeps executed operations in a linked chain and walks it for undo and redo. Add and Undo work at
 * the innermost open group, while Redo works at the level it is called on. Closing a group wraps
 * its nested history in one operation, which is then added to the level above. The chain's ends,
 * current_ and count_ must change together, because the number of redo entries is count_ less the
 * done ones.
 */
#include "engine/operations/pvophistory.h"

#include "base/core/pvfailure.h"
#include "base/commands/pvoperation.h"
#include "base/pvrc/pvinigetters.h"
#include "engine/operations/pvgroupoperation.h"
#include "model/document/pvdoccmdtarget.h"

#include <memory>
#include <new>

namespace {

constexpr PVInt32 kDefaultUndoLimit = 30;
constexpr PVInt32 kMaxUndoLimit = 65535;

// The wait cursor and the update bracket of the target around one undo or
// redo step, closed however the step ends.
class StepBracket {
public:
  explicit StepBracket(PVCmdTarget* target) : target_(target) {
    if (!target_) return;
    target_->ShowWaitCursor(true);
    target_->BeginUpdate();
  }
  StepBracket(const StepBracket&) = delete;
  StepBracket& operator=(const StepBracket&) = delete;
  ~StepBracket() {
    // Closes in the reverse order of opening, also when the step throws.
    if (!target_) return;
    target_->EndUpdate();
    target_->ShowWaitCursor(false);
  }

private:
  PVCmdTarget* target_;
};

bool anyChangesDocument(PVOperation* newest) {
  for (PVOperation* op = newest; op; op = op->GetOlder())
    if (op->changesDocument) return true;
  return false;
}

}  // namespace

PVOpHistory::PVOpHistory(PVDocCmdTarget* owner, PVInt32 limit, PVOpHistory* parent)
    : owner_(owner), parent_(parent), limit_(limit) {}

PVOpHistory::~PVOpHistory() {
  if (child_) {
    child_->parent_ = nullptr;
    delete child_;
  }
  // With the redo entries gone, every operation left is a done one, so the next call with count_
  // empties the level.
  DropNewest(kUnlimited);
  DropOldestHere(count_);
}

PVInt32 PVOpHistory::GroupDepth() const {
  PVInt32 depth = 0;
  for (const PVOpHistory* level = child_; level; level = level->child_) ++depth;
  return depth;
}

// Neither unlinks nor releases the operations that were in the chain, so the members here call it
// only when the level is already empty.
void PVOpHistory::Reset(PVOperation* operation) {
  if (operation) operation->Unlink();
  newest_ = oldest_ = current_ = operation;
  count_ = operation ? 1 : 0;
}

// The result has no sign: in a chain A, B, C both Distance(A, C) and Distance(C, A) give 2. A 0
// can also mean that both are the same operation.
PVInt32 PVOpHistory::Distance(PVOperation* a, PVOperation* b) {
  if (!a || !b) return 0;
  PVInt32 steps = 0;
  for (PVOperation* op = a; op; op = op->GetNewer(), ++steps)
    if (op == b) return steps;
  steps = 0;
  for (PVOperation* op = b; op; op = op->GetNewer(), ++steps)
    if (op == a) return steps;
  return 0;
}

PVOpHistory* PVOpHistory::Innermost() {
  PVOpHistory* level = this;
  while (level->child_) level = level->child_;
  return level;
}

// Walks from the oldest to current_ and stops early at the cap. With five operations and the third
// current, a cap of 10 gives 3 and a cap of 2 gives 2.
PVInt32 PVOpHistory::DoneCountUpTo(PVInt32 most) const {
  if (!current_ || most <= 0) return 0;
  PVInt32 done = 0;
  for (PVOperation* op = oldest_; op && done < most; op = op->GetNewer()) {
    ++done;
    if (op == current_) break;
  }
  return done;
}

void PVOpHistory::Drop(PVOperation* operation) {
  operation->Unlink();
  operation->Release();
}

PVInt32 PVOpHistory::Add(PVOperation* operation) {
  if (!operation) return 0;
  PVOpHistory* level = Innermost();
  // Must come before the append: it makes newest_ equal current_, so the new operation follows the
  // last one done.
  PVInt32 dropped = level->DropNewest(kUnlimited);
  if (!level->oldest_) {
    level->Reset(operation);
  } else {
    operation->LinkAfter(level->newest_);
    ++level->count_;
    level->newest_ = level->current_ = operation;
  }
  // The owner hears of the operation while it still exists: trimming the
  // level may release it at once (a limit of 0 keeps nothing).
  if (operation->changesDocument && level->owner_) level->owner_->OnOperationDone(operation);
  // Each call adds one operation, so dropping one is enough: with a limit of 30, the 31st pushes
  // out the oldest. A group that loses its first step can no longer be undone completely, so the
  // done operations before it go too.
  if (level->count_ > level->limit_) {
    if (level->parent_) dropped += level->parent_->DropDone();
    dropped += level->DropOldestHere(1);
  }
  return dropped;
}

PVInt32 PVOpHistory::Undo(PVInt32 n) {
  PVOpHistory* level = Innermost();
  n = level->DoneCountUpTo(n);
  for (PVInt32 step = 0; step < n; ++step) {
    PVOperation* op = level->current_;
    // Moves back before the operation runs; the handler below restores it only if the operation is
    // still applied.
    level->current_ = op->GetOlder();
    StepBracket bracket(op->GetTarget());
    try {
      op->Undo();
    } catch (...) {
      // An operation that failed before it was undone stays on the done side.
      if (op->IsApplied()) level->current_ = op;
      throw;
    }
    if (op->changesDocument && level->owner_) level->owner_->OnOperationUndone(op);
  }
  return n;
}

PVInt32 PVOpHistory::Redo(PVInt32 n) {
  const PVInt32 redoable = RedoCount();
  if (n > redoable) n = redoable;
  if (n <= 0) return 0;
  // A null current_ means that nothing is done, so redo begins at the oldest. With five operations
  // and the third current, a request for 9 is cut to 2 and runs the fourth and fifth.
  PVOperation* op = current_ ? current_->GetNewer() : oldest_;
  for (PVInt32 step = 0; step < n; ++step) {
    PVOperation* next = op->GetNewer();
    StepBracket bracket(op->GetTarget());
    try {
      op->Redo();
    } catch (...) {
      // An operation that failed after it was redone moves to the done side.
      if (op->IsApplied()) current_ = op;
      throw;
    }
    // The owner is told while current_ is still at the operation before this one; in Undo it has
    // already moved when the owner is told.
    if (op->changesDocument && owner_) owner_->OnOperationDone(op);
    current_ = op;
    op = next;
  }
  return n;
}

PVOpHistory* PVOpHistory::BeginGroup(PVInt32 limit) {
  PVOpHistory* level = Innermost();
  level->child_ = pvCheckAlloc(new (std::nothrow) PVOpHistory(owner_, limit, level));
  return level->child_;
}

void PVOpHistory::EndGroup(PVGroupOperation* operation) {
  if (!child_) return;
  // Stops at the level just above the innermost group, which is the one that receives the result.
  PVOpHistory* level = this;
  while (level->child_->child_) level = level->child_;
  PVOpHistory* group = level->child_;
  const bool keptByOperation = operation && operation->GetHistory();
  // A group whose operations were all undone has no current_ and is destroyed like an empty one.
  if (!keptByOperation && group->current_) {
    level->AddGroup(group, operation);
    return;
  }
  // Unlinked first, so that destroying the group never reaches the
  // operations of the levels above it.
  level->child_ = nullptr;
  group->parent_ = nullptr;
  // An operation that already holds this very group keeps it alive; in the other cases it is
  // destroyed here.
  if (!keptByOperation || operation->GetHistory() != group) delete group;
}

void PVOpHistory::AddGroup(PVOpHistory* group, PVGroupOperation* operation) {
  // Made before anything changes: when memory runs out the group stays open
  // as it was.
  PVGroupOperation* made = operation ? operation : pvCheckAlloc(new (std::nothrow) PVGroupOperation(nullptr));
  // Cleared before Add below, which goes to the innermost level and would otherwise put the group
  // operation into its own group.
  child_ = nullptr;
  group->DropNewest(kUnlimited);
  // Asked after the redo entries are dropped, so an undone change does not mark the group as
  // changing the document.
  const bool changed = anyChangesDocument(group->newest_);
  made->SetHistory(group);
  made->SetTarget(owner_);
  made->changesDocument = changed;
  Add(made);
}

PVInt32 PVOpHistory::DropNewest(PVInt32 n) {
  PVInt32 dropped = 0;
  // Stops at current_, so done operations are never touched; with a null current_ the whole chain
  // can go. With five operations and the third current, an unlimited call drops two and leaves
  // count_ at 3.
  while ((n < 0 || dropped < n) && newest_ && newest_ != current_) {
    PVOperation* op = newest_;
    newest_ = op->GetOlder();
    Drop(op);
    ++dropped;
  }
  if (!newest_)
    Reset(nullptr);
  else
    count_ -= dropped;
  return dropped;
}

PVInt32 PVOpHistory::DropOldestHere(PVInt32 n) {
  // The cap keeps the loop from passing current_ into the redo entries. Dropping current_ itself
  // sets it to null, and the redo entries stay redoable from the oldest.
  n = DoneCountUpTo(n);
  for (PVInt32 step = 0; step < n; ++step) {
    PVOperation* op = oldest_;
    if (op == current_) current_ = nullptr;
    oldest_ = op->GetNewer();
    Drop(op);
    --count_;
  }
  // Also clears newest_, which would otherwise still point to the last operation released.
  if (count_ == 0) Reset(nullptr);
  return n;
}

PVInt32 PVOpHistory::DropOldest(PVInt32 n) { return Innermost()->DropOldestHere(n); }

PVInt32 PVOpHistory::DropDone() {
  // Recurses first, so the outermost level is emptied before the inner ones.
  const PVInt32 above = parent_ ? parent_->DropDone() : 0;
  return above + DropOldestHere(count_);
}

PVInt32 PVOpHistory::DropAll() {
  // Either order of the two calls gives the same total: with three done and two undone it is 3 +
  // 2. The open group's own call reaches up to this level again, finds nothing done and adds 0 for
  // it.
  PVInt32 dropped = DropDone() + DropNewest(kUnlimited);
  if (child_) dropped += child_->DropAll() + child_->DropNewest(kUnlimited);
  return dropped;
}

PVOpHistory& pvAttachHistory(PVDocCmdTarget& target, PVInt32 limit) {
  auto history = std::unique_ptr<PVOpHistory>(pvCheckAlloc(new (std::nothrow) PVOpHistory(&target, limit)));
  // Taken before the move, after which the local pointer is null.
  PVOpHistory& made = *history;
  target.SetHistory(std::move(history));
  return made;
}

PVOpHistory& pvAttachHistory(PVDocCmdTarget& target) {
  return pvAttachHistory(target, pvGetIniInt(u"undo_limit", kDefaultUndoLimit, 0, kMaxUndoLimit));
}

PVOpHistory& pvHistoryOf(PVDocCmdTarget& target) {
  // Every history a target holds was attached here.
  auto* history = static_cast<PVOpHistory*>(target.GetHistory());
  return history ? *history : pvAttachHistory(target);
}
