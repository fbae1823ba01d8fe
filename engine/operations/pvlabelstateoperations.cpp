/*
 * Three undoable operations that change how nodes are shown, as label or closed states, and leave
 * the content alone. The first flips one node, and its Do, Undo and Redo share one Apply that
 * reverses its own direction on each run. The other two work across the document through the
 * editor: a forward run records the touched nodes in changed_, and Undo hands that list back with
 * the same direction. The last one also switches the keepViewsInSync option.
 */
#include "engine/operations/pvlabelstateoperations.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodekinds.h"
#include "model/document/pvspan.h"

namespace {

// A set bit means open in the structure view, the reverse sense of kNodeCollapsedTags. That is why
// the test in ExecuteCommand uses != for this flag: closing (collapse_ true) a node whose bit is
// clear gives false != true, so it is already in the asked state.
constexpr PVUInt32 kKept = 0x200;

}  // namespace

PVCmd20920Operation::PVCmd20920Operation(PVInt32 commandId, PVDocEditor* editor)
    : PVOperation(commandId, editor),
      editor_(editor),
      collapse_(commandId == kCollapse || commandId == kCloseInStructure) {
  keptInHistory = true;
}

void PVCmd20920Operation::ExecuteCommand(PVCommand& command) {
  node_ = static_cast<PVNode*>(command.GetPointer());
  if (!node_ && editor_->GetSelection()) node_ = editor_->GetSelection()->GetContainer();
  // A node without a parent, such as the document root, is refused.
  if (!node_ || !node_->GetParent()) pvThrowFailure(&gDefaultFailure);
  const bool inState = InDocumentViews() ? node_->HasFlags(kNodeCollapsedTags) == collapse_
                                         : node_->HasFlags(kKept) != collapse_;
  // A collapse that the node cannot take would be an undo step doing nothing.
  const bool allowed = !(InDocumentViews() && collapse_ && !editor_->CanShowAsLabel(node_));
  if (inState || !allowed) pvThrowFailure(&gDefaultFailure);
}

void PVCmd20920Operation::Apply() {
  editor_->SetNodeLabelState(node_, InDocumentViews(), collapse_);
  // Turning the direction round here lets undo and redo call the same code. After a collapse the
  // member is false, so Undo expands and leaves it true for Redo.
  collapse_ = !collapse_;
  if (InDocumentViews() || editor_->GetViewOptions().keepViewsInSync) MoveCaretOutOfLabels();
}

void PVCmd20920Operation::MoveCaretOutOfLabels() {
  const PVCaretPos* selection = editor_->GetSelection();
  if (!selection) return;
  PVNode* outer = nullptr;
  // The walk does not stop at the first collapsed ancestor, because a caret placed after an inner
  // one could still lie inside an outer one. The parentless root is left out.
  for (PVNode* n = selection->GetContainer(); n && n->GetParent(); n = n->GetParent())
    if (n->HasFlags(kNodeCollapsedTags)) outer = n;
  if (!outer) return;
  PVSpan after(outer, 0, 0);
  after.SelectAfterNode();
  editor_->SelectSpan(after);
}

void PVCmd20920Operation::Do() {
  Apply();
  PVOperation::Do();
}

void PVCmd20920Operation::Undo() {
  Apply();
  PVOperation::Undo();
}

void PVCmd20920Operation::Redo() {
  Apply();
  PVOperation::Redo();
}

PVCmd20214Operation::PVCmd20214Operation(PVInt32 commandId, PVDocEditor* editor)
    : PVOperation(commandId, editor), editor_(editor) {
  keptInHistory = true;
}

void PVCmd20214Operation::Do() {
  editor_->CollectLabelChanges(changed_, ToStructure());
  PVOperation::Do();
}

void PVCmd20214Operation::Undo() {
  editor_->ApplyKeptLabels(changed_, ToStructure());
  PVOperation::Undo();
}

void PVCmd20214Operation::Redo() {
  editor_->CollectLabelChanges(changed_, ToStructure());
  PVOperation::Redo();
}

PVCmd20216Operation::PVCmd20216Operation(PVInt32 commandId, PVDocEditor* editor)
    : PVOperation(commandId, editor), editor_(editor), wasInStep_(editor->GetViewOptions().keepViewsInSync) {
  keptInHistory = true;
}

// Labels are collected only when the option is being switched on; switching it off leaves changed_
// empty and touches no node. wasInStep_ is read once at construction, so redo repeats the same
// switch whatever the option holds by then.
void PVCmd20216Operation::Apply() {
  if (!wasInStep_) editor_->CollectLabelChanges(changed_, true);
  editor_->GetViewOptions().keepViewsInSync = !wasInStep_;
}

void PVCmd20216Operation::Do() {
  Apply();
  PVOperation::Do();
}

void PVCmd20216Operation::Undo() {
  if (!wasInStep_) editor_->ApplyKeptLabels(changed_, true);
  editor_->GetViewOptions().keepViewsInSync = wasInStep_;
  PVOperation::Undo();
}

void PVCmd20216Operation::Redo() {
  Apply();
  PVOperation::Redo();
}
