/*
 * Switches an inline element type on or off over the selection. pvCreateInlineToggle picks the
 * operation: inside an element of the type, PVUnwrapInlineOperation rebuilds a copy of the
 * surrounding parent and exchanges it with the original; elsewhere PVToggleInlineOperation
 * dispatches ordinary edit commands inside one history group. The second walks the range from
 * RangeWalk down through children, tables and cells, and ToggleStep marks up each piece that may
 * take the type. Edits shift offsets, so positions needed afterwards are held in LiveSpan, or as
 * child indexes in PVSpanPlace where the nodes themselves are exchanged.
 */
#include "engine/operations/pvinlinetoggles.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "commands/pvtablegrid.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditcommands.h"
#include "engine/tables/pvgotocelloperation.h"
#include "engine/tables/pvtablecursor.h"
#include "engine/operations/pvnewnodes.h"
#include "engine/operations/pvophistory.h"
#include "model/nodes/pvattrelement.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/doctype/pvdoctype.h"

#include <algorithm>

namespace {

constexpr PVInt32 kUnlimitedGroup = 0x7FFFFFFF;
constexpr const PVWChar* kToggleConstant = u"pvToggle";

// A span registered with a document root for a scope, so that the edits
// made meanwhile keep it on the same content.
class LiveSpan {
public:
  LiveSpan(const PVSpan& span, PVDocRoot* root) : span_(std::make_unique<PVSpan>(span)) {
    // Clearing first makes the registration start from no root, whatever the copied span brought
    // along.
    span_->PVSpan::SetRoot(nullptr);
    span_->PVSpan::SetRoot(root);
  }
  LiveSpan(const LiveSpan&) = delete;
  LiveSpan& operator=(const LiveSpan&) = delete;
  // Takes the span off the root before span_ frees it, so the root is not left with a pointer to a
  // dead span.
  ~LiveSpan() { span_->PVSpan::SetRoot(nullptr); }
  PVSpan& operator*() const { return *span_; }
  PVSpan* operator->() const { return span_.get(); }

private:
  std::unique_ptr<PVSpan> span_;
};

// FirstChildAtOrAfter may return a later child, so the anchor is compared to accept only one
// standing exactly at the offset.
PVNode* childAt(const PVNode* container, PVUInt32 offset) {
  PVNode* child = container->FirstChildAtOrAfter(offset);
  return child && child->GetAnchor() == offset ? child : nullptr;
}

PVSpan wholeContent(PVNode* node) { return PVSpan(node, 0, node->GetLength()); }

// The parts whose rows the cell walk visits: a table, its head, bodies and foot.
bool holdsRows(PVInt32 role) {
  return role == kPVRoleTable || role == kPVRoleHead || role == kPVRoleBody || role == kPVRoleFoot;
}

}  // namespace

// ---- Places ----

PVSpanPlace PVSpanPlace::Of(const PVSpan& span, const PVNode* ancestor) {
  // Climbs from the span's container to the ancestor, noting each index, then reverses the list so
  // that it reads from the ancestor down. A container that is the ancestor itself gives an empty
  // list. Indexes rather than pointers let the place be found again in a deep copy.
  PVSpanPlace place;
  for (const PVNode* n = span.GetContainer(); n && n != ancestor; n = n->GetParent())
    place.indexes.push_back(n->IndexInParent());
  std::reverse(place.indexes.begin(), place.indexes.end());
  place.start = span.GetStart();
  place.end = span.GetEnd();
  return place;
}

PVSpan PVSpanPlace::In(PVNode* ancestor) const {
  PVNode* node = ancestor;
  // A missing child turns node to null for the rest of the path, so callers test the container of
  // the resulting span.
  for (PVUInt32 index : indexes) node = node ? node->ChildAt(index) : nullptr;
  return PVSpan(node, start, end);
}

// ---- Off ----

PVUnwrapInlineOperation::PVUnwrapInlineOperation(PVInt32 commandId, PVDocEditor* editor)
    : PVInsertOperation(commandId, editor), editor_(editor) {}

