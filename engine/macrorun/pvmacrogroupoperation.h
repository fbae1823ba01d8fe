#pragma once

#include "engine/caret/pvcaretpos.h"
#include "engine/operations/pvgroupoperation.h"

#include <optional>

class PVDocEditor;

// The edits a macro made in one document, as one undo step. Made without a
// history: the document's open group is closed into it once the macro has
// run. Undo puts back the selection from before the macro, Redo the one the
// macro left.
class PVMacroGroupOperation : public PVGroupOperation {
public:
  explicit PVMacroGroupOperation(PVDocEditor* editor);

  void SetSelectionAfter();
  void Undo() override;
  void Redo() override;

private:
  void Select(const std::optional<PVCaretPos>& selection);

  PVDocEditor* editor_;  // not owned
  std::optional<PVCaretPos> selectionBefore_;
  std::optional<PVCaretPos> selectionAfter_;
};
