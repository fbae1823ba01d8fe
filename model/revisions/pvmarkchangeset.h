#pragma once

#include "base/core/pvtypes.h"

#include <memory>
#include <vector>

class PVDocument;
class PVRevisionMark;

// What one edit did to revision marks, for its undo and redo: the marks it
// added or removed (each held by one reference until the set goes), the
// touched and next marks as they stood after the edit, and, for a typing
// run, the marks added and removed since the last typed character.
class PVMarkChangeSet {
public:
  // 0 first carried out, 1 after undo, 2 after redo, 3 after a second undo.
  enum Phase : PVInt32 { kDone = 0, kUndone = 1, kRedone = 2, kUndoneAgain = 3 };

  PVMarkChangeSet();
  PVMarkChangeSet(const PVMarkChangeSet&) = delete;
  PVMarkChangeSet& operator=(const PVMarkChangeSet&) = delete;
  ~PVMarkChangeSet();

  // The mark becomes active and is recorded.
  void RecordAdded(PVRevisionMark* mark);
  // A mark recorded here becomes state 3 (added and removed within the edit),
  // any other inactive; either way it is recorded.
  void RecordRemoved(PVRevisionMark* mark);
  // In the list and active.
  bool IsRecorded(const PVRevisionMark* mark) const;
  bool IsListed(const PVRevisionMark* mark) const;
  const std::vector<PVRevisionMark*>& GetMarks() const { return marks_; }

  PVRevisionMark* GetTouched() const { return touched_; }
  PVRevisionMark* GetNext() const { return next_; }
  void SetTouched(PVRevisionMark* mark) { touched_ = mark; }
  void SetNext(PVRevisionMark* mark) { next_ = mark; }

  std::vector<PVRevisionMark*>& AddedSince() { return addedSince_; }
  std::vector<PVRevisionMark*>& RemovedSince() { return removedSince_; }
  void ClearSince();

  Phase GetPhase() const { return phase_; }
  void NextPhase();

  // Restoring deleted content: the set keeps the scratch document that
  // carries the content back, for as long as the edit can be undone.
  void KeepScratch(std::unique_ptr<PVDocument> scratch);
  PVDocument* GetScratch() const { return scratch_.get(); }

private:
  void Record(PVRevisionMark* mark);

  std::vector<PVRevisionMark*> marks_;  // one reference each
  PVRevisionMark* touched_ = nullptr;
  PVRevisionMark* next_ = nullptr;
  std::vector<PVRevisionMark*> addedSince_;    // subsets of marks_
  std::vector<PVRevisionMark*> removedSince_;
  Phase phase_ = kDone;
  std::unique_ptr<PVDocument> scratch_;
};
