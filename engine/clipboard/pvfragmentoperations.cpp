/*
 * Implements editing commands that insert, replace or move document content. The inserting
 * operations share one course: TakeArguments checks the command and stores the place,
 * BuildFragment makes the content from what was stored, and Perform and Do work on that fragment.
 * The move operations check their spans in ExecuteCommand and hand them to the base class.
 * Arguments that fail a check end the command through refuse, which throws.
 */
#include "engine/clipboard/pvfragmentoperations.h"

#include "base/commands/pvcommand.h"
#include "base/commands/pvcommandargs.h"
#include "base/core/pvfailure.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/operations/pvnewnodes.h"
#include "model/document/pvdocument.h"
#include "model/document/pvspan.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvmarkedsection.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodekinds.h"
#include "model/revisions/pvrevisionmark.h"

namespace {

constexpr PVInt32 kDeleteCommand = 40;
constexpr PVInt32 kMoveByFragment = 280;

// Callers count on this not returning: they go on to dereference the pointers they have just
// tested.
void refuse() { pvThrowFailure(&gDefaultFailure); }

PVSpan wholeRoot(const PVDocument& document) {
  PVDocRoot* root = document.GetRoot();
  return PVSpan(root, 0, root->GetLength());
}

// The revision marks of the given fragment's nodes go to their copies.
void copyMarks(PVNode* given, PVNode* copy) {
  // Both trees are walked in step, so the marks land on the right nodes only while the copy has
  // the same shape as the given tree. The walk ends when either side runs out.
  for (PVNode *g = given->GetFirstChild(), *c = copy->GetFirstChild(); g && c;
       g = g->NextInSubtree(given), c = c->NextInSubtree(copy)) {
    const PVMarkList* marks = PVMarkList::Of(g);
    if (!marks) continue;
    PVMarkList* copied = marks->CloneList();
    copied->SetContainerOfActive(c);
    // AddProperty hands back a property that the node no longer holds, and it is deleted here.
    delete c->AddProperty(copied);
  }
}

// The target, or the places just before or after each container at whose
// start or end a collapsed target stands, outwards, that take the move.
bool findMovePosition(PVDocEditor& editor, const PVSpan& source, PVSpan& target) {
  PVNode* container = target.GetContainer();
  PVUInt32 start = target.GetStart();
  // The target is written only when a place is accepted. After a failed search it still holds the
  // original span, which the fallback to command 280 passes on.
  const auto takes = [&](PVNode* node, PVUInt32 a, PVUInt32 b) {
    if (editor.MayMove(source, PVSpan(node, a, b), false) == PVDocTarget::kRefused) return false;
    target.Set(a, b, node);
    return true;
  };
  if (takes(container, start, target.GetEnd())) return true;
  if (!target.IsCollapsed()) return false;
  // The climb stops below the document root, so no place directly in the root is tried by it.
  while (container->GetParent() && container->GetParent()->GetKind() != kKindDocRoot) {
    if (start != 0 && start != container->GetLength()) return false;
    // For a container at anchor 5, a target at its start becomes 5..5 in the parent, and one at
    // its end becomes 6..6. An empty container counts as its start. The anchor must be read before
    // container moves up to the parent.
    start = container->GetAnchor() + (start == 0 ? 0 : 1);
    container = container->GetParent();
    if (takes(container, start, start)) return true;
  }
  return false;
}

// Inside the edit bracket: the views wait and the update bracket is open.
template <class Step>
void inEditBracket(PVDocEditor& editor, Step step) {
  editor.BeginViewUpdate();
  {
    // The inner block closes the update bracket before the view update ends.
    const PVUpdateBracket bracket(&editor);
    step();
  }
  editor.EndViewUpdate(true);
}

}  // namespace

// ---- PVInsertFragmentOperation ----

PVInsertFragmentOperation::PVInsertFragmentOperation(PVDocEditor* editor)
    : PVInsertOperation(kCommandId, editor), editor_(editor) {
  changesDocument = true;
}

void PVInsertFragmentOperation::TakeArguments(PVCommand& command) {
  PVCommandArgs& args = pvRequireArgs(command);
  given_ = static_cast<PVDocument*>(args.NextObject());
  const auto* span = static_cast<const PVSpan*>(args.NextObject());
  tracking_ = static_cast<PVSpan*>(args.NextObject());
  if (!given_) refuse();
  // Without a span the selection is the place. The tracking span is optional too, and Do tests it
  // before use.
  if (!span) span = &pvRequireSelection(editor_);
  if (!pvSpanLiesIn(span, editor_->GetDocument())) refuse();
  GetPlace().Set(span->GetStart(), span->GetEnd(), span->GetContainer());
}

