/*
 * Carries out the Delete key as a group of ordinary commands. ExecuteCommand saves the selection
 * and sets the working position; Do opens the group and calls DeleteForward, which tries deletion
 * passes first, then tag removal if the tags are shown, then joining the following block. The
 * passes set position_, select it, dispatch a command and read the resulting selection back, so
 * position_ and the editor's selection have to agree around a dispatch. A run that achieves
 * nothing has its steps taken back and fails.
 */
#include "engine/operations/pvdeleteatcaretoperation.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/operations/pvdeleteextent.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditcommands.h"
#include "engine/operations/pveditrefusal.h"
#include "engine/operations/pvgroupscope.h"
#include "engine/operations/pvophistory.h"
#include "model/doctype/pvdoctype.h"
#include "model/editing/pvcharacterbounds.h"
#include "model/nodes/pvnode.h"
#include "model/revisions/pvrevisionmarks.h"

namespace {

constexpr PVUInt16 kMsgDeleteRefused = 3388;
constexpr PVInt32 kMoveRight = 279;

}  // namespace

PVDeleteAtCaretOperation::PVDeleteAtCaretOperation(PVDocEditor* editor)
    : PVGroupOperation(kCommandId, editor, nullptr), editor_(editor) {
  changesDocument = true;
  SetState(kNew);
}

void PVDeleteAtCaretOperation::ExecuteCommand(PVCommand&) {
  const PVCaretPos* selection = editor_->GetSelection();
  if (!selection || !editor_->GetDocument()) pvThrowFailure(&gDefaultFailure);
  beforeContainer_ = selection->GetContainer();
  beforeStart_ = selection->GetStart();
  beforeEnd_ = selection->GetEnd();
  PositionFromSelection();
  startBlock_ = pvEnclosingEditingBlock(*editor_, position_.GetContainer());
}

bool PVDeleteAtCaretOperation::TagsShown() const { return editor_->GetViewOptions().tagsShown; }

void PVDeleteAtCaretOperation::PositionFromSelection() {
  const PVCaretPos* selection = editor_->GetSelection();
  position_.Set(selection->GetStart(), selection->GetEnd(), selection->GetContainer());
}

void PVDeleteAtCaretOperation::SelectPosition() { editor_->SelectSpan(position_); }

bool PVDeleteAtCaretOperation::Dispatch(PVInt32 commandId) {
  PVCommand command(commandId, nullptr);
  return pvDispatchCommand(*editor_, command);
}

void PVDeleteAtCaretOperation::Do() {
  // Whatever the dispatched steps do to the change count is dropped by putting this value back
  // after the group.
  const PVInt32 changeCount = editor_->GetChangeCount();
  bool done = false;
  {
    PVGroupScope group(*editor_, *this);
    editor_->BeginViewUpdate();
    const PVUpdateBracket bracket(editor_);
    try {
      done = DeleteForward();
    } catch (...) {
      // The view update is begun by hand, so the failure path has to end it by hand as well.
      editor_->EndViewUpdate(true);
      throw;
    }
    editor_->EndViewUpdate(true);
  }
  editor_->SetChangeCount(changeCount);
  if (!done) {
    // Whatever went before the refusal is taken out again.
    pvTakeBackGroupSteps(*this);
    // Taking the steps back can move the count again, so it is set a second time.
    editor_->SetChangeCount(changeCount);
    editor_->SelectSpan(PVSpan(beforeContainer_, beforeStart_, beforeEnd_));
    pvThrowFailure(&gDefaultFailure);
  }
  const PVCaretPos* after = editor_->GetSelection();
  afterContainer_ = after->GetContainer();
  // Only the start is kept, so Redo leaves a caret there.
  afterOffset_ = after->GetStart();
  PVGroupOperation::Do();
}

void PVDeleteAtCaretOperation::Undo() {
  PVGroupOperation::Undo();
  editor_->SelectSpan(PVSpan(beforeContainer_, beforeStart_, beforeEnd_));
}

void PVDeleteAtCaretOperation::Redo() {
  PVGroupOperation::Redo();
  editor_->SelectSpan(PVSpan(afterContainer_, afterOffset_, afterOffset_));
}

bool PVDeleteAtCaretOperation::DeleteForward() {
  if (!position_.IsEditable()) {
    pvShowEditRefused(*editor_, kMsgDeleteRefused);
    return false;
  }
  const bool selection = !position_.IsCollapsed();
  bool deleted = false;
  const bool stopped = RunPasses(deleted);
  // A selection ends here, whatever the passes achieved. A caret goes on only if nothing was
  // deleted: at the end of a block's text StepForward answers kStop, no pass deletes, and the
  // following block is joined.
  if (selection || deleted) return stopped || deleted;
  if (TagsShown() && RemoveTagsAtEnd()) return true;
  return JoinFollowingBlock();
}

