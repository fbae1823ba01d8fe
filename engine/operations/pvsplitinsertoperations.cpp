/*
 * Puts content in front of the block that holds a place, then moves the block's part before that
 * place to the start of what went in. ExecuteCommand checks the arguments and stores the target,
 * so it has to come before Do. Do remembers the selection and runs Body as one compound. Body
 * calls the subclass's InsertContent, which reports the range it filled, and works on from that
 * range. The steps are themselves dispatched commands that talk through the editor's selection, so
 * the selection is set before a step and read again after it.
 */
#include "engine/operations/pvsplitinsertoperations.h"

#include "base/commands/pvcommand.h"
#include "base/commands/pvcommandargs.h"
#include "base/core/pvfailure.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditcommands.h"
#include "engine/host/pvenginealerts.h"
#include "engine/operations/pvdeleteextent.h"
#include "engine/operations/pvgroupscope.h"
#include "engine/operations/pvnewnodes.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodekinds.h"

namespace {

constexpr PVInt32 kInsertFragment = 462;
constexpr PVInt32 kMoveSelection = 282;

// Callers use the pointers they have just tested right after this call, so it must not return.
void refuse() { pvThrowFailure(&gDefaultFailure); }

void selectSpan(PVDocEditor& editor, const PVSpan& span) { editor.SetSelection(PVCaretPos(span, &editor, false)); }

bool dispatchWith(PVDocEditor& editor, PVInt32 id, void* pointer = nullptr) {
  PVCommand command(id, nullptr);
  if (pointer) command.SetPointer(pointer);
  return pvDispatchCommand(editor, command);
}

PVSpan currentSelection(const PVDocEditor& editor) {
  const PVCaretPos& selection = pvRequireSelection(&editor);
  return PVSpan(selection.GetContainer(), selection.GetStart(), selection.GetEnd());
}

}  // namespace

// ---- The split frame ----

PVSplitInsertBase::PVSplitInsertBase(PVInt32 commandId, PVDocEditor* editor)
    : PVGroupOperation(commandId, editor, nullptr), editor_(editor) {
  changesDocument = true;
  SetState(kNew);
}

void PVSplitInsertBase::Do() {
  const PVSpan before = currentSelection(*editor_);
  // Plain node and offsets describe the tree as it stands before the edits, so they are right
  // again only when the edits have been taken back.
  savedContainer_ = before.GetContainer();
  savedStart_ = before.GetStart();
  savedEnd_ = before.GetEnd();
  if (!pvRunCompound(*editor_, *this, [this] { Body(); })) {
    selectSpan(*editor_, PVSpan(savedContainer_, savedStart_, savedEnd_));
    pvBeep();
    refuse();
  }
  // Reached only when Body succeeded, since refuse leaves Do by the failure.
  PVGroupOperation::Do();
}

void PVSplitInsertBase::Undo() {
  editor_->LockDisplay();
  PVGroupOperation::Undo();
  editor_->UnlockDisplay();
  // Selected after the base has undone the steps, because the saved offsets belong to the earlier
  // tree.
  selectSpan(*editor_, PVSpan(savedContainer_, savedStart_, savedEnd_));
}

void PVSplitInsertBase::Redo() {
  editor_->LockDisplay();
  PVGroupOperation::Redo();
  editor_->UnlockDisplay();
}

// Finds the innermost editing block at the caret and tells through isContainer whether the caret
// stands directly in it. A node without a parent never qualifies, because Body needs a place in
// front of the block. Null means no block was found.
PVNode* PVSplitInsertBase::BlockAtCaret(bool& isContainer) const {
  PVNode* container = pvRequireSelection(editor_).GetContainer();
  isContainer = pvIsEditingBlock(*editor_, container) && container->GetParent() &&
                container->GetKind() != kKindDocRoot;
  if (isContainer) return container;
  for (PVNode* n = container->GetParent(); n && n->GetParent(); n = n->GetParent())
    if (pvIsEditingBlock(*editor_, n)) return n;
  return nullptr;
}

// Where the block divides: the caret's offset in it, or, deeper down, the
// place where the split up to the block (16) left its second half.
PVUInt32 PVSplitInsertBase::SplitPoint(PVNode* block, bool caretInBlock, const PVSpan& kept) {
  if (caretInBlock) return kept.GetStart();
  if (!dispatchWith(*editor_, pvcmd::kSplitUpToBlock)) refuse();
  // The split leaves the selection in the second half. Climbing to the block's direct child turns
  // that into an offset in the block: a child with anchor 3 gives 3, and Body then moves 0 to 3.
  PVNode* child = pvRequireSelection(editor_).GetContainer();
  while (child && child->GetParent() != block) child = child->GetParent();
  if (!child) refuse();
  return child->GetAnchor();
}

