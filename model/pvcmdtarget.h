#pragma once

#include "base/pvtypes.h"

class PVOperation;

// The object that commands and operations act on. The base brackets do
// nothing; a document's editor brings its views up to date in them.
class PVCmdTarget {
public:
  PVCmdTarget() = default;
  PVCmdTarget(const PVCmdTarget&) = delete;
  PVCmdTarget& operator=(const PVCmdTarget&) = delete;
  virtual ~PVCmdTarget() = default;

  // The update bracket around a change of the document.
  virtual void BeginUpdate() {}
  virtual void EndUpdate() {}
  // A group of changes that views should show as one.
  virtual void BeginChangeGroup() {}
  virtual void EndChangeGroup() {}
  // Brings the views up to date after an operation changed the document.
  virtual void RefreshViews() {}
  // The history reports an operation that changed the document.
  virtual void OperationApplied(PVOperation*) {}
};

// Runs the update bracket of a target for a scope.
class PVUpdateBracket {
public:
  explicit PVUpdateBracket(PVCmdTarget* target) : target_(target) {
    if (target_) target_->BeginUpdate();
  }
  PVUpdateBracket(const PVUpdateBracket&) = delete;
  PVUpdateBracket& operator=(const PVUpdateBracket&) = delete;
  ~PVUpdateBracket() {
    if (target_) target_->EndUpdate();
  }

private:
  PVCmdTarget* target_;
};
