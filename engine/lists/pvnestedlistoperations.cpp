/*
 * Moves list items one level deeper or shallower when the selection lies in a list part.
 * ExecuteCommand settles everything beforehand: the run of items, the target offsets, and any new
 * elements, which wait in scratch documents. Apply then carries out those stored moves and Revert
 * takes them back in the opposite order, so both rely on node pointers and offsets recorded
 * against the unchanged tree. Do, Undo and Redo call the pair with tracking suspended, or, under
 * Track Changes, exchange one prepared replacement of the region instead.
 */
#include "engine/lists/pvnestedlistoperations.h"
#include "engine/lists/pvlistnodetype.h"

#include "base/core/pvfailure.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pvtrackingsuspension.h"
#include "engine/lists/pvtrackedrework.h"
#include "engine/operations/pvnewnodes.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvelement.h"
#include "model/nodes/pvnode.h"

namespace {

bool isList(const PVDocEditor& editor, const PVNode* node) { return editor.IsList(pvListNodeType(node)); }

// A header, item, term or definition; a list itself is no list part.
bool isListPart(const PVDocEditor& editor, const PVNode* node) {
  const PVDocType* doctype = editor.GetDocType();
  const PVInt16 id = pvListNodeType(node);
  return doctype && id != kPVNoElement && doctype->IsAnyListPart(id) && !editor.IsList(id);
}

// The search starts at the node itself, so a selection directly inside an item finds that item;
// the innermost part wins, and a null node gives null.
PVNode* enclosingListPart(const PVDocEditor& editor, PVNode* node) {
  for (PVNode* n = node; n; n = n->GetParent())
    if (isListPart(editor, n)) return n;
  return nullptr;
}

// A new element of the type in a scratch document of its own, with the
// attribute values of the model when both hold some.
PVNode* newElementIn(std::unique_ptr<PVDocument>& scratch, PVDocument& document, PVInt16 type, PVNode* model) {
  // The caller must keep the scratch document for as long as it uses the returned raw pointer,
  // since the element waits there until an operation puts it into the tree.
  scratch = PVDocument::PVDocumentCopy(document);
  PVElement* element = pvNewElementOfType(document.GetDocType(), type);
  if (model && model->IsAttrElement() && element->IsAttrElement())
    element->CopyAttrsFrom(static_cast<PVElement*>(model), document.GetDocType(), document.GetDocType());
  PVSpan(scratch->GetRoot(), 0, 0).InsertNode(element);
  return element;
}

// Pairs BeginEdit with EndEdit by scope, so the edit is also closed when a step throws. Copying is
// barred because a copy would call EndEdit a second time for one BeginEdit.
class EditBracket {
public:
  explicit EditBracket(PVDocEditor& editor) : editor_(editor) { editor_.BeginEdit(); }
  ~EditBracket() { editor_.EndEdit(); }
  EditBracket(const EditBracket&) = delete;
  EditBracket& operator=(const EditBracket&) = delete;

private:
  PVDocEditor& editor_;
};

}  // namespace

bool pvIsNestedListOutdent(const PVDocEditor& editor) {
  const PVCaretPos* selection = editor.GetSelection();
  PVNode* k = selection ? selection->GetContainer() : nullptr;
  if (!k) return false;
  // A selection lying directly in a nested list has that list as its container, so its parent is
  // tested here; the search below would instead find the item that holds the list.
  if (isList(editor, k) && isListPart(editor, k->GetParent())) return true;
  const PVNode* part = enclosingListPart(editor, k);
  const PVNode* list = part ? part->GetParent() : nullptr;
  return list && isListPart(editor, list->GetParent());
}

bool pvIsNestedListIndent(const PVDocEditor& editor) {
  const PVCaretPos* selection = editor.GetSelection();
  PVNode* k = selection ? selection->GetContainer() : nullptr;
  return k && (isList(editor, k) || enclosingListPart(editor, k));
}

// ---- The common part ----

PVNestedListOperation::PVNestedListOperation(PVInt32 commandId, PVDocEditor* editor)
    : PVDocOperation(commandId, editor), editor_(editor) {
  changesDocument = true;
  keptInHistory = true;
}

