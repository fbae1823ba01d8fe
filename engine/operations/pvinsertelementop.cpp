/*
 * Inserts one ready-made node at the selection, splitting the enclosing elements until some level
 * accepts it. TakeArguments does the deciding: it fixes the position, has BuildNode make the node
 * and counts the splits, so a refusal there comes before any split. Do then splits, lets the base
 * class insert the fragment and sets the selection, and Undo reverses those steps. The position is
 * kept as it was before splitting, which still fits on Redo because Undo has joined everything
 * again.
 */
#include "engine/operations/pvinsertelementop.h"

#include "base/core/pvfailure.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/html/pvhtmlqueries.h"
#include "engine/operations/pvnewnodes.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/document/pvdoctarget.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvelement.h"
#include "model/nodes/pvnode.h"

namespace {

bool isInside(const PVNode* node, PVInt16 id) {
  for (; node; node = node->GetParent())
    if (node->IsElement() && node->GetElementId() == id) return true;
  return false;
}

}  // namespace

PVInsertElementOp::PVInsertElementOp(PVInt32 commandId, PVDocEditor* editor)
    : PVInsertOperation(commandId, editor), editor_(editor) {}

PVInsertElementOp::~PVInsertElementOp() = default;

bool PVInsertElementOp::IsHtmlMode() const {
  const PVDocType* doctype = editor_->GetDocType();
  return doctype && doctype->IsValidElementId(pvPageElementId(*editor_, u"body")) &&
         doctype->IsValidElementId(pvPageElementId(*editor_, u"img"));
}

std::unique_ptr<PVElement> PVInsertElementOp::NewElement(PVInt16 id) const {
  PVDocType* doctype = editor_->GetDocType();
  if (!doctype || !doctype->IsValidElementId(id)) return nullptr;
  return std::unique_ptr<PVElement>(pvNewElementOfType(doctype, id));
}

std::unique_ptr<PVNode> PVInsertElementOp::BuildNode(PVCommand&) {
  if (GetCommandId() != kInsertRule) return nullptr;
  return NewElement(pvPageElementId(*editor_, u"hr"));
}

// Collapses to the start, so a selected range is not replaced: the node goes in before it.
PVSpan PVInsertElementOp::InsertionPosition(const PVCaretPos& selection) {
  return PVSpan(selection.GetContainer(), selection.GetStart(), selection.GetStart());
}

void PVInsertElementOp::TakeArguments(PVCommand& command) {
  const PVCaretPos* selection = editor_->GetSelection();
  if (!selection || !GetDocument() || !GetDocument()->GetDocType()) pvThrowFailure(&gDefaultFailure);
  if (IsHtmlMode() && !isInside(selection->GetContainer(), pvPageElementId(*editor_, u"body"))) pvThrowFailure(&gDefaultFailure);
  selection_ = std::make_unique<PVCaretPos>(*selection);
  PVSpan at = InsertionPosition(*selection);
  // Out of comments, instructions and sections to the element that holds them.
  while (!at.GetContainer()->IsElement() && at.GetContainer()->GetParent()) {
    PVNode* holder = at.GetContainer();
    // The range covers the whole holder: a caret inside a comment at offset 2 of its parent
    // becomes 2 to 3 there. Since it is not collapsed, SplitsNeeded will not climb from it.
    at.Set(holder->GetAnchor(), holder->GetAnchor() + 1, holder->GetParent());
  }
  start_ = at.GetContainer();
  startFrom_ = at.GetStart();
  startTo_ = at.GetEnd();
  // The place must be set before BuildNode runs, because an override may read it to choose the
  // element.
  GetPlace().Set(startFrom_, startTo_, start_);
  built_ = BuildNode(command);
  if (!built_) pvThrowFailure(&gDefaultFailure);
  node_ = built_.get();
  splits_ = SplitsNeeded();
  if (splits_ < 0) {
    MayStandAt(GetPlace(), true);  // says why
    pvThrowFailure(&gDefaultFailure);
  }
  if (splits_ > 0) scratch_ = PVDocument::PVDocumentCopy(*GetDocument());
}