void PVUnwrapInlineOperation::TakeArguments(PVCommand& command) {
  const PVQName* name = command.GetQName();
  const PVCaretPos* selection = editor_->GetSelection();
  if (!name || !selection) pvThrowFailure(&gDefaultFailure);
  name_ = *name;
  typeId_ = pvElementTypeAt(*GetDocument(), selection->GetContainer(), name_);
  PVNode* outermost = nullptr;
  // The climb goes on past the first match, because nested elements of the type must be removed
  // together with the outermost one.
  for (PVNode* n = selection->GetContainer(); n && n->IsElement(); n = n->GetParent())
    if (n->GetElementId() == typeId_) outermost = n;
  // The parent of the outermost match is what gets exchanged, and the place of the exchange is a
  // span in that parent's own parent, so both levels must exist.
  if (!outermost || !outermost->GetParent() || !outermost->GetParent()->GetParent()) pvThrowFailure(&gDefaultFailure);
  parent_ = outermost->GetParent();
  before_ = PVSpanPlace::Of(*selection, parent_);
  const PVUInt32 anchor = parent_->GetAnchor();
  // A child takes one position in its container, so this span covers exactly parent_.
  GetPlace().Set(anchor, anchor + 1, parent_->GetParent());
}

void PVUnwrapInlineOperation::BuildFragment() {
  PVInsertOperation::BuildFragment();
  // All the rebuilding happens on this copy in the fragment; the document stays untouched until
  // InsertFragment.
  PVNode* copy = parent_->CloneDeep();
  PVSpan(GetFragment()->GetRoot(), 0, 0).InsertNode(copy);
  Rebuild(copy);
}

PVNode* PVUnwrapInlineOperation::NewWrapper(const PVNode* like) const {
  PVDocType* doctype = GetDocument()->GetDocType();
  PVElement* made = pvNewElementOfType(doctype, typeId_);
  // Attributes are carried over so that the pieces left on either side of the selection keep the
  // look of the element they came from. Each call makes a new element, as every piece needs its
  // own.
  if (made->IsAttrElement() && like->IsAttrElement())
    static_cast<PVAttrElement*>(made)->CopyAttrsFrom(static_cast<PVElement*>(const_cast<PVNode*>(like)), doctype,
                                                     doctype);
  return made;
}

// In the copy: inner matches lose their tags; at every level from the
// selection up to the outermost match, what follows and what precedes the
// selection is wrapped again; then the outermost match loses its tags.
void PVUnwrapInlineOperation::Rebuild(PVNode* parentCopy) {
  PVDocRoot* root = GetFragment()->GetRoot();
  // The path recorded from the original parent leads to the same place in the copy, since the copy
  // has the same children.
  const PVSpan found = before_.In(parentCopy);
  if (!found.GetContainer()) pvThrowFailure(&gDefaultFailure);
  const LiveSpan selection(found, root);
  std::vector<PVNode*> matches;  // innermost first
  for (PVNode* n = selection->GetContainer(); n && n != parentCopy; n = n->GetParent())
    if (n->IsElement() && n->GetElementId() == typeId_) matches.push_back(n);
  if (matches.empty()) pvThrowFailure(&gDefaultFailure);
  PVNode* outermost = matches.back();
  auto unwrap = [&](PVNode* node) {
    // Works on a copy of the span so that the live selection is not moved. The node is empty and
    // detached after UnwrapContainer, and deleting it is left to this code.
    PVSpan at(*selection);
    at.Set(0, 0, node);
    at.UnwrapContainer();
    delete node;
  };
  // Stops short of the last entry: the outermost match has to stay as the upper limit of the two
  // climbs below and loses its tags at the end.
  for (std::size_t i = 0; i + 1 < matches.size(); ++i) unwrap(matches[i]);
  auto wrap = [&](PVNode* container, PVUInt32 a, PVUInt32 b) {
    // A selection that reaches the edge of a level leaves nothing to wrap there, and no empty
    // element is made.
    if (a >= b) return;
    PVSpan range(*selection);
    range.Set(a, b, container);
    range.WrapIn(NewWrapper(outermost));
  };
  // What follows, level by level.
  PVUInt32 end = selection->GetEnd();
  for (PVNode* level = selection->GetContainer();; level = level->GetParent()) {
    wrap(level, end, level->GetLength());
    if (level == outermost) break;
    // One past the child just climbed out of, so the branch holding the selection is left out of
    // the wrapping at the next level.
    end = level->GetAnchor() + 1;
  }
  // Read from the live span only now, after the wrapping behind the selection. The left side stops
  // at the anchor of each level, which again excludes the selection's own branch.
  PVUInt32 start = selection->GetStart();
  for (PVNode* level = selection->GetContainer();; level = level->GetParent()) {
    wrap(level, 0, start);
    if (level == outermost) break;
    start = level->GetAnchor();
  }
  unwrap(outermost);
  // Taken after the last unwrap, when the path to the selection has its final form.
  after_ = PVSpanPlace::Of(*selection, parentCopy);
}

