#include "engine/operations/pvreplacefindbymarkupoperation.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "commands/find/pvfindspec.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditcommands.h"
#include "engine/operations/pvfindoperation.h"
#include "engine/operations/pvfollowingfind.h"
#include "engine/operations/pvnewnodes.h"

PVReplaceFindByMarkupOperation::PVReplaceFindByMarkupOperation(PVInt32 commandId, PVDocEditor* editor,
                                                               PVFindPaneAccess* pane)
    : PVInsertNodeOperation(commandId, editor), editor_(editor), pane_(pane) {}

PVReplaceFindByMarkupOperation::~PVReplaceFindByMarkupOperation() = default;

void PVReplaceFindByMarkupOperation::ExecuteCommand(PVCommand& command) {
  std::unique_ptr<PVFindSpec> spec = pvMakeFindSpec(command, *editor_, pane_);
  const PVCaretPos& selection = pvRequireSelection(editor_);
  wasMatch_ = !selection.IsCollapsed() && pvIsSelectionAMatch(*spec, selection) && selection.IsEditable();
  find_ = std::make_unique<PVFollowingFind>(std::move(spec));
  if (!wasMatch_) {
    changesDocument = false;
    keptInHistory = false;
    return;
  }
  // The replacement itself is the insertion of the new node over the match.
  SetCommandId(command.GetCommandId() == 106 ? pvcmd::kInsertFromList : pvcmd::kReplaceWithEntity);
  PVInsertNodeOperation::ExecuteCommand(command);
}

void PVReplaceFindByMarkupOperation::Do() {
  if (!find_) pvThrowFailure(&gDefaultFailure);
  if (wasMatch_) {
    PVInsertNodeOperation::Do();
    find_->FindNext(*editor_, pane_);
    return;
  }
  find_->FindNext(*editor_, pane_);
  PVOperation::Do();
}

void PVReplaceFindByMarkupOperation::Redo() {
  PVInsertNodeOperation::Redo();
  find_->FindNext(*editor_, pane_);
}

void PVReplaceFindByMarkupOperation::Release() {
  find_.reset();
  PVInsertNodeOperation::Release();
}
