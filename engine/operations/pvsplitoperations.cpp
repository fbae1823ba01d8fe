/*
 * Splits the elements around the caret and starts new blocks on Enter by sending smaller editing
 * commands one after another. Both operations run their Body through pvRunCompound, and when that
 * reports failure, Do throws before it reaches the group's own Do. The steps hand over to each
 * other through the editor's selection, so a select call before a dispatch decides where that
 * command works and must keep its place. For typing, Body either splits the block or asks
 * NewBlockAfter, which may call itself for an outer block or, through TakeOutEmptyBlock, send the
 * typing command again.
 */
#include "engine/operations/pvsplitoperations.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/dispatch/pvrulescheckingpause.h"
#include "engine/editor/pvblankcontent.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditcommands.h"
#include "engine/operations/pvdeleteextent.h"
#include "engine/operations/pvgroupscope.h"
#include "engine/operations/pvinsertwithtemplateoperation.h"
#include "engine/operations/pvnewnodes.h"
#include "model/doctype/pvdoctype.h"
#include "model/doctype/pvvalidator.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodekinds.h"

namespace {

// A new block after a block whose parent ends in white space is tried again
// one level up; so many levels at most.
constexpr int kMaxNewBlockLevels = 32;

bool dispatchPlain(PVDocEditor& editor, PVInt32 id) {
  PVCommand command(id, nullptr);
  return pvDispatchCommand(editor, command);
}

bool isTableNode(const PVNode* node) { return node->GetKind() == kKindTableElement; }
bool isRoot(const PVNode* node) { return node->GetKind() == kKindDocRoot; }

void refuse() { pvThrowFailure(&gDefaultFailure); }

void select(PVDocEditor& editor, PVNode* node, PVUInt32 start, PVUInt32 end) {
  editor.SetSelection(PVCaretPos(PVSpan(node, start, end), &editor, false));
}

// Undo and redo of a compound step: the displays wait while the nested
// steps run.
template <class Step>
void withDisplayHeld(PVDocEditor& editor, Step step) {
  editor.LockDisplay();
  step();
  editor.UnlockDisplay();
  // Closes the view update that the caller has to begin before coming here.
  editor.EndViewUpdate(true);
}

}  // namespace

// Climbs from the node to the block, testing the rest of each level. With the offset 5 in an
// inline element at place 2 of the block, it tests the inline from 5 to its end, then the block
// from 3. False also when the climb passes the root without meeting the block.
bool pvOnlySpaceFollows(const PVNode* node, PVUInt32 offset, const PVNode* block) {
  for (; node; node = node->GetParent()) {
    if (!node->HasText() || !pvIsBlankText(node, offset, node->GetLength())) return false;
    if (node == block) return true;
    offset = node->GetAnchor() + 1;
  }
  return false;
}

// ---- PVSplitToBlockOperation ----

PVSplitToBlockOperation::PVSplitToBlockOperation(PVInt32 commandId, PVDocEditor* editor)
    : PVGroupOperation(commandId, editor, nullptr), editor_(editor) {
  changesDocument = true;
  SetState(kNew);
}

void PVSplitToBlockOperation::ExecuteCommand(PVCommand&) { pvRequireSelection(editor_); }

void PVSplitToBlockOperation::Do() {
  if (!pvRunCompound(*editor_, *this, [this] { Body(); })) refuse();
  PVGroupOperation::Do();
}