bool PVUnwrapInlineOperation::PlaceIsValid() {
  const std::u16string path = editor_->GetDocumentPath();
  return GetDocument()->Validate(path.c_str(), true, &GetPlace(), nullptr, true);
}

// The first exchange is taken back when it turns a valid region invalid:
// the markup around the selection cannot be rebuilt there.
PVInt32 PVUnwrapInlineOperation::InsertFragment() {
  // Only the first exchange is checked; later ones swap between two states that have already been
  // through it.
  const bool first = !exchanged_;
  const bool wasValid = first && PlaceIsValid();
  PVInsertOperation::InsertFragment();
  exchanged_ = true;
  // A region that was invalid beforehand is let through, since the toggle did not make it so.
  if (wasValid && !PlaceIsValid()) {
    // The second exchange puts the original parent back. before_ has not been swapped yet and
    // still describes the selection in that parent.
    PVInsertOperation::InsertFragment();
    PVNode* parent = GetPlace().FirstChildInRange();
    if (parent) editor_->SelectSpan(before_.In(parent));
    pvThrowFailure(&gDefaultFailure);
  }
  // The places change roles at every exchange: before_ is the selection's
  // place in the parent that is now in the document.
  std::swap(before_, after_);
  // Fetched anew because the exchange put another node at the place.
  PVNode* parent = GetPlace().FirstChildInRange();
  const PVSpan selection = parent ? before_.In(parent) : PVSpan();
  if (selection.GetContainer()) editor_->SelectSpan(selection);
  return kChanged;
}

PVWChar* PVUnwrapInlineOperation::GetScriptText() {
  if (GetCommandId() == pvcmd::kToggleInline) return pvQuotedStatement(GetCommandId(), name_.GetQualifiedName().c_str());
  return pvAssignmentStatement(GetCommandId(), u"3", kToggleConstant);
}

// ---- On ----

PVToggleInlineOperation::PVToggleInlineOperation(PVInt32 commandId, PVDocEditor* editor)
    : PVGroupOperation(commandId, editor, nullptr), editor_(editor) {
  changesDocument = true;
  // The base constructor marks a group as done, but this operation has still to run its steps.
  SetState(kNew);
}

PVToggleInlineOperation::~PVToggleInlineOperation() = default;

void PVToggleInlineOperation::ExecuteCommand(PVCommand& command) {
  const PVQName* name = command.GetQName();
  const PVCaretPos* selection = editor_->GetSelection();
  if (!name || !selection || !editor_->GetDocument()) pvThrowFailure(&gDefaultFailure);
  name_ = *name;
  typeId_ = pvElementTypeAt(*editor_->GetDocument(), selection->GetContainer(), name_);
  // A copy of the selection is kept because the walk moves the editor's selection about; Do takes
  // its range from it and may select it again.
  kept_ = std::make_unique<PVCaretPos>(*selection);
}

bool PVToggleInlineOperation::Allowed(const PVSpan& span) const {
  return editor_->MayInsertAround(span, typeId_, false) == PVDocTarget::kAllowed;
}

bool PVToggleInlineOperation::IsToggled(const PVNode* node) const {
  return node && node->IsElement() && node->GetElementId() == typeId_;
}

void PVToggleInlineOperation::Select(const PVSpan& span) {
  editor_->SetSelection(PVCaretPos(span, editor_, false));
}

bool PVToggleInlineOperation::Dispatch(PVInt32 id, bool withName) {
  PVCommand command(id, nullptr);
  if (withName) command.SetQName(name_);
  return pvDispatchCommand(*editor_, command);
}

