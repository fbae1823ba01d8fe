#pragma once

#include "base/commands/pvoperation.h"

class PVNode;
class PVSpan;

// Commands 368 (make the current element read-only) and 369 (make it
// writable again): one undoable operation that sets or clears the read-only
// flag of the node at the document's selection.
class PVReadOnlyOperation : public PVOperation {
public:
  static constexpr PVInt32 kMakeReadOnly = 368;
  static constexpr PVInt32 kMakeWritable = 369;

  // selection: the document editor's selection span (not owned).
  PVReadOnlyOperation(PVInt32 commandId, PVCmdTarget* target, PVSpan* selection);

  // Takes the node at the selection; when it already is what the command
  // asks for, the command ends silently (the default failure is raised).
  void ExecuteCommand(PVCommand& command) override;
  void Do() override;
  void Undo() override;
  void Redo() override;

  PVNode* GetNode() const { return node_; }

private:
  // Turns the node the way the command asked (forward) or back.
  void Apply(bool forward);

  PVSpan* selection_;
  PVNode* node_ = nullptr;
  bool wasReadOnly_ = false;  // the node's state when the operation was prepared
};
