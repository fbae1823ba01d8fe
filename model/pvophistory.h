#pragma once

#include <cstddef>

class PVCmdTarget;
class PVOperation;

// The operation history of a document: a chain of done operations, newest
// last, with a cursor at the newest applied one. Undo steps the cursor back,
// redo forward; adding an operation cuts off the redo entries. Dropped
// operations are unlinked and released (the history owns them). Operations
// that change the document are reported to the owner target.
class PVOpHistory {
public:
  static constexpr std::size_t kDefaultLimit = 100;

  explicit PVOpHistory(PVCmdTarget* owner, std::size_t limit = kDefaultLimit) : owner_(owner), limit_(limit) {}
  PVOpHistory(const PVOpHistory&) = delete;
  PVOpHistory& operator=(const PVOpHistory&) = delete;
  ~PVOpHistory() { Reset(); }

  // Takes an operation that has been done as the newest entry.
  void Add(PVOperation* operation);
  bool CanUndo() const { return current_ != nullptr; }
  bool CanRedo() const { return NextToRedo() != nullptr; }
  // Undoes the newest applied operation inside the owner's update bracket;
  // false when there is none.
  bool Undo();
  bool Redo();
  // Drops every operation.
  void Reset();

  PVOperation* GetCurrent() const { return current_; }
  std::size_t Count() const { return count_; }
  void SetLimit(std::size_t limit);

private:
  PVOperation* NextToRedo() const;
  void Drop(PVOperation* operation);
  void DropRedoEntries();
  void Report(PVOperation* operation);

  PVCmdTarget* owner_;  // not owned
  std::size_t limit_;
  PVOperation* oldest_ = nullptr;
  PVOperation* newest_ = nullptr;
  PVOperation* current_ = nullptr;  // the newest applied entry, null when all are undone
  std::size_t count_ = 0;
};