void PVInsertFragmentOperation::BuildFragment() {
  // The given document stays untouched. The operation works on its own copy, which the exchange
  // can move in and out of the document.
  std::unique_ptr<PVDocument> copy = editor_->CopySpanToNewDocument(wholeRoot(*given_));
  copyMarks(given_->GetRoot(), copy->GetRoot());
  SetFragment(std::move(copy));
}

PVInt32 PVInsertFragmentOperation::Perform() {
  return editor_->MayPasteNode(GetPlace(), GetFragment()->GetRoot(), true);
}

void PVInsertFragmentOperation::Do() {
  // Measured before the exchange, because the content leaves the fragment when it goes in. A
  // length of 3 placed at 4 sets the tracking span to 4..7.
  const PVUInt32 length = GetFragment()->GetRoot()->GetLength();
  inEditBracket(*editor_, [this] { PVInsertOperation::Do(); });
  const PVSpan& place = GetPlace();
  if (tracking_) tracking_->Set(place.GetStart(), place.GetStart() + length, place.GetContainer());
  // The span belongs to the command, so the operation must not hold on to it for a later undo or
  // redo.
  tracking_ = nullptr;
}

void PVInsertFragmentOperation::Undo() {
  inEditBracket(*editor_, [this] { PVInsertOperation::Undo(); });
}

void PVInsertFragmentOperation::Redo() {
  inEditBracket(*editor_, [this] { PVInsertOperation::Redo(); });
}

// ---- PVReplaceSpanOperation ----

PVReplaceSpanOperation::PVReplaceSpanOperation(PVDocEditor* editor)
    : PVInsertOperation(kCommandId, editor), editor_(editor) {
  changesDocument = true;
}

void PVReplaceSpanOperation::TakeArguments(PVCommand& command) {
  PVCommandArgs& args = pvRequireArgs(command);
  const auto* target = static_cast<const PVSpan*>(args.NextObject());
  given_ = static_cast<PVDocument*>(args.NextObject());
  if (!target || !given_ || !pvSpanLiesIn(target, editor_->GetDocument())) refuse();
  if (target->GetContainer()->IsInReadOnlyRegion() || !editor_->IsStructureEditable()) refuse();
  GetPlace().Set(target->GetStart(), target->GetEnd(), target->GetContainer());
  const PVCaretPos& selection = pvRequireSelection(editor_);
  // Exchange starts from this selection on Do and on Redo, and Undo restores it.
  savedContainer_ = selection.GetContainer();
  savedStart_ = selection.GetStart();
  savedEnd_ = selection.GetEnd();
}

void PVReplaceSpanOperation::BuildFragment() { SetFragment(editor_->CopySpanToNewDocument(wholeRoot(*given_))); }

PVInt32 PVReplaceSpanOperation::Ask() {
  const PVSpan& place = GetPlace();
  PVNode* content = GetFragment()->GetRoot();
  // Nothing replaced by nothing is allowed without asking the editor. A fragment with content is
  // asked about as a paste, and an empty fragment over a span such as 4..9 as a deletion.
  if (place.IsCollapsed() && content->GetLength() == 0) return PVDocTarget::kAllowed;
  return content->GetLength() > 0 ? editor_->MayPasteNode(place, content, true)
                                  : editor_->MayDeleteSelection(place, kDeleteCommand, true);
}

PVInt32 PVReplaceSpanOperation::Perform() {
  const PVInt32 answer = Ask();
  return answer == PVDocTarget::kRefused ? kFailed : answer;
}

// The selection follows the exchange as a live span. When it stood in the
// content that went out, it went out with it, into the root that holds that
// content now: it leaves that root (whatever the step did, so that no root
// keeps a span that is gone) and comes back where the content was.
template <class Step>
void PVReplaceSpanOperation::Exchange(Step step) {
  PVSpan follow(savedContainer_, savedStart_, savedEnd_);
  PVDocRoot* root = editor_->GetDocument()->GetRoot();
  // The root now points to a local object, so the span has to be taken off on each way out,
  // including an exception.
  root->AddSpan(&follow);
  const auto leave = [&follow] {
    // The holder is looked up afresh, since the span may have moved to another root along with the
    // content.
    if (PVDocRoot* holder = follow.GetRootNode(); holder && holder->HasSpan(&follow)) holder->RemoveSpan(&follow);
  };
  try {
    inEditBracket(*editor_, step);
  } catch (...) {
    leave();
    throw;
  }
  leave();
  // Another root means that the selection went out with the old content, so it becomes a caret at
  // the start of the place.
  if (follow.GetRootNode() != root) {
    const PVSpan& place = GetPlace();
    follow.Set(place.GetStart(), place.GetStart(), place.GetContainer());
  }
  editor_->SetSelection(PVCaretPos(follow, editor_, false));
}

void PVReplaceSpanOperation::Do() {
  Exchange([this] { PVInsertOperation::Do(); });
}

