#pragma once

#include "engine/operations/pvgroupoperation.h"
#include "engine/caret/pvcaretpos.h"

#include <optional>

class PVDocEditor;

// Accepting or rejecting every revision mark of the document as one undo
// step: each mark, in document order and a mark before those it holds, goes
// through the single-change command with the mark as its value. Marks in
// read-only regions are skipped and the author is told once; when nothing
// could be resolved the command is refused.
class PVResolveAllOperation : public PVGroupOperation {
public:
  void ExecuteCommand(PVCommand& command) override;
  void Do() override;
  void Undo() override;
  void Redo() override;

protected:
  PVResolveAllOperation(PVInt32 commandId, PVDocEditor* editor, PVInt32 stepCommand, PVUInt16 skippedMessage);

private:
  // Dispatches the step for every mark; the number resolved.
  int ResolveEach(bool& skipped);
  void ScrollCaretIntoView();

  PVDocEditor* editor_;  // not owned
  PVInt32 stepCommand_;
  PVUInt16 skippedMessage_;
  std::optional<PVCaretPos> selection_;
};

// Command 20853.
class PVAcceptAllOperation : public PVResolveAllOperation {
public:
  static constexpr PVInt32 kCommandId = 20853;
  explicit PVAcceptAllOperation(PVDocEditor* editor);
};

// Command 20854.
class PVRejectAllOperation : public PVResolveAllOperation {
public:
  static constexpr PVInt32 kCommandId = 20854;
  explicit PVRejectAllOperation(PVDocEditor* editor);
};
