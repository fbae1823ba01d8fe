/*
 * Keeps two selections around a group of edits: the constructor takes the first, so it has to run
 * before the edits, and SetSelectionAfter takes the second once they are done.
 */
#include "engine/macrorun/pvmacrogroupoperation.h"

#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditordisplay.h"

namespace {

std::optional<PVCaretPos> selectionOf(const PVDocEditor& editor) {
  if (const PVCaretPos* selection = editor.GetSelection()) return *selection;
  return std::nullopt;
}

}  // namespace

PVMacroGroupOperation::PVMacroGroupOperation(PVDocEditor* editor)
    : PVGroupOperation(0, editor, nullptr), editor_(editor), selectionBefore_(selectionOf(*editor)) {}

void PVMacroGroupOperation::SetSelectionAfter() {
  selectionAfter_.reset();
  if (const PVCaretPos* selection = editor_->GetSelection()) selectionAfter_.emplace(*selection);
}

void PVMacroGroupOperation::Undo() {
  // The steps go back first, because the stored selection belongs to the content as it stood
  // before them.
  PVGroupOperation::Undo();
  Select(selectionBefore_);
}

void PVMacroGroupOperation::Redo() {
  PVGroupOperation::Redo();
  Select(selectionAfter_);
}

void PVMacroGroupOperation::Select(const std::optional<PVCaretPos>& selection) {
  // Without a stored selection the current one stays, but the caret is still scrolled into view.
  if (selection) editor_->SelectSpan(*selection);
  if (PVEditorDisplay* display = editor_->GetMainDisplay()) display->ScrollCaretIntoView();
}