void PVSplitInsertBase::Body() {
  selectSpan(*editor_, target_);
  if (!target_.IsCollapsed() && !dispatchWith(*editor_, pvcmd::kDelete)) refuse();
  // Read after the deletion, since the caret that counts is the one the deletion leaves.
  const PVSpan kept = currentSelection(*editor_);
  bool caretInBlock = false;
  PVNode* block = BlockAtCaret(caretInBlock);
  if (!block) refuse();
  const PVSpan beforeBlock(block->GetParent(), block->GetAnchor(), block->GetAnchor());
  selectSpan(*editor_, beforeBlock);
  PVSpan inserted;
  if (!InsertContent(beforeBlock, inserted)) refuse();
  PVNode* first = inserted.GetContainer() ? inserted.GetContainer()->FirstChildAtOrAfter(inserted.GetStart()) : nullptr;
  // A first node at or past the end lies outside the inserted range. With a range of 2 to 3,
  // anchor 2 is accepted and anchor 3 refused. Text alone is refused too, as there is no node to
  // take the block's first part.
  if (!first || first->GetAnchor() >= inserted.GetEnd()) refuse();
  // SplitPoint works from the current selection, which the insertion has taken away from the
  // caret.
  selectSpan(*editor_, kept);
  const PVUInt32 split = SplitPoint(block, caretInBlock, kept);
  // With the caret at offset 5, 0 to 5 moves and the block keeps the rest; at 0 nothing stands
  // before the caret and the block stays whole.
  if (split > 0) {
    // The block's part before the caret goes to the start of what went in.
    const PVSpan part(block, 0, split);
    PVSpan start(first, 0, 0);
    if (editor_->MayMove(part, start, true) != PVDocTarget::kAllowed) refuse();
    selectSpan(*editor_, part);
    if (!dispatchWith(*editor_, kMoveSelection, &start)) refuse();
  }
  PVNode* container = pvRequireSelection(editor_).GetContainer();
  selectSpan(*editor_, PVSpan(container, container->GetLength(), container->GetLength()));
}

// ---- 21 ----

PVSplitInsertOperation::PVSplitInsertOperation(PVDocEditor* editor) : PVSplitInsertBase(kCommandId, editor) {}

// The arguments arrive as untyped objects, so their order, fragment and then target, is what makes
// the casts valid.
void PVSplitInsertOperation::ExecuteCommand(PVCommand& command) {
  PVCommandArgs& args = pvRequireArgs(command);
  auto* fragment = static_cast<PVDocument*>(args.NextObject());
  auto* target = static_cast<PVSpan*>(args.NextObject());
  if (!fragment || !target || !target->GetContainer()) refuse();
  if (fragment->GetRoot()->GetLength() == 0) {
    // Nothing to split around: the fragment goes in as it is.
    PVCommand insert(kInsertFragment, nullptr);
    auto list = std::make_unique<PVCommandArgs>();
    list->Append(PVCommandArg::MakeObject(fragment));
    list->Append(PVCommandArg::MakeObject(target));
    insert.SetArgs(std::move(list));
    pvDispatchCommand(*GetEditor(), insert);
    // The insertion has already been dispatched; refusing ends this command so that no split
    // follows it.
    refuse();
  }
  PVDocRoot* root = fragment->GetRoot();
  fragment_ = GetEditor()->CopySpanToNewDocument(PVSpan(root, 0, root->GetLength()));
  SetTarget(*target);
}

bool PVSplitInsertOperation::InsertContent(const PVSpan& caret, PVSpan& inserted) {
  PVDocEditor& editor = *GetEditor();
  if (editor.MayPasteNode(caret, fragment_->GetRoot(), true) != PVDocTarget::kAllowed) return false;
  PVCommand insert(kInsertFragment, nullptr);
  auto list = std::make_unique<PVCommandArgs>();
  PVSpan at(caret);
  list->Append(PVCommandArg::MakeObject(fragment_.get()));
  list->Append(PVCommandArg::MakeObject(&at));
  // An output argument: Body reads the inserted range from it and refuses if its container is
  // still null.
  list->Append(PVCommandArg::MakeObject(&inserted));
  insert.SetArgs(std::move(list));
  return pvDispatchCommand(editor, insert);
}

// ---- 280 ----

PVMoveByFragmentOperation::PVMoveByFragmentOperation(PVDocEditor* editor) : PVSplitInsertBase(kCommandId, editor) {}

void PVMoveByFragmentOperation::ExecuteCommand(PVCommand& command) {
  PVDocEditor& editor = *GetEditor();
  PVCommandArgs& args = pvRequireArgs(command);
  const auto* source = static_cast<const PVSpan*>(args.NextObject());
  auto* target = static_cast<PVSpan*>(args.NextObject());
  if (!source || !target || !source->GetContainer() || !target->GetContainer()) refuse();
  editor.CheckNotInEntity(target->GetContainer());
  if (target->GetContainer()->IsInReadOnlyRegion()) refuse();
  if (!source->FirstChildInRange()) {
    // Text alone moves directly.
    selectSpan(editor, *source);
    dispatchWith(editor, kMoveSelection, target);
    // As with an empty fragment, the work was handed to another command, so this one stops here.
    refuse();
  }
  source_.Set(source->GetStart(), source->GetEnd(), source->GetContainer());
  SetTarget(*target);
}

bool PVMoveByFragmentOperation::InsertContent(const PVSpan& caret, PVSpan& inserted) {
  PVDocEditor& editor = *GetEditor();
  if (editor.MayMove(source_, caret, true) != PVDocTarget::kAllowed) return false;
  // The move command acts on the selection and takes only the destination as its argument.
  selectSpan(editor, source_);
  PVSpan at(caret);
  if (!dispatchWith(editor, kMoveSelection, &at)) return false;
  // The move leaves its content selected, and that selection serves as the inserted range.
  const PVSpan moved = currentSelection(editor);
  inserted.Set(moved.GetStart(), moved.GetEnd(), moved.GetContainer());
  return true;
}