void PVToggleInlineOperation::Do() {
  // Everything dispatched from here on lands in the group, which is what lets Undo and Redo replay
  // the walk as a unit.
  PVDocHistory* group = editor_->BeginGroup(kUnlimitedGroup);
  // The group becomes this operation's own history as it closes.
  auto close = [this, group] {
    SetHistory(static_cast<PVOpHistory*>(group));
    editor_->EndGroup(this);
  };
  editor_->BeginViewUpdate();
  editor_->LockDisplay();
  try {
    const PVSpan range(*kept_);
    // Has to be asked before the walk, since the new markup could change the answer. A collapsed
    // range is never split and so never counts as refused.
    wholeRangeRefused_ = !range.IsCollapsed() && !Allowed(range);
    RangeWalk(range);
  } catch (...) {
    // Display, views and group are closed in the reverse order of their opening, and the failure
    // then goes on to the caller.
    editor_->UnlockDisplay();
    editor_->EndViewUpdate(true);
    close();
    throw;
  }
  // A walk by pieces leaves the selection at the last piece, so the author's original selection is
  // set again.
  if (wholeRangeRefused_) editor_->SetSelection(*kept_);
  editor_->UnlockDisplay();
  editor_->EndViewUpdate(true);
  close();
  PVOperation::Do();
}

void PVToggleInlineOperation::Undo() {
  editor_->LockDisplay();
  PVGroupOperation::Undo();
  editor_->UnlockDisplay();
  if (wholeRangeRefused_) editor_->SetSelection(*kept_);
}

void PVToggleInlineOperation::Redo() {
  editor_->LockDisplay();
  PVGroupOperation::Redo();
  editor_->UnlockDisplay();
  if (wholeRangeRefused_) editor_->SetSelection(*kept_);
}

// Over the whole range when the type may stand there; else piece by piece:
// the longest run from each offset that the type may wrap, or else the next
// child, whose own content is walked.
void PVToggleInlineOperation::RangeWalk(const PVSpan& range) {
  // A collapsed range goes straight to ToggleStep without being asked about, as there is nothing
  // to split.
  if (range.IsCollapsed() || Allowed(range)) {
    ToggleStep(range);
    return;
  }
  PVDocRoot* root = editor_->GetDocument()->GetRoot();
  PVNode* container = range.GetContainer();
  // Both marks are live because each step changes the offsets. Take a length of 10 with a child at
  // 4 that may not be wrapped: 0 to 4 is wrapped into one position, so the walk resumes at 1 with
  // the end at 7, enters the child at 1, and then wraps 2 to 7.
  const LiveSpan endMark(PVSpan(container, range.GetEnd(), range.GetEnd()), root);
  const LiveSpan at(PVSpan(container, range.GetStart(), range.GetStart()), root);
  while (at->GetStart() < endMark->GetStart()) {
    const PVUInt32 a = at->GetStart();
    const PVUInt32 e = endMark->GetStart();
    PVNode* next = container->FirstChildAtOrAfter(a);
    if (next && next->GetAnchor() >= e) next = nullptr;
    // The first candidate is the child at the offset, or else the content up to the next child or
    // the end of the range.
    PVSpan candidate(container, a, next ? (next->GetAnchor() == a ? a + 1 : next->GetAnchor()) : e);
    bool found = false;
    PVUInt32 pieceEnd = a;
    // Extends the piece by one child or one stretch of content at a time and stops at the first
    // refusal, keeping the last end that was allowed.
    while (Allowed(candidate)) {
      found = true;
      pieceEnd = candidate.GetEnd();
      if (pieceEnd >= e) break;
      PVNode* following = container->FirstChildAtOrAfter(pieceEnd);
      const PVUInt32 further = following && following->GetAnchor() < e
                                   ? (following->GetAnchor() == pieceEnd ? pieceEnd + 1 : following->GetAnchor())
                                   : e;
      candidate.Set(a, further);
    }
    if (found) {
      // Marks the end of the piece before it is edited, since the numbers in a and pieceEnd are
      // stale afterwards.
      const LiveSpan after(PVSpan(container, pieceEnd, pieceEnd), root);
      ToggleStep(PVSpan(container, a, pieceEnd));
      at->Set(after->GetStart(), after->GetStart(), container);
      continue;
    }
    // The remaining content is refused and holds no child to descend into, so the walk ends here.
    if (!next) break;
    // The mark behind the child is set before entering it, as edits inside may shift what follows.
    const LiveSpan after(PVSpan(container, next->GetAnchor() + 1, next->GetAnchor() + 1), root);
    WalkChild(next);
    at->Set(after->GetStart(), after->GetStart(), container);
  }
}