bool PVNestedListOperation::IsListPart(const PVNode* node) const { return isListPart(*editor_, node); }
bool PVNestedListOperation::IsList(const PVNode* node) const { return isList(*editor_, node); }

PVNode* PVNestedListOperation::LastElementChild(const PVNode* node) {
  PVNode* last = nullptr;
  for (PVNode* c = node->GetFirstChild(); c; c = c->GetNext())
    if (c->IsElement()) last = c;
  return last;
}

PVNode* PVNestedListOperation::PreviousElement(const PVNode* node) {
  for (PVNode* n = node->GetPrev(); n; n = n->GetPrev())
    if (n->IsElement()) return n;
  return nullptr;
}

PVNode* PVNestedListOperation::NextElement(const PVNode* node) {
  for (PVNode* n = node->GetNext(); n; n = n->GetNext())
    if (n->IsElement()) return n;
  return nullptr;
}

// Fixes the run of items to move and must come first in ExecuteCommand, as the other steps read
// list_, from_ and length_. A selection in the list itself takes the element children it covers;
// otherwise the one enclosing list part moves.
void PVNestedListOperation::TakeMovedItems() {
  const PVCaretPos& selection = pvRequireSelection(editor_);
  selection_.emplace(selection);
  PVNode* k = selection.GetContainer();
  if (IsList(k)) {
    for (PVNode* c = k->GetFirstChild(); c; c = c->GetNext()) {
      const PVUInt32 a = c->GetAnchor();
      // The end is exclusive, so a collapsed selection directly in a list covers no child and ends
      // in the failure below.
      if (!c->IsElement() || a < selection.GetStart() || a >= selection.GetEnd()) continue;
      if (!firstMoved_) firstMoved_ = c;
      lastMoved_ = c;
    }
    selectMoved_ = true;
  } else {
    firstMoved_ = lastMoved_ = enclosingListPart(*editor_, k);
  }
  if (!firstMoved_ || !IsList(firstMoved_->GetParent())) pvThrowFailure(&gDefaultFailure);
  list_ = firstMoved_->GetParent();
  from_ = firstMoved_->GetAnchor();
  // The length counts everything between the first and last item, text nodes included. With items
  // at offsets 0 and 2 and white space at 1, it is 2 + 1 - 0 = 3.
  length_ = lastMoved_->GetAnchor() + 1 - from_;
}

// A move and its reverse are given the same slot, so Apply and Revert must agree on which slot
// belongs to which move.
void PVNestedListOperation::Move(PVNode* from, PVUInt32 at, PVUInt32 length, PVNode* to, PVUInt32 where,
                                 std::unique_ptr<PVObject>& slot) {
  PVSpan source(from, at, at + length);
  PVSpan target(to, where, where);
  editor_->MoveSpanTo(source, target, &slot);
}

// A length of 0 is used too: it puts an emptied list back without content, to be refilled
// afterwards.
void PVNestedListOperation::Wrap(PVNode* container, PVUInt32 at, PVUInt32 length, PVNode* wrapper,
                                 PVDocument& scratch) {
  PVSpan range(container, at, at + length);
  PVSpan held(wrapper, 0, 0);
  editor_->RewrapNode(range, held, scratch);
}

// The reverse of Wrap: the content stays in the wrapper's place, while the wrapper itself goes to
// the scratch document, from which Wrap can fetch it again.
void PVNestedListOperation::Unwrap(PVNode* wrapper, PVDocument& scratch) {
  PVSpan node(wrapper, 0, 0);
  PVSpan into(scratch.GetRoot(), 0, 0);
  editor_->UnwrapNodeTo(node, into, scratch);
}

// The offset is where the run begins in its new container. Only a selection made in the list
// itself is widened to the moved run; a caret inside an item keeps its own container and offsets.
void PVNestedListOperation::SelectResult(PVNode* movedTo, PVUInt32 at) {
  if (!selectMoved_) {
    SelectAsBefore();
    return;
  }
  editor_->SelectSpan(PVSpan(movedTo, at, at + length_));
}

void PVNestedListOperation::SelectAsBefore() {
  editor_->SetSelection(*selection_);
  editor_->ResyncSelection();
}

PVNestedListOperation::~PVNestedListOperation() = default;

