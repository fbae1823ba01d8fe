/*
 * Turns commands into selections: everything under the document root, a span handed in by the
 * caller, or the element around the current selection. Each operation builds a span, wraps it in a
 * PVCaretPos and gives it to the editor inside an update bracket, then finishes with
 * PVOperation::Do. The caller's span takes two steps: ExecuteCommand reads and checks the
 * pointers, and Do uses them without checking again, so it must run second.
 */
#include "engine/caret/pvselectoperations.h"

#include "base/commands/pvcommand.h"
#include "base/commands/pvcommandargs.h"
#include "base/core/pvfailure.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditcommands.h"
#include "engine/operations/pvdeleteextent.h"
#include "engine/operations/pvnewnodes.h"
#include "engine/tables/pveditortablequeries.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodekinds.h"
#include "model/nodes/pvtableelement.h"

namespace {

constexpr PVInt32 kTableRole = 1;

void selectInViewUpdate(PVDocEditor& editor, const PVSpan& span) {
  editor.BeginViewUpdate();
  editor.SetSelection(PVCaretPos(span, &editor, false));
  editor.EndViewUpdate(true);
}

// The cell's content without a line break standing first or last.
PVSpan cellContent(PVNode* cell) {
  // A childless element counts as a break. With four children, the first and last of them breaks,
  // the span is 1 to 3. A lone break gives 1 to 1, an empty span behind it, because the second
  // test needs end to be greater than start.
  PVUInt32 start = 0, end = cell->GetLength();
  const auto isBreakAt = [cell](PVUInt32 offset) {
    const PVNode* child = pvChildAnchoredAt(cell, offset);
    return child && child->IsElement() && child->GetLength() == 0;
  };
  if (end > 0 && isBreakAt(0)) start = 1;
  if (end > start && isBreakAt(end - 1)) end -= 1;
  return PVSpan(cell, start, end);
}

// The node must have a parent. A node anchored at 3 gives the span 3 to 4 in that parent, which
// covers exactly this one child.
PVSpan overNode(PVNode* node) {
  const PVUInt32 at = node->GetAnchor();
  return PVSpan(node->GetParent(), at, at + 1);
}

}  // namespace

// ---- PVSelectAllOperation ----

PVSelectAllOperation::PVSelectAllOperation(PVDocEditor* editor)
    : PVOperation(pvcmd::kSelectAll, editor), editor_(editor) {
  changesDocument = false;
  keptInHistory = false;
}

void PVSelectAllOperation::Do() {
  PVDocument* document = editor_->GetDocument();
  if (!document) pvThrowFailure(&gDefaultFailure);
  PVDocRoot* root = document->GetRoot();
  editor_->BeginViewUpdate();
  PVCaretPos all(PVSpan(root, 0, root->GetLength()), editor_, false);
  // Normalizing works on the local position before it is set, so the editor receives the corrected
  // ends and not the raw root span.
  editor_->NormalizeCaret(all, false);
  editor_->SetSelection(all);
  editor_->EndViewUpdate(true);
  PVOperation::Do();
}

// ---- PVSetSelectionOp ----

PVSetSelectionOp::PVSetSelectionOp(PVDocEditor* editor) : PVOperation(kCommandId, editor), editor_(editor) {
  changesDocument = false;
  keptInHistory = false;
}

void PVSetSelectionOp::ExecuteCommand(PVCommand& command) {
  span_ = static_cast<const PVSpan*>(command.GetPointer());
  // An argument list takes precedence over the command's pointer. With a single argument ranges_
  // stays null, and Do then leaves the editor's ranges alone.
  if (PVCommandArgs* args = command.GetArgs()) {
    args->Rewind();
    span_ = static_cast<const PVSpan*>(args->NextObject());
    if (!args->AtEnd()) ranges_ = static_cast<const std::vector<std::unique_ptr<PVSpan>>*>(args->NextObject());
  }
  if (!span_ || !pvSpanLiesIn(span_, editor_->GetDocument())) {
    editor_->ResyncSelection();
    pvThrowFailure(&gDefaultFailure);
  }
  // A null entry refuses the command like one outside the document. Do dereferences each entry,
  // and checking here means a bad list fails before the selection has changed.
  if (ranges_)
    for (const std::unique_ptr<PVSpan>& range : *ranges_)
      if (!range || !pvSpanLiesIn(range.get(), editor_->GetDocument())) pvThrowFailure(&gDefaultFailure);
}

void PVSetSelectionOp::Do() {
  const PVUpdateBracket bracket(editor_);
  editor_->SetSelection(PVCaretPos(*span_, editor_, false));
  if (ranges_) {
    // The list is completed locally and then moved in, so a failed allocation leaves the editor's
    // ranges as they were. The new spans are separate objects but refer to the same container
    // nodes.
    std::vector<std::unique_ptr<PVSpan>> copy;
    copy.reserve(ranges_->size());
    for (const std::unique_ptr<PVSpan>& range : *ranges_)
      copy.push_back(std::make_unique<PVSpan>(range->GetContainer(), range->GetStart(), range->GetEnd()));
    editor_->GetMultiCellRanges() = std::move(copy);
  }
  span_ = nullptr;
  ranges_ = nullptr;
  PVOperation::Do();
}

// ---- PVSelectElementOp ----

PVSelectElementOp::PVSelectElementOp(PVDocEditor* editor) : PVOperation(kCommandId, editor), editor_(editor) {
  changesDocument = false;
  keptInHistory = false;
}

void PVSelectElementOp::Do() {
  const PVCaretPos* selection = editor_->GetSelection();
  if (!selection) pvThrowFailure(&gDefaultFailure);
  PVNode* node = selection->GetContainer();
  // The cell rules apply when the selection's container is the cell itself. A selection inside a
  // paragraph of the cell takes the general path below.
  if (PVNode* cell = pvEnclosingCellElement(*editor_, node); cell && cell == node) {
    const PVSpan content = cellContent(cell);
    if (!selection->Contains(content, true)) {
      selectInViewUpdate(*editor_, content);
      PVOperation::Do();
      return;
    }
    // The content is already covered, so the selection widens to the nearest enclosing table
    // element. If none with a parent is found, node is still the cell and the cell itself gets
    // selected.
    PVNode* table = cell;
    while (table && !(table->GetKind() == kKindTableElement &&
                      static_cast<const PVTableElement*>(table)->GetRole() == kTableRole))
      table = table->GetParent();
    if (table && table->GetParent()) node = table;
  }
  if (!node->GetParent())
    selectInViewUpdate(*editor_, PVSpan(node, 0, node->GetLength()));
  else
    selectInViewUpdate(*editor_, overNode(node));
  PVOperation::Do();
}