void PVToggleInlineOperation::WalkChild(PVNode* child) {
  PVDocType* doctype = editor_->GetDocument()->GetDocType();
  // A missing doctype and a doctype without a table element both give -1, which must not be
  // compared with an element's id.
  const PVInt16 tableId = doctype ? doctype->GetTableElementIds()[PVTableElementIds::kTable] : -1;
  if (child->IsElement() && tableId != -1 && child->GetElementId() == tableId) {
    TableWalk(child);
    return;
  }
  // Marks a part with rows through its attribute value, for documents whose table is not the
  // doctype's table element.
  const std::optional<std::u16string> marked = editor_->GetAttributeValue(child, u"PVTABLE");
  if (marked && *marked == u"TBLBODY") {
    CellWalk(child);
    return;
  }
  RangeWalk(wholeContent(child));
}

// The caption first, then the cells of the first part from the table on
// that holds rows; the groups of a table with several are each walked.
void PVToggleInlineOperation::TableWalk(PVNode* table) {
  PVDocument* document = editor_->GetDocument();
  if (PVNode* caption = editor_->GetTableCaption(table)) {
    const LiveSpan content(wholeContent(caption), document->GetRoot());
    RangeWalk(*content);
  }
  PVNode* part = nullptr;
  for (PVNode* n = table; n && !part; n = n->NextInSubtree(table))
    if (n->IsElement() && holdsRows(pvTableRoleOf(document, n))) part = n;
  // A part that is the table itself or lies deeper than its direct children is walked alone; for a
  // direct child, the following siblings with the same role are walked too.
  if (!part || part->GetParent() != table) {
    if (part) CellWalk(part);
    return;
  }
  const PVInt32 role = pvTableRoleOf(document, part);
  for (PVNode* group = part; group; group = group->GetNext())
    if (group->IsElement() && pvTableRoleOf(document, group) == role) CellWalk(group);
}

// Each cell's content in turn, from the first cell of the first row, going
// on to the next cell (command 163) until there is none.
void PVToggleInlineOperation::CellWalk(PVNode* part) {
  PVTableCursor cursor(editor_->GetDocument(), part);
  PVNode* row = cursor.FirstRow();
  PVNode* cell = row ? cursor.FirstCell(row) : nullptr;
  if (!cell) return;
  // The walk is steered by the selection: the next-cell command starts from wherever the previous
  // round left it.
  Select(wholeContent(cell));
  do {
    // Copied, because the steps inside RangeWalk change the editor's selection. An empty cell is
    // skipped, as a collapsed range would insert an empty element there.
    const PVSpan current(*editor_->GetSelection());
    if (!current.IsCollapsed()) RangeWalk(current);
  } while (Dispatch(PVGoToCellOperation::kNextCell, false));
}

// Elements of the type inside the range lose their tags first.
void PVToggleInlineOperation::RemoveInner(PVSpan& range) {
  // Each removal changes the tree, so the search starts over from the live range instead of
  // following pointers from the previous round.
  for (;;) {
    PVNode* container = range.GetContainer();
    PVNode* inner = nullptr;
    for (PVNode* child = container->FirstChildAtOrAfter(range.GetStart()); child && !inner;
         child = child->GetNext()) {
      if (child->GetAnchor() >= range.GetEnd()) break;
      for (PVNode* n = child; n && !inner; n = n->NextInSubtree(child))
        if (IsToggled(n)) inner = n;
    }
    if (!inner) return;
    Select(PVSpan(inner, 0, inner->GetLength()));
    // A refused removal would turn up the same element again, so the loop ends.
    if (!Dispatch(pvcmd::kRemoveContainerTags, false)) return;
  }
}