void PVNestedListOperation::ReworksRegion(PVNode* container, PVUInt32 start, PVUInt32 end) {
  regionContainer_ = container;
  regionStart_ = start;
  regionEnd_ = end;
}

void PVNestedListOperation::Do() {
  {
    const EditBracket bracket(*editor_);
    if (editor_->TracksEdits() && regionContainer_)
      rework_ = std::make_unique<PVTrackedRework>(*editor_, regionContainer_, regionStart_, regionEnd_);
    {
      // The suspension has its own scope because Exchange below has to run with tracking in force
      // again.
      const PVTrackingSuspension untracked(*editor_);
      Apply();
      if (rework_) {
        rework_->TakeResult();
        // With the result taken, the tree goes back to its old state, so that Exchange starts from
        // the original region.
        Revert();
      }
    }
    if (rework_) rework_->Exchange();
  }
  PVDocOperation::Do();
}

void PVNestedListOperation::Undo() {
  {
    const EditBracket bracket(*editor_);
    // The presence of rework_, settled by Do, decides the path here and in Redo; the tracking
    // setting at the time of undo does not matter.
    if (rework_) {
      rework_->Exchange();
      SelectAsBefore();
    } else {
      const PVTrackingSuspension untracked(*editor_);
      Revert();
    }
  }
  PVDocOperation::Undo();
}

void PVNestedListOperation::Redo() {
  {
    const EditBracket bracket(*editor_);
    if (rework_) {
      rework_->Exchange();
    } else {
      const PVTrackingSuspension untracked(*editor_);
      // Apply can run again with the stored offsets because Revert has restored the tree they were
      // recorded against.
      Apply();
    }
  }
  PVDocOperation::Redo();
}

// ---- Indent ----

PVNestedIndentOperation::PVNestedIndentOperation(PVDocEditor* editor)
    : PVNestedListOperation(kCommandId, editor) {}

PVNestedIndentOperation::~PVNestedIndentOperation() = default;

void PVNestedIndentOperation::ExecuteCommand(PVCommand&) {
  TakeMovedItems();
  PVNode* previous = PreviousElement(firstMoved_);
  // The first item of a list has no preceding item to go under, so it cannot be indented.
  if (!previous) pvThrowFailure(&gDefaultFailure);
  // The region begins at the preceding item because that item receives the run. With it at offset
  // 0 and one item moving from offset 2, the region is [0, 3).
  ReworksRegion(list_, previous->GetAnchor(), from_ + length_);
  const PVInt16 type = list_->GetElementId();
  if (!selectMoved_) TakeLiftedList(type);
  // Only the last element child counts: appending to an earlier list would place the items before
  // content that they follow now.
  if (PVNode* last = LastElementChild(previous); last && last->GetElementId() == type) {
    target_ = last;
    at_ = last->GetLength();
    // The lifted list's items will join the existing list, so its own element is left over and
    // needs a scratch document to wait in for undo.
    if (lifted_) emptied_ = PVDocument::PVDocumentCopy(*GetDocument());
    return;
  }
  target_ = previous;
  at_ = previous->GetLength();
  if (editor_->MayInsertElement(PVSpan(previous, at_, at_), type, false) == PVDocTarget::kRefused)
    pvThrowFailure(&gDefaultFailure);
  // A lifted list is the new list itself.
  if (!lifted_) newListNode_ = newElementIn(newList_, *GetDocument(), type, nullptr);
}

// The first list of the item's own list type inside the moving item: it
// comes out with the item, which becomes its first item, so that what was
// nested one level below the item stays one level below its old list.
void PVNestedIndentOperation::TakeLiftedList(PVInt16 type) {
  for (PVNode* c = firstMoved_->GetFirstChild(); c; c = c->GetNext())
    if (c->IsElement() && c->GetElementId() == type) {
      lifted_ = c;
      liftedAnchor_ = c->GetAnchor();
      // Everything from the inner list to the end of the item goes along. In an item of length 4
      // with the list at offset 1, that is 3.
      liftedLength_ = firstMoved_->GetLength() - liftedAnchor_;
      return;
    }
}