void PVReplaceSpanOperation::Undo() {
  inEditBracket(*editor_, [this] { PVInsertOperation::Undo(); });
  // The old content is back in the document by now, so the saved container and offsets fit again
  // and no live span is needed.
  editor_->SelectSpan(PVSpan(savedContainer_, savedStart_, savedEnd_));
}

void PVReplaceSpanOperation::Redo() {
  Exchange([this] { PVInsertOperation::Redo(); });
}

// ---- PVMoveSpanOperation ----

PVMoveSpanOperation::PVMoveSpanOperation(PVDocEditor* editor) : PVMoveOperation(kCommandId, *editor) {}

void PVMoveSpanOperation::ExecuteCommand(PVCommand& command) {
  PVDocEditor& editor = GetEditor();
  PVCommandArgs& args = pvRequireArgs(command);
  const auto* source = static_cast<const PVSpan*>(args.NextObject());
  const auto* target = static_cast<const PVSpan*>(args.NextObject());
  PVDocument* document = editor.GetDocument();
  // Membership in the document is tested first, because the tests that follow read the spans'
  // containers.
  if (!pvSpanLiesIn(source, document) || !pvSpanLiesIn(target, document) || source->IsCollapsed()) refuse();
  if (source->GetContainer()->IsInReadOnlyRegion() || target->GetContainer()->IsInReadOnlyRegion()) refuse();
  if (!editor.IsStructureEditable() || target->IsInside(*source, true)) refuse();
  if (editor.MayMove(*source, *target, true) == PVDocTarget::kRefused) refuse();
  SetSpans(*source, *target);
}

// ---- PVMoveSelectionOperation ----

PVMoveSelectionOperation::PVMoveSelectionOperation(PVDocEditor* editor) : PVMoveOperation(kCommandId, *editor) {}

void PVMoveSelectionOperation::ExecuteCommand(PVCommand& command) {
  PVDocEditor& editor = GetEditor();
  const auto* given = static_cast<const PVSpan*>(command.GetPointer());
  if (!pvSpanLiesIn(given, editor.GetDocument())) refuse();
  editor.CheckNotInEntity(given->GetContainer());
  if (given->GetContainer()->IsInReadOnlyRegion()) refuse();
  const PVCaretPos& selection = pvRequireSelection(&editor);
  // Source and target are local copies: the search rewrites the target, and the command's own span
  // is const.
  PVSpan source(selection.GetContainer(), selection.GetStart(), selection.GetEnd());
  if (source.IsCollapsed()) refuse();
  PVSpan target(given->GetContainer(), given->GetStart(), given->GetEnd());
  if (findMovePosition(editor, source, target)) {
    SetSpans(source, target);
    return;
  }
  PVCommand byFragment(kMoveByFragment, nullptr);
  auto args = std::make_unique<PVCommandArgs>();
  // The arguments point to the local spans, which must last until the dispatch returns.
  args->Append(PVCommandArg::MakeObject(&source));
  args->Append(PVCommandArg::MakeObject(&target));
  byFragment.SetArgs(std::move(args));
  pvDispatchCommand(editor, byFragment);
  // Command 280 has had its turn with the move, so this operation ends by throwing, whatever the
  // outcome, instead of going on without spans.
  refuse();
}

// ---- PVMarkedSectionCopyOperation ----

PVMarkedSectionCopyOperation::PVMarkedSectionCopyOperation(PVDocEditor* editor)
    : PVInsertOperation(kCommandId, editor), editor_(editor) {
  changesDocument = true;
}

void PVMarkedSectionCopyOperation::TakeArguments(PVCommand& command) {
  PVCommandArgs& args = pvRequireArgs(command);
  const auto* span = static_cast<const PVSpan*>(args.NextObject());
  if (!pvSpanLiesIn(span, editor_->GetDocument())) refuse();
  const PVNode* container = span->GetContainer();
  // The span's direct container must itself be the marked section; one further up does not count.
  if (container->GetKind() != kKindMarkedSection || container->IsInReadOnlyRegion()) refuse();
  section_ = static_cast<const PVMarkedSectionNode*>(container);
  constexpr PVUInt16 kTextContent =
      PVMarkedSectionNode::kCData | PVMarkedSectionNode::kRCData | PVMarkedSectionNode::kIgnore;
  // A single one of the three status bits is enough to refuse.
  if (editor_->GetDocument()->IsXml() || (section_->GetStoredEffectiveStatus() & kTextContent)) refuse();
  GetPlace().Set(span->GetStart(), span->GetEnd(), span->GetContainer());
}

void PVMarkedSectionCopyOperation::BuildFragment() {
  // The base class must build the fragment first, since the empty section is then inserted at the
  // start of its root.
  PVInsertOperation::BuildFragment();
  PVNode* copy = section_->CopyEmpty();
  PVSpan(GetFragment()->GetRoot(), 0, 0).InsertNode(copy);
}