void PVSplitToBlockOperation::Body() {
  const PVRulesCheckingPause pause;
  const bool keepBlock = GetCommandId() == pvcmd::kSplitUpToBlock;
  PVNode* container = pvRequireSelection(editor_).GetContainer();
  PVNode* firstHalfCaret = nullptr;
  PVUInt32 firstCaretOffset = 0;
  // With the caret in an inline element of a paragraph, kSplitUpToBlock splits the inline and
  // stops at the paragraph; the other command splits the paragraph too and then stops. Table nodes
  // and the root are never split here.
  while (container && container->GetParent() && !isTableNode(container)) {
    const bool block = pvIsEditingBlock(*editor_, container);
    if (block && keepBlock) break;
    if (!dispatchPlain(*editor_, pvcmd::kSplitContainer)) refuse();
    // Only the innermost split leaves the caret where it is wanted at the end, so that place is
    // noted before the selection moves up for the next level.
    if (!firstHalfCaret) {
      const PVCaretPos& after = pvRequireSelection(editor_);
      firstHalfCaret = after.GetContainer();
      firstCaretOffset = after.GetStart();
    }
    // Between the two halves, where the next level splits.
    PVNode* parent = container->GetParent();
    select(*editor_, parent, container->GetAnchor() + 1, container->GetAnchor() + 1);
    if (block) break;
    container = parent;
  }
  // No level was split, for instance when kSplitUpToBlock finds the caret directly in the block;
  // the command is then refused.
  if (!firstHalfCaret) refuse();
  select(*editor_, firstHalfCaret, firstCaretOffset, firstCaretOffset);
}

void PVSplitToBlockOperation::Undo() {
  editor_->BeginViewUpdate();
  withDisplayHeld(*editor_, [this] { PVGroupOperation::Undo(); });
}

void PVSplitToBlockOperation::Redo() {
  editor_->BeginViewUpdate();
  withDisplayHeld(*editor_, [this] { PVGroupOperation::Redo(); });
}

// ---- PVTypingSplitOperation ----

PVTypingSplitOperation::PVTypingSplitOperation(PVInt32 commandId, PVDocEditor* editor)
    : PVGroupOperation(commandId, editor, nullptr), editor_(editor) {
  changesDocument = true;
  SetState(kNew);
}

void PVTypingSplitOperation::ExecuteCommand(PVCommand&) {
  const PVCaretPos& selection = pvRequireSelection(editor_);
  savedContainer_ = selection.GetContainer();
  savedStart_ = selection.GetStart();
  savedEnd_ = selection.GetEnd();
}

void PVTypingSplitOperation::Do() {
  const bool done = pvRunCompound(*editor_, *this, [this] { Body(); });
  editor_->ResyncSelection();
  if (!done) refuse();
  PVGroupOperation::Do();
}

void PVTypingSplitOperation::Body() {
  const PVCaretPos& caret = pvRequireSelection(editor_);
  PVNode* container = caret.GetContainer();
  PVNode* block = pvEnclosingEditingBlock(*editor_, container);
  if (!block) refuse();
  bool atEnd = false;
  {
    // The pause covers this test alone; the commands sent below run outside it.
    const PVRulesCheckingPause pause;
    atEnd = pvOnlySpaceFollows(container, caret.GetEnd(), block);
  }
  // When the enclosing block is the root, the caret's own container stands in for it, since
  // NewBlockAfter turns the root down.
  const bool done = atEnd ? NewBlockAfter(isRoot(block) ? container : block, 0)
                          : dispatchPlain(*editor_, pvcmd::kSplitThroughBlock);
  if (done) return;
  PVCaretPos at(*editor_->GetSelection());
  editor_->NormalizeCaret(at, false);
  editor_->SetSelection(at);
  editor_->ResyncSelection();
  refuse();
}

void PVTypingSplitOperation::SelectAfter(PVNode* block) {
  const PVUInt32 after = block->GetAnchor() + 1;
  select(*editor_, block->GetParent(), after, after);
}

void PVTypingSplitOperation::SelectSaved() { select(*editor_, savedContainer_, savedStart_, savedEnd_); }

bool PVTypingSplitOperation::InsertAfterBlock(PVNode* block, PVInt16 elementId) {
  // Tested before the cast below, which would turn -1 into the type number 65535.
  if (elementId < 0) return false;
  SelectAfter(block);
  PVCommand insert(PVInsertWithTemplateOperation::kCommandId, nullptr);
  insert.SetUShort(PVUInt16(elementId));
  return pvDispatchCommand(*editor_, insert);
}