void PVNestedIndentOperation::Apply() {
  if (lifted_) {
    // The inner list and what follows it go first; the item then heads it.
    Move(firstMoved_, liftedAnchor_, liftedLength_, target_, at_, trailingSlot_);
    // The inner list must already be outside the item here; otherwise the item would be moved into
    // its own descendant.
    Move(list_, from_, length_, lifted_, 0, movedSlot_);
    if (emptied_) {
      // Measured after the item has joined, so that Revert can wrap the same stretch again: one
      // moved item and two old ones give 3.
      liftedContent_ = lifted_->GetLength();
      Unwrap(lifted_, *emptied_);
    }
    SelectAsBefore();
    return;
  }
  Move(list_, from_, length_, target_, at_, movedSlot_);
  // The items already stand in the preceding item at at_, and the new list closes around them
  // there; counted within that list they begin at 0.
  if (newListNode_) Wrap(target_, at_, length_, newListNode_, *newList_);
  SelectResult(newListNode_ ? newListNode_ : target_, newListNode_ ? 0 : at_);
}

void PVNestedIndentOperation::Revert() {
  if (lifted_) {
    // The lifted list must stand again as an element before the item can be taken out of its
    // start, and the item must be back in its old list before it can receive the inner list.
    if (emptied_) Wrap(target_, at_, liftedContent_, lifted_, *emptied_);
    Move(lifted_, 0, length_, list_, from_, movedSlot_);
    Move(target_, at_, liftedLength_, firstMoved_, liftedAnchor_, trailingSlot_);
    SelectAsBefore();
    return;
  }
  if (newListNode_) Unwrap(newListNode_, *newList_);
  Move(target_, at_, length_, list_, from_, movedSlot_);
  SelectAsBefore();
}

// ---- Outdent ----

PVNestedOutdentOperation::PVNestedOutdentOperation(PVDocEditor* editor)
    : PVNestedListOperation(kCommandId, editor) {}

PVNestedOutdentOperation::~PVNestedOutdentOperation() = default;

void PVNestedOutdentOperation::ExecuteCommand(PVCommand&) {
  TakeMovedItems();
  holder_ = list_->GetParent();
  // Outdenting here needs an outer item that holds the list and has a parent to receive the run.
  if (!IsListPart(holder_) || !holder_->GetParent()) pvThrowFailure(&gDefaultFailure);
  outer_ = holder_->GetParent();
  // The run lands right after the outer item. Taking items out of the inner list does not shift
  // offsets in the outer container, so this value holds for both Apply and Revert.
  destination_ = holder_->GetAnchor() + 1;
  ReworksRegion(outer_, holder_->GetAnchor(), destination_);
  // Recorded now because the list may leave its holder during Apply, and Revert needs the place to
  // return it to.
  listAnchor_ = list_->GetAnchor();
  TakeRetypes();
  TakeTrailing();
}

// Picks new element types for parts that do not suit the outer list: items going into a list that
// is neither bulleted nor numbered become definitions, and terms or definitions going into a
// bulleted or numbered one become its items. Parts already of the right type are left alone.
void PVNestedOutdentOperation::TakeRetypes() {
  PVDocType& doctype = *GetDocument()->GetDocType();
  const PVInt16 outerType = outer_->GetElementId();
  const bool outerItemised = doctype.IsBulletedOrNumberedList(outerType);
  const bool itemsMove = editor_->IsListItem(firstMoved_);
  // The last moved node is the first one or a later sibling of it, so the walk always reaches the
  // break.
  for (PVNode* node = firstMoved_;; node = node->GetNext()) {
    if (IsListPart(node)) {
      const PVInt16 id = node->GetElementId();
      PVInt16 type = kPVNoElement;
      if (itemsMove && !outerItemised) type = doctype.DefinitionDefinitionId();
      else if (outerItemised && (doctype.IsDefinitionTerm(id) || doctype.IsDefinitionDefinition(id)))
        type = doctype.ListItemElementFor(outerType);
      if (type != kPVNoElement && type != id) {
        Retype retype{node, nullptr, nullptr};
        retype.waiting = newElementIn(retype.scratch, *GetDocument(), type, node);
        retypes_.push_back(std::move(retype));
      }
    }
    if (node == lastMoved_) break;
  }
}