bool PVDeleteAtCaretOperation::RunPasses(bool& deleted) {
  if (RemoveEmptyInlines(TagsShown())) {
    deleted = true;
    return true;
  }
  bool stop = false;
  // A pass that deletes an ordinary unit sets stop. One that deletes only white space at the edge
  // of the text leaves it false, so the next pass goes on to what follows.
  for (int pass = 0; pass < kMaxPasses && !stop; ++pass) {
    const PVSpan passStart(position_);
    if (ExtendToNextUnit() != Unit::kFound) break;
    if (!position_.IsEditable()) break;
    // On the first pass an unchanged position is normal, since a selection is taken as it stands.
    // Later it means that the last attempt did nothing and would be repeated.
    if (pass > 0 && !deleted && position_.Equals(passStart)) break;  // no progress
    bool once = false;
    DeleteOnce(once, stop);
    deleted = deleted || once;
  }
  return stop;
}

PVDeleteAtCaretOperation::Unit PVDeleteAtCaretOperation::ExtendToNextUnit() {
  if (!position_.IsCollapsed()) {
    // A selection of all of an element's content in element content takes
    // the element itself, and so outward while it is its parent's only child.
    if (!TagsShown())
      while (CoversAllOfElementContent()) position_.SelectNode();
    return Unit::kFound;
  }
  // Looked up again for each pass, because the previous one may have changed the tree around the
  // caret.
  startBlock_ = pvEnclosingEditingBlock(*editor_, position_.GetContainer());
  return StepForward();
}

// Moves the caret out of finished containers and into children until position_ covers a unit. When
// kFound comes with a position that is still collapsed, the caret stands in an empty element, and
// DeleteOnce deals with that.
PVDeleteAtCaretOperation::Unit PVDeleteAtCaretOperation::StepForward() {
  for (;;) {
    PVNode* container = position_.GetContainer();
    if (!container) return Unit::kNone;
    if (startBlock_ && container != startBlock_ && !container->HasAncestor(startBlock_)) return Unit::kStop;
    if (IsRemovableEmpty(container) || IsDeclaredEmpty(container)) return Unit::kFound;
    const PVUInt32 at = position_.GetStart();
    if (at >= container->GetLength()) {
      // Over the end of the container, but never out of the block.
      if (TagsShown() || container == startBlock_ || !container->GetParent()) return Unit::kStop;
      position_.SelectAfterNode();
      continue;
    }
    // A reference or an object shown as a unit fills one offset, so the extent from at to at + 1
    // takes it whole. Another child is entered only if the tags are hidden and it has text;
    // otherwise the search stops before it.
    if (PVNode* child = pvChildAnchoredAt(container, at)) {
      if (editor_->HasActiveFormatInfo(child) || child->IsReference()) {
        position_.Set(at, at + 1);
        return Unit::kFound;
      }
      if (TagsShown() || !child->HasText()) return Unit::kStop;
      position_.Set(0, 0, child);
      continue;
    }
    // In preformatted text each space counts, so a single character goes; elsewhere a run of white
    // space goes together.
    const PVUInt32 end =
        editor_->IsPreformattedText(container) ? pvCharacterEnd(container, at) : pvWhiteSpaceExtentEnd(container, at);
    position_.Set(at, end);
    return Unit::kFound;
  }
}

void PVDeleteAtCaretOperation::DeleteOnce(bool& deleted, bool& stop) {
  // These three values must be read before the deletion, which removes the text they describe. The
  // goal must also be read before SelectPosition replaces the editor's selection.
  const bool boundarySpace = pvIsWhiteSpaceAtBoundary(position_);
  const bool markAtEnd = PVRevisionMarks(position_.GetContainer()).FindCovering(position_.GetEnd()) != nullptr;
  const bool hadGoal = PVCaretPos(*editor_->GetSelection()).GetGoal() != nullptr;
  SelectPosition();
  const bool ok = Dispatch(pvcmd::kDelete);
  if (ok) ShowCaretBesideMark(markAtEnd, hadGoal);
  PositionFromSelection();
  if (TagsShown()) {
    deleted = ok;
    stop = ok && !boundarySpace;
    // With the tags shown, one empty element is tried only if the deletion failed or took mere
    // edge space.
    if ((!ok || boundarySpace) && RemoveEmptyInlines(true)) deleted = stop = true;
    return;
  }
  // An empty element taken away is the unit itself: nothing after it goes.
  const bool removed = RemoveEmptyInlines(false);
  deleted = ok || removed;
  // Deleting a letter stops the passes; deleting a space at the edge beside another space does
  // not, unless an empty element went too.
  stop = (ok && !boundarySpace) || removed;
}

