#pragma once

#include "base/commands/pvoperation.h"

class PVDocEditor;
struct PVFxDropArgument;

// Command 72: the asset drop commands of a prepared list run on a span as
// one undo step of the document. Their edits are grouped in the history;
// when one command fails, everything the earlier ones did is undone, the
// selection goes back and the command ends silently, leaving no step.
class PVFxOperation : public PVOperation {
public:
  static constexpr PVInt32 kCommandId = 72;

  explicit PVFxOperation(PVDocEditor* editor);

  void ExecuteCommand(PVCommand& command) override;
  void Do() override;

private:
  bool RunCommands();

  PVDocEditor* editor_;                        // not owned
  const PVFxDropArgument* argument_ = nullptr;  // not owned; none counts as success
};