// The element of the type that one caret step from the range's edge
// enters: a sibling right at the edge. Without a main display the caret
// cannot step, and the child standing at the edge is taken.
PVNode* PVToggleInlineOperation::NeighbourOf(const PVSpan& range, bool forward) const {
  PVNode* container = range.GetContainer();
  PVNode* found = nullptr;
  if (editor_->GetMainDisplay()) {
    const PVUInt32 edge = forward ? range.GetEnd() : range.GetStart();
    PVCaretPos caret(PVSpan(container, edge, edge), editor_, false);
    if (forward) caret.MoveForward(false, true);
    else caret.MoveBackward(false, true);
    PVNode* entered = caret.GetContainer();
    // Only a direct child of the container counts; a caret that stayed inside, left the container
    // or went deeper gives no neighbour.
    if (entered && entered != container && entered->GetParent() == container) found = entered;
  } else if (forward) {
    found = childAt(container, range.GetEnd());
  } else if (range.GetStart() > 0) {
    found = childAt(container, range.GetStart() - 1);
  }
  return IsToggled(found) ? found : nullptr;
}

// The markup over one piece, joined with a neighbour of the same type.
void PVToggleInlineOperation::ToggleStep(const PVSpan& piece) {
  PVDocRoot* root = editor_->GetDocument()->GetRoot();
  const LiveSpan range(piece, root);
  // Runs before the offsets and neighbours are read, since removing inner tags changes both.
  if (!range->IsCollapsed()) RemoveInner(*range);
  PVNode* container = range->GetContainer();
  const PVUInt32 start = range->GetStart();
  PVNode* previous = NeighbourOf(*range, false);
  PVNode* next = NeighbourOf(*range, true);
  const bool empty = range->IsCollapsed();
  // With nothing to join, an empty range gets a new element together with its required content,
  // and any other range is surrounded.
  if (!previous && !next) {
    Select(*range);
    Dispatch(empty ? pvcmd::kInsertWithRequired : pvcmd::kSurround, true);
    return;
  }
  // An empty range with an element of the type on just one side needs no new markup. With one on
  // each side, a new element is inserted and serves to join the two.
  if (empty && !(previous && next)) {
    // The caret goes into the neighbour.
    Select(previous ? PVSpan(previous, previous->GetLength(), previous->GetLength()) : PVSpan(next, 0, 0));
    return;
  }
  Select(*range);
  if (!Dispatch(empty ? pvcmd::kInsertElement : pvcmd::kSurround, true)) return;
  // The new element stands where the piece began. With a neighbour at 3, a piece from 4 to 6 and
  // another neighbour at 6, surrounding puts it at 4; joining it backward and then the second
  // neighbour leaves one element at 3.
  PVNode* made = childAt(container, start);
  if (previous && made) {
    Select(PVSpan(made, 0, 0));
    Dispatch(pvcmd::kJoinToPreceding, false);
    // After the join the content lives in the preceding element, so that one stands for the result
    // from here on.
    made = previous;
  }
  if (next && made) {
    Select(PVSpan(next, 0, 0));
    Dispatch(pvcmd::kJoinToPreceding, false);
  }
  if (empty) {
    PVNode* joined = made ? made : previous;
    if (joined) Select(PVSpan(joined, 0, 0));
  } else {
    // The live range has followed its content through the joins, so the same content is selected
    // again.
    Select(*range);
  }
}

PVWChar* PVToggleInlineOperation::GetScriptText() {
  if (GetCommandId() == pvcmd::kToggleInline) return pvQuotedStatement(GetCommandId(), name_.GetQualifiedName().c_str());
  return pvAssignmentStatement(GetCommandId(), u"3", kToggleConstant);
}

// ---- Factory ----

PVOperation* pvCreateInlineToggle(PVDocEditor& editor, PVCommand& command) {
  // Without a name, document or selection there is nothing to toggle, and the handled operation is
  // returned in place of a new one.
  const PVQName* name = command.GetQName();
  if (!name || !editor.GetDocument() || !editor.GetSelection()) return pvHandledOperation();
  const PVInt16 id = pvElementTypeAt(*editor.GetDocument(), editor.GetSelection()->GetContainer(), *name);
  const PVInt32 commandId = command.GetCommandId();
  // An ancestor of the type around the selection means switching off. Elements of the type that
  // lie only inside the selection do not count here; RemoveInner deals with them when switching
  // on.
  if (editor.FindAncestorOfType(id))
    return pvCheckAlloc(new (std::nothrow) PVUnwrapInlineOperation(commandId, &editor));
  return pvCheckAlloc(new (std::nothrow) PVToggleInlineOperation(commandId, &editor));
}

PVOperation* PVDocEditor::CreateInlineToggle(PVCommand& command) { return pvCreateInlineToggle(*this, command); }
