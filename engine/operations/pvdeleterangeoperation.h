#pragma once

#include "model/editing/pvinsertoperation.h"

class PVDocEditor;

// Deletes the content of the span the command carries as its pointer value
// (command 9, for the compound deletions): the span gives way to an empty
// fragment. The caret goes to the span's start, and back to its end on
// undo. Records nothing.
class PVDeleteRangeOperation : public PVInsertOperation {
public:
  static constexpr PVInt32 kCommandId = 9;

  explicit PVDeleteRangeOperation(PVDocEditor* editor);
  void TakeArguments(PVCommand& command) override;
  PVInt32 Perform() override;
  void Do() override;
  void Undo() override;
  void Redo() override;
  bool WantsWaitCursor() override { return false; }

private:
  void CaretAtStart();

  PVDocEditor* editor_;  // not owned
};
