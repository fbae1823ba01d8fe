/*
 * Changes the container of each match of a search to one named element, as a single operation to
 * undo. ExecuteCommand keeps the name, the find spec and the starting selection; Do then searches
 * with ChangeContainers as the callback, and each change made leaves a step in changes_. Undo and
 * Redo replay these steps without searching again.
 */
#include "engine/operations/pvchangeallcontainersoperation.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "commands/find/pvfindpaneaccess.h"
#include "commands/find/pvfindspec.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditcommands.h"
#include "engine/operations/pvfindoperation.h"
#include "engine/operations/pvnewnodes.h"
#include "engine/operations/pvreplacealloperation.h"
#include "engine/operations/pvstyleoperations.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodekinds.h"

namespace {

// One container's change inside the run: quiet, and no statement of its own.
class PVContainerChangeStep : public PVInsertMarkupOperation {
public:
  explicit PVContainerChangeStep(PVDocEditor* editor) : PVInsertMarkupOperation(pvcmd::kElementName, editor) {
    SetQuiet(true);
    // The outer operation keeps the step in changes_, so the history must not own it as well.
    ownedByHistory = false;
  }
  PVWChar* GetScriptText() override { return nullptr; }
};

}  // namespace

PVChangeAllContainersOperation::PVChangeAllContainersOperation(PVInt32 commandId, PVDocEditor* editor,
                                                               PVFindPaneAccess* pane)
    : PVOperation(commandId, editor), editor_(editor), pane_(pane) {
  changesDocument = true;
  keptInHistory = true;
}

PVChangeAllContainersOperation::~PVChangeAllContainersOperation() = default;

void PVChangeAllContainersOperation::ExecuteCommand(PVCommand& command) {
  const PVQName* name = command.GetQName();
  if (!name || !editor_->IsStructureEditable()) pvThrowFailure(&gDefaultFailure);
  name_ = *name;
  spec_ = pvMakeFindSpec(command, *editor_, pane_);
  // A copy, because the run moves the selection from match to match and Undo has to return to
  // where it was.
  before_ = std::make_unique<PVCaretPos>(pvRequireSelection(editor_));
}

void PVChangeAllContainersOperation::Do() {
  if (!spec_) pvThrowFailure(&gDefaultFailure);
  pvRunOverEveryMatch(
      *editor_, pane_, *before_, [this](PVInt32& found) { return ChangeContainers(found); }, [] {});
  // The spec moves to the editor, so a second Do would fail at the test above; repeating goes
  // through Redo.
  editor_->SetLastFindSpec(std::move(spec_));
  PVOperation::Do();
}

PVInt32 PVChangeAllContainersOperation::ChangeContainers(PVInt32& found) {
  PVFindSpec& spec = *spec_;
  const bool wrap = pvStartRunOverEveryMatch(spec, *editor_->GetDocument(), *before_, true);
  PVInt32 changed = 0;
  while (spec.Find()) {
    ++found;
    // The step acts on the editor's selection, so the match has to be selected first.
    editor_->SelectSpan(spec);
    // A match that cannot be changed still counts as found, and the search goes on.
    if (!ChangeContainerOfSelection()) continue;
    ++changed;
    // On from the match, now in the changed element.
    const PVCaretPos& now = pvRequireSelection(editor_);
    spec.Set(now.GetStart(), now.GetEnd(), now.GetContainer());
  }
  // The spec outlives the run as the editor's last one, so it gets back the wrap setting kept at
  // the start.
  spec.wrap = wrap;
  return changed;
}

bool PVChangeAllContainersOperation::ChangeContainerOfSelection() {
  const PVCaretPos& selection = pvRequireSelection(editor_);
  // A match directly in the document root has no element around it to change.
  if (selection.GetContainer()->GetKind() == kKindDocRoot || !selection.IsEditable()) return false;
  auto step = std::make_unique<PVContainerChangeStep>(editor_);
  PVCommand command(pvcmd::kElementName, nullptr);
  command.SetQName(name_);
  try {
    step->ExecuteCommand(command);
  } catch (Failure* failure) {
    // A step that refuses costs only this match. Its Do stands outside the try, so a failure there
    // is not swallowed here.
    pvDiscardFailure(failure);
    return false;
  }
  step->Do();
  // Added only once done, so Undo does not meet a step that changed nothing yet.
  changes_.push_back(std::move(step));
  return true;
}

void PVChangeAllContainersOperation::Undo() {
  editor_->BeginViewUpdate();
  // Each step was made on the document as the earlier ones left it, so steps 1, 2, 3 are undone as
  // 3, 2, 1, and Redo goes forward again.
  for (auto it = changes_.rbegin(); it != changes_.rend(); ++it) (*it)->Undo();
  // Set after the steps, when the tree is back in the state the position was taken from.
  editor_->SetSelection(*before_);
  editor_->EndViewUpdate(true);
  PVOperation::Undo();
}

void PVChangeAllContainersOperation::Redo() {
  editor_->BeginViewUpdate();
  for (auto& change : changes_) change->Redo();
  editor_->EndViewUpdate(true);
  PVOperation::Redo();
}
