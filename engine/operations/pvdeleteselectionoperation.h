#pragma once

#include "model/editing/pvinsertoperation.h"

class PVDocEditor;

// Deletes the selected range (40): the range gives way to an empty
// fragment, so that undo puts it back whole. A collapsed selection deletes
// nothing and fails.
class PVDeleteSelectionOperation : public PVInsertOperation {
public:
  static constexpr PVInt32 kCommandId = 40;

  // Other commands that delete the selection (cut) build it with their id.
  explicit PVDeleteSelectionOperation(PVDocEditor* editor, PVInt32 commandId = kCommandId);
  void TakeArguments(PVCommand& command) override;
  PVInt32 Perform() override;
  void Do() override;
  void Redo() override;

private:
  void CaretAfter();

  PVDocEditor* editor_;  // not owned
};