// Tries one way after another and ends at the first that succeeds. Depth 0 is the block Enter was
// pressed in, so up to 32 levels above it are tried. A null block, which the recursive call may
// pass, gives false, and nothing goes in beside the topmost element.
bool PVTypingSplitOperation::NewBlockAfter(PVNode* block, int depth) {
  PVNode* parent = block ? block->GetParent() : nullptr;
  if (!parent || isTableNode(block) || isRoot(block) || isRoot(parent) || depth > kMaxNewBlockLevels) return false;
  if (pvHoldsOnlySpaceAndPIs(block) && TakeOutEmptyBlock(block)) return true;
  PVDocType* doctype = editor_->GetDocType();
  if (doctype && InsertAfterBlock(block, doctype->FindFollowedBy(block))) return true;
  if (block != savedContainer_) {
    // Inside an inline element of the block: the block splits instead.
    SelectSaved();
    if (dispatchPlain(*editor_, pvcmd::kSplitThroughBlock)) return true;
  }
  if (doctype) {
    // FirstAllowedElement is given no place and runs before InsertAfterBlock selects one, so the
    // caret has to stand after the block already; SelectSaved may just have moved it away.
    SelectAfter(block);
    if (InsertAfterBlock(block, editor_->FirstAllowedElement())) return true;
    for (PVInt16 id = doctype->FirstListedChild(parent); id != -1; id = doctype->NextListedChild(parent))
      if (InsertAfterBlock(block, id)) return true;
  }
  // The only insertion tried at this level when there is no document type.
  if (block->GetElementId() >= 0 && InsertAfterBlock(block, block->GetElementId())) return true;
  // Going a level up is right only when the block is the last content of its parent; otherwise the
  // new element would land behind the siblings that follow.
  if (pvOnlySpaceFollows(parent, block->GetAnchor() + 1, parent) &&
      NewBlockAfter(pvEnclosingEditingBlock(*editor_, parent), depth + 1))
    return true;
  SelectSaved();
  return false;
}

// Enter in an empty block: the outermost node that holds nothing more goes,
// and Enter is pressed again where it stood; when that does not go through,
// or the content around no longer fits its model, the deletion is undone.
bool PVTypingSplitOperation::TakeOutEmptyBlock(PVNode* block) {
  PVNode* empty = block;
  while (empty->GetParent() && !isRoot(empty->GetParent()) && pvHoldsOnlySpaceAndPIs(empty->GetParent()))
    empty = empty->GetParent();
  PVNode* holder = empty->GetParent();
  if (!holder || isRoot(holder)) return false;
  // Taken before the deletion, so that content which did not fit its model beforehand is not held
  // against it.
  const bool fittedBefore = ContentFits(holder);
  const PVUInt32 at = empty->GetAnchor();
  select(*editor_, holder, at, at + 1);
  if (!dispatchPlain(*editor_, pvcmd::kDelete)) {
    SelectAfter(block);
    return false;
  }
  // The fit is checked first, so Enter is not sent into content that the deletion has spoiled.
  // After success the block is out of the document, and the caller returns at once without using
  // it.
  if ((!fittedBefore || ContentFits(holder)) && dispatchPlain(*editor_, pvcmd::kTypingSplit)) return true;
  // The caller goes on with the same block after a false answer, so it has to be back in its
  // parent by then.
  dispatchPlain(*editor_, pvcmd::kUndo);
  return false;
}

bool PVTypingSplitOperation::ContentFits(PVNode* node) {
  // Without a document or rules all content counts as fitting, and the deletion then stands or
  // falls with the second Enter alone.
  if (!editor_->GetDocument() || !editor_->GetDocument()->GetRules()) return true;
  return editor_->GetValidator().CheckContentOf(node);
}

void PVTypingSplitOperation::Undo() {
  editor_->BeginViewUpdate();
  withDisplayHeld(*editor_, [this] { PVGroupOperation::Undo(); });
  SelectSaved();
}

void PVTypingSplitOperation::Redo() {
  editor_->BeginViewUpdate();
  withDisplayHeld(*editor_, [this] { PVGroupOperation::Redo(); });
}
