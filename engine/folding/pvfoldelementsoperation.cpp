/*
 * Folds and unfolds nodes in the view as an operation the history can undo. Create decides whether
 * the command applies, ExecuteCommand settles the direction and the container, and Apply serves
 * Do, Undo and Redo alike. The commands by type record the nodes they changed and replay that
 * list; the other two flip an editor setting, so the same call works in each direction.
 */
#include "engine/folding/pvfoldelementsoperation.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditordisplay.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodekinds.h"

#include <new>

namespace {

// Parts of a table's own information keep their state.
bool inTableInformation(const PVNode* node) {
  const PVNode* parent = node->GetParent();
  return parent && parent->GetKind() == kKindTableInfoElement;
}

PVSpan selectionSpan(const PVDocEditor& editor) {
  if (const PVCaretPos* selection = editor.GetSelection()) return *selection;
  return PVSpan();
}

}  // namespace

PVOperation* PVFoldElementsOperation::Create(PVDocEditor& editor, PVCommand& command) {
  if (!editor.IsStructureEditable()) return nullptr;
  const PVInt32 id = command.GetCommandId();
  if (id == kUnfoldType || id == kFoldType) {
    const PVCaretPos* selection = editor.GetSelection();
    const PVNode* container = selection ? selection->GetContainer() : nullptr;
    if (!container || !container->GetParent() || container->GetKind() == kKindDocRoot) return nullptr;
  } else {
    const PVViewOptions& options = editor.GetViewOptions();
    command.SetByte(id == kShowComments ? options.showComments : options.showIgnoredSections);
  }
  return pvCheckAlloc(new (std::nothrow) PVFoldElementsOperation(id, &editor));
}

PVFoldElementsOperation::PVFoldElementsOperation(PVInt32 commandId, PVDocEditor* editor)
    : PVOperation(commandId, editor), editor_(editor), savedSpan_(selectionSpan(*editor)) {
  changesDocument = true;
  keptInHistory = true;
}

void PVFoldElementsOperation::ExecuteCommand(PVCommand& command) {
  if (!ByType()) {
    // The flag says what is shown now: shown ones fold.
    unfold_ = command.GetByte() == 0;
    return;
  }
  unfold_ = GetCommandId() == kUnfoldType;
  container_ = savedSpan_.GetContainerNode();
  // Fails when the container already has the wanted state: for a fold unfold_ is false, and a
  // folded container has IsShown() false as well.
  if (!container_ || container_->IsShown() == unfold_) pvThrowFailure(&gDefaultFailure);
  elementId_ = container_->GetElementId();
}

void PVFoldElementsOperation::FoldByType() {
  changed_.clear();
  for (PVNode* n = container_; n; n = n->NextInSubtree(container_)) {
    // The container itself is exempt from both tests, so it folds even where it is part of a
    // table's information.
    if (n != container_ && (n->GetElementId() != elementId_ || inTableInformation(n))) continue;
    // With the container and three inner elements of its type, one of them folded before, a fold
    // lists three nodes; Undo opens those and leaves the fourth folded.
    if (editor_->SetShown(n, unfold_)) changed_.push_back(n);
  }
}

void PVFoldElementsOperation::SetListed(bool back) {
  // Each listed node did change, so its earlier state is the opposite of unfold_.
  const bool shown = back ? !unfold_ : unfold_;
  for (PVNode* n : changed_) editor_->SetShown(n, shown);
}

void PVFoldElementsOperation::ToggleShown() {
  if (GetCommandId() == kShowComments)
    editor_->ToggleShowComments();
  else
    editor_->ToggleShowIgnoredSections();
}

void PVFoldElementsOperation::ShowSelection() {
  editor_->ResyncSelection();
  editor_->NotifyDisplaysOfSelection();
  if (PVEditorDisplay* display = editor_->GetMainDisplay()) display->ScrollCaretIntoView();
}

void PVFoldElementsOperation::Apply(Step step) {
  // Lives to the end of the function, so the folding, the selection and the scrolling fall into
  // one view update.
  const PVViewUpdateScope update(*editor_);
  if (!ByType())
    ToggleShown();
  else if (step == Step::kDo)
    FoldByType();
  else
    SetListed(step == Step::kUndo);
  // The old selection returns only after the nodes have their old state back.
  if (step == Step::kUndo) editor_->SelectSpan(savedSpan_);
  ShowSelection();
}

void PVFoldElementsOperation::Do() {
  Apply(Step::kDo);
  PVOperation::Do();
}

void PVFoldElementsOperation::Undo() {
  Apply(Step::kUndo);
  PVOperation::Undo();
}

void PVFoldElementsOperation::Redo() {
  Apply(Step::kRedo);
  PVOperation::Redo();
}