// Level 0 tests the position itself, level 1 the point just after its container, and so on. An
// image refused in a paragraph at offset 3 of the body is tried at body offset 4; if allowed
// there, the result is 1.
int PVInsertElementOp::SplitsNeeded() const {
  PVSpan at(start_, startFrom_, startTo_);
  for (int level = 0;; ++level) {
    if (MayStandAt(at, false)) return level;
    PVNode* container = at.GetContainer();
    // Only an element in an element splits, and only at a point.
    if (!container->IsElement() || !container->GetParent() || !container->GetParent()->GetParent() ||
        !at.IsCollapsed())
      return -1;
    const PVUInt32 after = container->GetAnchor() + 1;
    at.Set(after, after, container->GetParent());
  }
}

bool PVInsertElementOp::MayStandAt(const PVSpan& at, bool messages) const {
  if (node_->IsElement()) return editor_->MayInsertElement(at, node_->GetElementId(), messages) == PVDocTarget::kAllowed;
  return editor_->MayPasteNode(at, node_, messages) == PVDocTarget::kAllowed;
}

void PVInsertElementOp::BuildFragment() {
  PVInsertOperation::BuildFragment();
  PVSpan(GetFragment()->GetRoot(), 0, 0).InsertNode(built_.release());
}

PVInt32 PVInsertElementOp::Perform() { return kChanged; }

// The first run creates the copies, and Redo finds them in copies_ and reuses them. After each
// split the position moves between the container and its copy, so the next level sends the inner
// copy along into the outer one.
void PVInsertElementOp::Split() {
  PVSpan at(start_, startFrom_, startTo_);
  PVDocType* doctype = editor_->GetDocType();
  for (int level = 0; level < splits_; ++level) {
    auto* container = static_cast<PVElement*>(at.GetContainer());
    if (std::size_t(level) == copies_.size()) {
      PVElement* copy = pvNewElementLike(doctype, *container, container->GetElementId());
      PVSpan(scratch_->GetRoot(), 0, 0).InsertNode(copy);
      copies_.push_back(copy);
    }
    PVSpan point(container, at.GetStart(), at.GetStart());
    PVSpan half(copies_[level], 0, 0);
    editor_->SplitWithNode(point, half, *scratch_);
    const PVUInt32 after = container->GetAnchor() + 1;
    at.Set(after, after, container->GetParent());
  }
  GetPlace().Set(at.GetStart(), at.GetEnd(), at.GetContainer());
}

// Outermost first: the inner copy lies inside the outer one and stands next to its original only
// once the outer one is joined.
void PVInsertElementOp::Join() {
  for (auto copy = copies_.rbegin(); copy != copies_.rend(); ++copy) {
    PVSpan node(*copy, 0, 0);
    PVSpan back(scratch_->GetRoot(), 0, 0);
    editor_->MoveNodeJoining(node, back, *scratch_);
  }
}

void PVInsertElementOp::SelectInserted() {
  PVSpan& place = GetPlace();
  editor_->SetSelection(PVCaretPos(PVSpan(place.GetContainer(), place.GetEnd(), place.GetEnd()), editor_, false));
}

void PVInsertElementOp::Do() {
  const PVUpdateBracket bracket(editor_);
  Split();
  PVInsertOperation::Do();
  SelectInserted();
}

void PVInsertElementOp::Undo() {
  const PVUpdateBracket bracket(editor_);
  // The inserted node stands between the halves, so it must leave before they join; the saved
  // selection fits only the joined tree.
  PVInsertOperation::Undo();
  Join();
  editor_->SetSelection(*selection_);
}

void PVInsertElementOp::Redo() {
  const PVUpdateBracket bracket(editor_);
  Split();
  PVInsertOperation::Redo();
  SelectInserted();
}
