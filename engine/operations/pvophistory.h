#pragma once

#include "base/core/pvobject.h"
#include "base/core/pvtypes.h"
#include "model/document/pvdochistory.h"

class PVDocCmdTarget;
class PVGroupOperation;
class PVOperation;

// The operation history of a document: the executed operations in a chain
// from oldest to newest, with `current` at the last one done. Those up to
// current can be undone, those after it redone; adding an operation first
// drops the redo entries, and a level keeps at most `limit` operations.
// While a group is open, new operations go into a nested history that
// becomes one group operation when the group ends. Dropping an operation
// unlinks it and calls its Release. Operations that change the document are
// reported to the owner as done (added, redone) or undone.
class PVOpHistory : public PVObject, public PVDocHistory {
public:
  static constexpr PVInt32 kUnlimited = -1;
  static constexpr PVInt32 kAllSteps = 2147483647;

  PVOpHistory(PVDocCmdTarget* owner, PVInt32 limit, PVOpHistory* parent = nullptr);
  PVOpHistory(const PVOpHistory&) = delete;
  PVOpHistory& operator=(const PVOpHistory&) = delete;
  // Destroys an open group, then drops every operation of this level; the
  // enclosing levels are left alone.
  ~PVOpHistory() override;

  // Makes the chain hold only the operation (its links cleared), or nothing.
  void Reset(PVOperation* operation);
  // Steps from a to b along the newer links, or from b to a when b lies
  // before a; 0 when either is null or they share no chain.
  static PVInt32 Distance(PVOperation* a, PVOperation* b);

  // At the innermost level: drops the redo entries, appends the operation as
  // current, tells the owner, then trims the level to its limit (a nested
  // level over its limit also drops every done operation of the enclosing
  // levels). Gives the number of operations dropped, the new one included
  // when the limit keeps none.
  PVInt32 Add(PVOperation* operation);
  // At the innermost level: undoes up to n done operations, newest first;
  // gives the number undone.
  PVInt32 Undo(PVInt32 n = 1) override;
  // At this level: redoes up to n undone operations, oldest first; gives
  // the number redone.
  PVInt32 Redo(PVInt32 n = 1) override;

  // Opens a nested group below the innermost level.
  PVOpHistory* BeginGroup(PVInt32 limit) override;
  // Closes the innermost group. When it holds a done operation its
  // operations become one group operation (the one given, or a new one)
  // added to the level above; otherwise the group is destroyed.
  void EndGroup(PVGroupOperation* operation = nullptr) override;

  // Drops up to n redo entries (n < 0: all) of this level, newest first.
  PVInt32 DropNewest(PVInt32 n);
  // Drops up to n done operations of the innermost level, oldest first.
  PVInt32 DropOldest(PVInt32 n) override;
  // Drops every done operation of this level and the levels above it.
  PVInt32 DropDone();
  // Drops every operation of this level and of its open group.
  PVInt32 DropAll() override;

  PVDocCmdTarget* GetOwner() const { return owner_; }
  PVOpHistory* GetParent() const { return parent_; }
  PVOpHistory* GetChild() const { return child_; }
  bool IsGrouping() const override { return child_ != nullptr; }
  PVInt32 GroupDepth() const override;
  PVOperation* GetNewest() const { return newest_; }
  PVOperation* GetOldest() const { return oldest_; }
  PVOperation* GetCurrent() const override { return current_; }
  PVInt32 GetCount() const { return count_; }
  PVInt32 GetLimit() const { return limit_; }
  // Operations from oldest to current.
  PVInt32 DoneCount() const { return DoneCountUpTo(count_); }
  // Operations after current.
  PVInt32 RedoCount() const override { return count_ - DoneCount(); }

private:
  friend class PVGroupOperation;

  PVOpHistory* Innermost();
  // The done count, counting no further than `most`.
  PVInt32 DoneCountUpTo(PVInt32 most) const;
  // Drops up to n done operations of this level.
  PVInt32 DropOldestHere(PVInt32 n);
  void Drop(PVOperation* operation);
  // Makes the group operation of a closed group and adds it here.
  void AddGroup(PVOpHistory* group, PVGroupOperation* operation);

  PVDocCmdTarget* owner_;         // not owned
  PVOpHistory* parent_;           // not owned; null at the top and inside a group operation
  PVOpHistory* child_ = nullptr;  // the open group, owned
  PVOperation* newest_ = nullptr;
  PVOperation* oldest_ = nullptr;
  PVOperation* current_ = nullptr;  // the last one done; null when none is
  PVInt32 count_ = 0;
  PVInt32 limit_;
};

// Makes a history for the target with the limit (default: the undo_limit
// setting, 30, 0 to 65535) and hands it over, replacing any earlier one;
// gives the history.
PVOpHistory& pvAttachHistory(PVDocCmdTarget& target, PVInt32 limit);
PVOpHistory& pvAttachHistory(PVDocCmdTarget& target);
// The target's history; a target that has none yet gets one with the
// undo_limit setting.
PVOpHistory& pvHistoryOf(PVDocCmdTarget& target);
