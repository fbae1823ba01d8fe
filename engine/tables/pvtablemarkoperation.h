#pragma once

#include "base/commands/pvoperation.h"

class PVDocEditor;

// 46: one step in the history that changes no node, made even where the
// selection cannot be edited. It counts as a change of the document, and
// records nothing. Outside a table it refuses with the table failure.
class PVTableMarkOperation : public PVOperation {
public:
  static constexpr PVInt32 kCommandId = 46;
  explicit PVTableMarkOperation(PVDocEditor* editor);

  void ExecuteCommand(PVCommand& command) override;

private:
  PVDocEditor* editor_;  // not owned
};
