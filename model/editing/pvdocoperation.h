#pragma once

#include "base/commands/pvoperation.h"

class PVDocTarget;
class PVDocument;

// An undoable operation bound to one document that reports whether it
// changed anything. Concrete commands supply Perform.
class PVDocOperation : public PVOperation {
public:
  // Perform answers.
  static constexpr PVInt32 kFailed = 0;
  static constexpr PVInt32 kChanged = 1;
  static constexpr PVInt32 kUnchanged = 2;

  PVDocOperation(PVInt32 commandId, PVDocTarget* target);

  // Runs Perform: failure raises the silent failure; otherwise the changed
  // flag records whether the document changed.
  void Execute();
  virtual PVInt32 Perform() = 0;

  PVDocument* GetDocument() const { return document_; }
  PVDocTarget* GetDocTarget() const { return docTarget_; }
  bool HasChanged() const { return changed_; }

private:
  PVDocTarget* docTarget_;  // not owned
  PVDocument* document_;    // the target's, not owned
  bool changed_ = false;
};

// After a step of the operation: when it changed the document and has been
// done, undone or redone, the target brings its views up to date.
void pvRefreshAfterOperation(PVDocOperation& operation);