// A deletion that leaves the caret at a deletion mark shows it on the side
// it had: before the mark when a mark held the deleted extent's end and
// nothing else decided the side, else after the last mark there.
void PVDeleteAtCaretOperation::ShowCaretBesideMark(bool markAtEnd, bool hadGoal) {
  const PVCaretPos* now = editor_->GetSelection();
  const PVRevisionMarks marks(now->GetContainer());
  PVRevisionMark* first = marks.FirstDeletionAt(now->GetStart());
  if (!first) return;
  PVCaretPos caret(*now);
  if (markAtEnd && !hadGoal && !editor_->TracksEdits())
    caret.BindMark(first, PVCaretGoal::kBefore);
  else
    caret.BindMark(marks.LastDeletionAt(now->GetStart()), PVCaretGoal::kAfter);
  editor_->SetSelection(caret);
}

// The parent is required because SelectNode moves the position out to it. The loop in
// ExtendToNextUnit thus ends at the root, or at the first container that has other children or no
// element content.
bool PVDeleteAtCaretOperation::CoversAllOfElementContent() const {
  const PVNode* container = position_.GetContainer();
  return container && container->IsElement() && container->GetParent() && editor_->HasElementContent(container) &&
         !position_.ChildBeforeStart() && !position_.FirstChildAtOrAfterEnd();
}

bool PVDeleteAtCaretOperation::IsDeclaredEmpty(const PVNode* node) const {
  const PVDocType* doctype = editor_->GetDocType();
  // Negative ids are kept from the content lookup.
  return doctype && node->IsElement() && node->GetElementId() >= 0 &&
         doctype->GetContentKind(node->GetElementId()) == kPVContentEmpty;
}

bool PVDeleteAtCaretOperation::IsRemovableEmpty(const PVNode* node) {
  if (!node->IsElement() || !node->GetParent() || node->HasRealContent() || IsDeclaredEmpty(node)) return false;
  if (pvIsEditingBlock(*editor_, node)) return false;
  const PVSpan at(const_cast<PVNode*>(node), 0, 0);
  // The empty span only serves to ask whether the tags may go; the node is not changed through it.
  return at.IsEditable() && editor_->MayUnwrap(at, false) == PVDocTarget::kAllowed;
}

bool PVDeleteAtCaretOperation::RemoveEmptyInlines(bool once) {
  bool removed = false;
  // The condition is tested again on the new container, so removal works outward: once an empty
  // element is gone, a parent left empty by that goes next, unless once is set.
  while (position_.IsCollapsed() && IsRemovableEmpty(position_.GetContainer())) {
    SelectPosition();
    if (!Dispatch(pvcmd::kRemoveContainerTags)) break;
    PositionFromSelection();
    removed = true;
    if (once) break;
  }
  return removed;
}

// With the tags shown, Delete at the end of an inline element's text, or
// just before an inline child, takes that element's tags away.
bool PVDeleteAtCaretOperation::RemoveTagsAtEnd() {
  PVNode* container = position_.GetContainer();
  const PVUInt32 at = position_.GetStart();
  PVNode* child = pvChildAnchoredAt(container, at);
  const bool atEnd = at >= container->GetLength();
  // With a child at the caret only the child counts, and it must not be a block. Without one, the
  // caret must be at the end of a container that is not a block.
  if (child ? pvIsEditingBlock(*editor_, child) : !atEnd || pvIsEditingBlock(*editor_, container)) return false;
  if (child && !Dispatch(kMoveRight)) return false;
  return Dispatch(pvcmd::kRemoveContainerTags);
}

bool PVDeleteAtCaretOperation::JoinFollowingBlock() {
  const PVSpan saved(position_);
  // Only JoinError is handled here; other exceptions travel on to Do, which closes the view
  // update.
  try {
    JoinOrThrow();
    return true;
  } catch (JoinError error) {
    // The position has moved only if the join itself was refused; with nothing to join it was
    // never touched.
    if (error == JoinError::kRefused) {
      position_.Set(saved.GetStart(), saved.GetEnd(), saved.GetContainer());
      SelectPosition();
    }
    return false;
  }
}

void PVDeleteAtCaretOperation::JoinOrThrow() {
  PVNode* block = pvEnclosingEditingBlock(*editor_, position_.GetContainer());
  if (!block) throw JoinError::kNothingToJoin;
  PVNode* next = block->GetNext();
  if (!next || !pvIsEditingBlock(*editor_, next)) throw JoinError::kNothingToJoin;
  // The join is asked for from the second block, so the caret goes to its start first. Only the
  // directly following sibling qualifies.
  position_.Set(0, 0, next);
  SelectPosition();
  if (!Dispatch(pvcmd::kJoinToPreceding)) throw JoinError::kRefused;
}
