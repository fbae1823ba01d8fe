/*
 * Repeats one command over the cells of a multi-cell selection and records the result as a single
 * group. The constructor saves the ranges as places relative to the document root, and each later
 * step resolves them again, because edits can replace the nodes they pointed to. Do, Undo and Redo
 * run inside a change bracket on the enclosing table and finish by restoring the cell ranges. The
 * toggle variant narrows the work to the ranges that share the starting state.
 */
#include "engine/operations/pvmultirangeoperation.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "commands/pvtablegrid.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditordisplay.h"
#include "engine/operations/pvnewnodes.h"
#include "engine/operations/pvophistory.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvnode.h"

namespace {

constexpr PVInt32 kUnlimitedGroup = 0x7FFFFFFF;

void scrollCaret(PVDocEditor& editor) {
  if (PVEditorDisplay* display = editor.GetMainDisplay()) display->ScrollCaretIntoView();
}

}  // namespace

PVMultiRangeOperation::PVMultiRangeOperation(PVInt32 commandId, PVDocEditor* editor)
    : PVGroupOperation(commandId, editor, nullptr), editor_(editor) {
  keptInHistory = true;
  changesDocument = true;
  PVNode* root = editor->GetDocument() ? editor->GetDocument()->GetRoot() : nullptr;
  // The ranges are copied now because Do clears the editor's own list before it dispatches
  // anything. Null entries are skipped, and without a root nothing is saved, which makes
  // ExecuteCommand refuse.
  for (const auto& range : editor->GetMultiCellRanges())
    if (range && root) ranges_.push_back(PVSpanPlace::Of(*range, root));
  SetState(kNew);
}

PVMultiRangeOperation::~PVMultiRangeOperation() = default;

void PVMultiRangeOperation::ExecuteCommand(PVCommand& command) {
  if (ranges_.empty()) pvThrowFailure(&gDefaultFailure);
  if (const PVQName* name = command.GetQName()) name_ = *name;
  pointer_ = command.GetPointer();
}

bool PVMultiRangeOperation::AppliesToRange(const PVSpan&) const { return true; }

// The first saved range alone decides the table; the result is null when that range no longer
// resolves to a container.
PVNode* PVMultiRangeOperation::FindTable() const {
  PVNode* root = editor_->GetDocument()->GetRoot();
  const PVSpan first = ranges_.empty() ? PVSpan() : ranges_.front().In(root);
  return first.GetContainer() ? pvFindEnclosingTable(editor_->GetDocument(), first.GetContainer()) : nullptr;
}

bool PVMultiRangeOperation::RunOnRanges() {
  PVNode* root = editor_->GetDocument()->GetRoot();
  bool any = false;
  for (const PVSpanPlace& place : ranges_) {
    // Resolved just before use, as the command on an earlier range may have changed the tree.
    const PVSpan range = place.In(root);
    // A range that cannot be found is not passed over like a refused command: the failure leaves
    // the loop, Do keeps done false, and changes already made to earlier ranges are undone too.
    if (!range.GetContainer()) pvThrowFailure(&gDefaultFailure);
    if (!AppliesToRange(range)) continue;
    editor_->SelectSpan(range);
    // Each range gets a fresh command: a factory may rewrite the id it is given.
    PVCommand command(GetCommandId(), nullptr);
    if (name_) command.SetQName(*name_);
    if (pointer_) command.SetPointer(pointer_);
    if (pvDispatchCommand(*editor_, command)) any = true;
  }
  return any;
}

void PVMultiRangeOperation::RestoreRanges() {
  PVNode* root = editor_->GetDocument()->GetRoot();
  std::vector<std::unique_ptr<PVSpan>> cells;
  for (const PVSpanPlace& place : ranges_) {
    PVNode* container = place.In(root).GetContainer();
    if (container) cells.push_back(std::make_unique<PVSpan>(container, 0, container->GetLength()));
  }
  // Selecting the first cell drops any block of cells: the block is set after it.
  if (!cells.empty()) editor_->SelectSpan(*cells.front());
  editor_->GetMultiCellRanges() = std::move(cells);
}

void PVMultiRangeOperation::Do() {
  PVNode* table = FindTable();
  if (!table) pvThrowFailure(&gDefaultFailure);
  editor_->BeginNodeChange(table);
  PVDocHistory* group = editor_->BeginGroup(kUnlimitedGroup);
  // The commands below see a plain selection: the cell ranges come back
  // afterwards.
  editor_->GetMultiCellRanges().clear();
  bool done = false;
  try {
    done = RunOnRanges();
  } catch (Failure* failure) {
    failure->Report();
    pvDiscardFailure(failure);
  }
  // The nested history must be attached before the group is closed and before the rollback below,
  // which replays it.
  SetHistory(static_cast<PVOpHistory*>(group));
  editor_->EndGroup(this);
  // The qualified call goes to the group's undo directly; this class's own Undo would open a
  // second change bracket and restore the ranges twice.
  if (!done) PVGroupOperation::Undo();
  RestoreRanges();
  if (PVNode* again = FindTable()) table = again;
  editor_->EndNodeChange(table);
  if (!done) pvThrowFailure(&gDefaultFailure);
  // Skips PVGroupOperation::Do, since the grouped changes have already been carried out above.
  PVOperation::Do();
}

// The nested history's undo or redo inside the table's change bracket; the
// table is found again afterwards, as the edits may have replaced it.
void PVMultiRangeOperation::Replay(bool undo) {
  PVNode* table = FindTable();
  // When no table is found, the history is still replayed, only without the bracket.
  if (table) editor_->BeginNodeChange(table);
  if (undo) PVGroupOperation::Undo();
  else PVGroupOperation::Redo();
  RestoreRanges();
  if (table) {
    PVNode* again = FindTable();
    editor_->EndNodeChange(again ? again : table);
  }
  scrollCaret(*editor_);
}

void PVMultiRangeOperation::Undo() { Replay(true); }
void PVMultiRangeOperation::Redo() { Replay(false); }

// ---- Toggles ----

PVMultiRangeToggleOperation::PVMultiRangeToggleOperation(PVInt32 commandId, PVDocEditor* editor)
    : PVMultiRangeOperation(commandId, editor) {}

void PVMultiRangeToggleOperation::ExecuteCommand(PVCommand& command) {
  // The name is mandatory here because InsideElement dereferences it without a check.
  if (!command.GetQName()) pvThrowFailure(&gDefaultFailure);
  PVMultiRangeOperation::ExecuteCommand(command);
  // The common state is settled once, before Do changes anything. With three cells of which two
  // are inside the element it is false, so only the third is toggled and all three end inside;
  // with all three inside it is true and each one is toggled.
  allInside_ = true;
  for (const auto& range : Editor()->GetMultiCellRanges())
    if (range && !InsideElement(*range)) allInside_ = false;
}

bool PVMultiRangeToggleOperation::InsideElement(const PVSpan& range) const {
  PVDocument* document = Editor()->GetDocument();
  // The name is resolved to a type id at the range's container, then compared with that container
  // and its ancestors, so an enclosing element at any level counts.
  const PVInt16 id = pvElementTypeAt(*document, range.GetContainer(), *Name());
  for (const PVNode* n = range.GetContainer(); n; n = n->GetParent())
    if (n->IsElement() && n->GetElementId() == id) return true;
  return false;
}

bool PVMultiRangeToggleOperation::AppliesToRange(const PVSpan& range) const {
  return InsideElement(range) == allInside_;
}