// Decides where the items after the run go: under the last moved item, which keeps them in reading
// order and at their depth. They join the list that ends that item, if it has one of the same
// type. Otherwise, in a list a, b, c, moving b puts c into a new list while a stays behind, and
// moving a takes the old list itself along with b and c.
void PVNestedOutdentOperation::TakeTrailing() {
  const bool before = PreviousElement(firstMoved_) != nullptr;
  const bool after = NextElement(lastMoved_) != nullptr;
  trailingLength_ = list_->GetLength() - (lastMoved_->GetAnchor() + 1);
  if (PVNode* last = LastElementChild(lastMoved_); last && last->GetElementId() == list_->GetElementId()) nested_ = last;
  if (after && nested_) trailing_ = Trailing::kIntoNested;
  else if (after && before) trailing_ = Trailing::kIntoNewList;
  else if (after) trailing_ = Trailing::kListItself;
  if (trailing_ == Trailing::kIntoNewList) newListNode_ = newElementIn(newList_, *GetDocument(), list_->GetElementId(), list_);
  // A list that keeps nothing goes.
  if (!before && (!after || nested_)) emptied_ = PVDocument::PVDocumentCopy(*GetDocument());
}

// Each item and its new element trade places around the item's content;
// the selection follows into the element that is now in the tree.
void PVNestedOutdentOperation::ExchangeRetypes() {
  // Running this twice restores the start, since the swap reverses the roles. The other members
  // still point to the original elements, so it must run last in Apply and first in Revert, when
  // those originals are in the tree.
  for (Retype& r : retypes_) {
    editor_->ExchangeContainer(r.inTree, r.waiting, *r.scratch);
    std::swap(r.inTree, r.waiting);
    if (selection_->GetContainer() == r.waiting)
      selection_->Set(selection_->GetStart(), selection_->GetEnd(), r.inTree);
  }
}

void PVNestedOutdentOperation::Apply() {
  Move(list_, from_, length_, outer_, destination_, movedSlot_);
  // With the run gone, the trailing content begins at from_. In a list of length 5 whose items at
  // 1 and 2 moved, the trailing length is 5 - 3 = 2, starting at offset 1.
  switch (trailing_) {
    case Trailing::kNone:
      break;
    case Trailing::kIntoNested:
      trailingAt_ = nested_->GetLength();
      Move(list_, from_, trailingLength_, nested_, trailingAt_, trailingSlot_);
      break;
    case Trailing::kIntoNewList:
      trailingAt_ = lastMoved_->GetLength();
      Move(list_, from_, trailingLength_, lastMoved_, trailingAt_, trailingSlot_);
      Wrap(lastMoved_, trailingAt_, trailingLength_, newListNode_, *newList_);
      break;
    case Trailing::kListItself:
      trailingAt_ = lastMoved_->GetLength();
      // The list now holds only what the run left behind, so it moves as a single child of its
      // holder.
      Move(holder_, listAnchor_, 1, lastMoved_, trailingAt_, trailingSlot_);
      break;
  }
  if (emptied_) Unwrap(list_, *emptied_);
  ExchangeRetypes();
  SelectResult(outer_, destination_);
}

void PVNestedOutdentOperation::Revert() {
  ExchangeRetypes();
  // The emptied list has to stand in its holder again before the moves below can put items into
  // it.
  if (emptied_) Wrap(holder_, listAnchor_, 0, list_, *emptied_);
  switch (trailing_) {
    case Trailing::kNone:
      break;
    case Trailing::kIntoNested:
      Move(nested_, trailingAt_, trailingLength_, list_, from_, trailingSlot_);
      break;
    case Trailing::kIntoNewList:
      Unwrap(newListNode_, *newList_);
      Move(lastMoved_, trailingAt_, trailingLength_, list_, from_, trailingSlot_);
      break;
    case Trailing::kListItself:
      Move(lastMoved_, trailingAt_, 1, holder_, listAnchor_, trailingSlot_);
      break;
  }
  // The trailing content is back at from_ by now, and inserting the run at that same offset pushes
  // it behind the run, which restores the old order.
  Move(outer_, destination_, length_, list_, from_, movedSlot_);
  SelectAsBefore();
}
