/*
 * Keeps a list of the marks an edit touched and sets their states as they are recorded.
 */
#include "model/revisions/pvmarkchangeset.h"

#include "model/document/pvdocument.h"
#include "model/revisions/pvrevisionmark.h"

#include <algorithm>

PVMarkChangeSet::PVMarkChangeSet() = default;

PVMarkChangeSet::~PVMarkChangeSet() {
  for (PVRevisionMark* mark : marks_) mark->Release();
}

bool PVMarkChangeSet::IsListed(const PVRevisionMark* mark) const {
  return std::find(marks_.begin(), marks_.end(), mark) != marks_.end();
}

bool PVMarkChangeSet::IsRecorded(const PVRevisionMark* mark) const {
  return mark && mark->IsActive() && IsListed(mark);
}

void PVMarkChangeSet::Record(PVRevisionMark* mark) {
  // A mark recorded again keeps its single entry and reference, matching the one Release in the
  // destructor.
  if (IsListed(mark)) return;
  mark->AddRef();
  marks_.push_back(mark);
}

void PVMarkChangeSet::RecordAdded(PVRevisionMark* mark) {
  mark->SetState(PVRevisionMark::kActive);
  Record(mark);
}

void PVMarkChangeSet::RecordRemoved(PVRevisionMark* mark) {
  // The state is chosen before Record lists the mark; once listed, a still active mark would count
  // as added by this edit.
  mark->SetState(IsRecorded(mark) ? PVRevisionMark::kAddedAndRemoved : PVRevisionMark::kInactive);
  Record(mark);
}

void PVMarkChangeSet::ClearSince() {
  addedSince_.clear();
  removedSince_.clear();
}

// Repeated undo and redo give 0, 1, 2, 3, 2, 3.
void PVMarkChangeSet::NextPhase() {
  phase_ = phase_ == kDone ? kUndone : phase_ == kRedone ? kUndoneAgain : kRedone;
}

void PVMarkChangeSet::KeepScratch(std::unique_ptr<PVDocument> scratch) { scratch_ = std::move(scratch); }
