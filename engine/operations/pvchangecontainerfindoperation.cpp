/*
 * Changes the container of a selected match and then moves the selection to the next match.
 * ExecuteCommand builds the find specification and decides whether the selection is an editable
 * match. Do then either runs the inherited markup change before searching, or only searches. Redo
 * repeats the change and searches again, and Release drops the find state before the base class
 * releases its own.
 */
#include "engine/operations/pvchangecontainerfindoperation.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "commands/find/pvfindpaneaccess.h"
#include "commands/find/pvfindspec.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditcommands.h"
#include "engine/operations/pvfindoperation.h"
#include "engine/operations/pvfollowingfind.h"
#include "engine/operations/pvnewnodes.h"

PVChangeContainerFindOperation::PVChangeContainerFindOperation(PVInt32 commandId, PVDocEditor* editor,
                                                               PVFindPaneAccess* pane)
    : PVInsertMarkupOperation(commandId, editor), editor_(editor), pane_(pane) {}

PVChangeContainerFindOperation::~PVChangeContainerFindOperation() = default;

void PVChangeContainerFindOperation::ExecuteCommand(PVCommand& command) {
  std::unique_ptr<PVFindSpec> spec = pvMakeFindSpec(command, *editor_, pane_);
  const PVCaretPos& selection = pvRequireSelection(editor_);
  wasMatch_ = pvIsSelectionAMatch(*spec, selection) && selection.IsEditable();
  find_ = std::make_unique<PVFollowingFind>(std::move(spec));
  if (!wasMatch_) {
    changesDocument = false;
    keptInHistory = false;
    return;
  }
  // The change itself is that of the selection's container, made quietly.
  SetCommandId(pvcmd::kElementName);
  SetQuiet(true);
  try {
    PVInsertMarkupOperation::ExecuteCommand(command);
  } catch (...) {
    // The pane shows its message only for a command flag of 0; the failure goes on to the caller
    // either way.
    if (pane_ && command.GetFlag() == 0) pane_->ShowCannotReplace();
    throw;
  }
}

void PVChangeContainerFindOperation::Do() {
  if (!find_) pvThrowFailure(&gDefaultFailure);
  if (wasMatch_) {
    PVInsertMarkupOperation::Do();
    find_->FindNext(*editor_, pane_);
    return;
  }
  // Without a match the markup base was never given its arguments, so its Do is passed over and
  // PVOperation::Do finishes the command.
  find_->FindNext(*editor_, pane_);
  PVOperation::Do();
}

void PVChangeContainerFindOperation::Redo() {
  PVInsertMarkupOperation::Redo();
  find_->FindNext(*editor_, pane_);
}

void PVChangeContainerFindOperation::Release() {
  find_.reset();
  PVInsertMarkupOperation::Release();
}
