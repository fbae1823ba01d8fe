// Keeping the box tree in step with edits: ranges whose text changed,
// inserted content, changed nodes, and the typing fast path.
#include "layout/flow/pvboxbuilder.h"
#include "layout/boxes/pvlayoutboxes.h"
#include "layout/display/pvlayoutdisplay.h"
#include "layout/root/pvlayoutroot.h"
#include "layout/flow/pvpositions.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvnode.h"
#include "model/document/pvdocument.h"
#include "model/document/pvspan.h"
#include "style/pvcssselector.h"

#include <algorithm>
#include <utility>

namespace {

PVLayoutBox* parentOf(const PVLayoutCursor& at) {
  if (at.box->GetKind() == kBoxListHead) return static_cast<PVBoxListHead*>(at.box)->GetOwner();
  return at.box->GetParent();
}

PVBoxListHead* listOf(const PVLayoutCursor& at) {
  if (at.box->GetKind() == kBoxListHead) return static_cast<PVBoxListHead*>(at.box);
  return at.box->GetOwnerList();
}

// The records about a range's edge show revision marks: the edge lies in
// a revision span, or the list it lies in holds one. A span stands for a
// mark the change may have moved, made or dropped, and its records are
// laid out again with the whole layout.
bool showsRevisionSpans(const PVLayoutCursor& edge) {
  if (!edge.box) return false;
  for (PVLayoutBox* up = edge.box->IsRevisionSpan() ? edge.box : parentOf(edge); up; up = up->GetParent())
    if (up->IsRevisionSpan()) return true;
  PVBoxListHead* list = listOf(edge);
  for (PVLayoutBox* box = list ? list->First() : nullptr; box && box != list; box = box->GetNext())
    if (box->IsRevisionSpan()) return true;
  return false;
}

bool isTableLevel(const PVLayoutBox* box) {
  return box && (box->GetKind() == kBoxTable || box->GetKind() == kBoxTableRow);
}

PVTextRunBox* asTextRun(PVLayoutBox* box) { return dynamic_cast<PVTextRunBox*>(box); }

// The table box around a cursor; null outside tables.
PVLayoutBox* tableAround(const PVLayoutCursor& at) {
  PVLayoutBox* table = parentOf(at);
  while (table && table->GetKind() != kBoxTable) table = table->GetParent();
  return table;
}

// Moves a cursor inside a table to the whole table: from the table box to
// the box after it. False when no table box is found.
bool widenToTable(PVLayoutCursor& start, PVLayoutCursor& end) {
  PVLayoutBox* table = tableAround(start);
  if (!table) return false;
  start.Set(table, 0);
  end.Set(table->GetNext(), 0);
  return true;
}

// Shifts the offsets of the boxes from a box to the end of its list, and on
// through the lists of the revision spans that enclose it.
template <class Shift>
void shiftFollowing(PVLayoutBox* from, Shift shift) {
  PVBoxListHead* list = from->GetKind() == kBoxListHead ? static_cast<PVBoxListHead*>(from) : from->GetOwnerList();
  for (PVLayoutBox* box = from; list;) {
    for (; box != list; box = box->GetNext()) shift(*box);
    PVLayoutBox* owner = list->GetOwner();
    if (!owner || !owner->IsRevisionSpan()) return;
    box = owner->GetNext();
    list = owner->GetOwnerList();
  }
}

// Joins neighbouring runs of one node whose texts meet, as a full build
// makes them: edits of a range leave a run cut where the range began.
void joinRuns(PVBoxListHead& list) {
  for (PVLayoutBox* box = list.First(); box != &list && box->GetNext() != &list;) {
    auto* run = dynamic_cast<PVTextRunBox*>(box);
    auto* next = dynamic_cast<PVTextRunBox*>(box->GetNext());
    if (run && next && run->GetNode() == next->GetNode() && run->GetStart() + run->GetLength() == next->GetStart()) {
      run->SetRange(run->GetStart(), run->GetLength() + next->GetLength());
      next->Unlink();
      delete next;
      continue;
    }
    box = box->GetNext();
  }
}

bool isElementContent(PVDocument* document, const PVNode* node) {
  if (!document || !node->IsElement()) return false;
  const PVDocType* doctype = document->GetDocType();
  return doctype && doctype->GetContentKind(node->GetElementId()) == kPVContentElement;
}

// The parent of a patched place stands for the node typed into.
bool standsFor(const PVLayoutBox* parent, const PVNode* node) {
  if (!parent) return false;
  switch (parent->GetKind()) {
    case kBoxRoot:
    case kBoxTableCell:
    case kBoxInsertedSpan: return parent->GetNode() == node;
    case kBoxTableRow: return false;
    default: return parent->IsElementBox() && parent->GetNode() == node;
  }
}

// Whether the box at a cursor shows content of a container: the box it lies
// in stands for the container, or it is a box of the container's own text or
// children (an entity reference's content lies in the box around it).
bool showsContentOf(const PVLayoutCursor& at, const PVNode* container) {
  if (standsFor(parentOf(at), container)) return true;
  if (at.box == listOf(at)) return false;
  const PVNode* node = at.box->GetNode();
  return node && (node == container || node->GetParent() == container);
}

// The box of a child node that begins at a position of its container.
bool isChildBoxAt(const PVLayoutBox* box, const PVNode* container, PVUInt32 offset) {
  if (!box->IsElementBox() && box->GetKind() != kBoxTable) return false;
  const PVNode* node = box->GetNode();
  return node && node->GetParent() == container && node->GetAnchor() == offset;
}

// The cursor of a range's edge. A position right before a child element
// locates after the element's box (the box answers only for positions
// inside it); as an edge it lies before that box, so the element's box
// belongs to a range that starts there and stays out of one that ends there.
PVLayoutCursor rangeEdge(PVLayoutRoot& root, PVNode* container, PVUInt32 offset) {
  PVLayoutCursor at = root.Locate(container, offset);
  if (!at.box || at.offset != 0) return at;
  PVBoxListHead* list = listOf(at);
  PVLayoutBox* previous = at.box == list ? list->Last() : at.box->GetPrev();
  if (previous != list && isChildBoxAt(previous, container, offset)) at.Set(previous, 0);
  return at;
}

// A range whose boxes lie among a table's rows, cells or caption stands for
// its table element in the element's parent: only the whole table's boxes
// are built again, so a change of the range is followed as a change of the
// table (of the outermost one, for a table in a cell of another).
PVSpan outsideTableParts(PVLayoutRoot& root, PVSpan range) {
  for (;;) {
    PVNode* container = range.GetContainerNode();
    const PVLayoutCursor at = container ? rangeEdge(root, container, range.GetStart()) : PVLayoutCursor{};
    if (!at.box || !isTableLevel(parentOf(at))) return range;
    const PVLayoutBox* table = tableAround(at);
    PVNode* element = table ? table->GetNode() : nullptr;
    if (!element || !element->GetParent()) return range;
    range.Set(element->GetAnchor(), element->GetAnchor() + 1, element->GetParent());
  }
}

// Whether the boxes a build put into a list after `last` (the list's head
// when they came first) and before `end` touch counters.
bool builtBoxesTouchCounters(PVBoxListHead& list, PVLayoutBox* last, const PVLayoutBox* end) {
  return pvTouchesCounters(last == &list ? list.First() : last->GetNext(), end);
}

// The nearest node that is or holds both.
PVNode* nearestCommonContainer(PVNode* one, PVNode* other) {
  for (PVNode* up = one; up; up = up->GetParent())
    for (const PVNode* down = other; down; down = down->GetParent())
      if (down == up) return up;
  return nullptr;
}

// The child of a container that is or holds a node inside it.
PVNode* childHolding(const PVNode* container, PVNode* node) {
  while (node->GetParent() != container) node = node->GetParent();
  return node;
}

// The first child at or after a position of its container.
const PVNode* childFrom(const PVNode* container, PVUInt32 offset) {
  const PVNode* child = container->GetFirstChild();
  while (child && child->GetAnchor() < offset) child = child->GetNext();
  return child;
}

bool holdsChildren(const PVNode* container, PVUInt32 start, PVUInt32 end) {
  const PVNode* child = childFrom(container, start);
  return child && child->GetAnchor() < end;
}

}  // namespace

void PVLayoutRoot::OnTextChanged(const PVSpan& range, const PVSpan& inserted) {
  if (DropFirstScreen()) return;
  if (!root_) return;
  if (!ReplaceRangeBoxes(range, inserted)) RebuildAndBreak();
}

bool PVLayoutRoot::ReplaceRangeBoxes(const PVSpan& range, const PVSpan&) {
  PVLayoutCursor start, end;
  return FindRangeEdges(range, &start, &end) && CutRangeBoxes(start, end, range);
}

bool PVLayoutRoot::FindRangeEdges(const PVSpan& range, PVLayoutCursor* startEdge, PVLayoutCursor* endEdge) {
  PVNode* container = range.GetContainerNode();
  PVLayoutCursor start = rangeEdge(*this, container, range.GetStart());
  PVLayoutCursor end = rangeEdge(*this, container, range.GetEnd());
  if (!start.box || !end.box) return false;
  if (parentOf(start) != parentOf(end)) {
    if (parentOf(start)->GetKind() == kBoxInsertedSpan) start.Set(parentOf(start), 0);
    if (parentOf(end)->GetKind() == kBoxInsertedSpan) end.Set(parentOf(end), 0);
  }
  if (listOf(start) != listOf(end)) return false;
  // A container that no box shows (one inside an element the sheet does not
  // display) is located at the nearest box around it, an outer node's.
  if (isTableLevel(parentOf(start)) ? !widenToTable(start, end) : !showsContentOf(start, container)) return false;
  // Only text runs are cut inside.
  if ((start.offset > 0 && !asTextRun(start.box)) || (end.offset > 0 && !asTextRun(end.box))) return false;
  *startEdge = start;
  *endEdge = end;
  return true;
}

bool PVLayoutRoot::CutRangeBoxes(PVLayoutCursor start, PVLayoutCursor end, const PVSpan& range) {
  PVNode* container = range.GetContainerNode();
  if (lines_) lines_->ForgetLines(start, end);
  if (start == end) return true;

  PVLayoutBox* first = start.box;
  if (start.offset > 0) {
    PVTextRunBox* text = asTextRun(start.box);
    if (!text) return false;
    if (end.box == start.box) {
      // The range lies inside one run: the run keeps its head and a new run
      // takes its tail.
      const PVUInt32 tail = text->GetStart() + PVUInt32(end.offset);
      auto rest = std::make_unique<PVTextRunBox>(text->GetNode(), tail, text->GetLength() - PVUInt32(end.offset));
      PVLayoutBox* placed = rest.release();
      placed->InsertBefore(text->GetNext());
      end.Set(placed, 0);
    }
    text->SetRange(text->GetStart(), PVUInt32(start.offset));
    first = text->GetNext();
  }
  if (end.offset > 0) {
    PVTextRunBox* text = asTextRun(end.box);
    if (!text) return false;
    text->SetRange(text->GetStart() + PVUInt32(end.offset), text->GetLength() - PVUInt32(end.offset));
    end.Set(text, 0);
  }
  while (first != end.box) {
    PVLayoutBox* next = first->GetNext();
    if (!countersStale_) countersStale_ = pvTouchesCounters(*first);
    first->Unlink();
    delete first;
    first = next;
  }
  // The boxes after the range follow the removed text back.
  const PVUInt32 removed = range.GetEnd() - range.GetStart();
  if (removed > 0)
    shiftFollowing(end.box, [&](PVLayoutBox& box) { box.ShiftBack(container, range.GetStart(), removed); });
  joinRuns(*listOf(end));
  return true;
}

void PVLayoutRoot::OnContentInserted(const PVSpan& inserted, const PVSpan& insertion) {
  if (DropFirstScreen()) return;
  if (!root_ || !CanPatchInsertion(inserted.GetContainerNode())) return;
  if (!InsertContent(inserted, insertion)) RebuildAndBreak();
}

bool PVLayoutRoot::InsertContent(const PVSpan& inserted, const PVSpan&) {
  PVNode* container = inserted.GetContainerNode();
  PVUInt32 from = inserted.GetStart();
  PVUInt32 to = inserted.GetEnd();
  const PVUInt64 builtBefore = PVElementBox::ContentBuildsAgain();
  PVLayoutCursor at = Locate(container, from);
  if (!at.box) return false;
  // Records that had let their content go built it with the content inserted.
  if (PVElementBox::ContentBuildsAgain() != builtBefore) return true;
  if (parentOf(at)->GetKind() == kBoxInsertedSpan) at.Set(parentOf(at), 0);
  if (isTableLevel(parentOf(at))) {
    // Inside a table only the whole table can be built again.
    PVLayoutCursor end = at;
    if (!widenToTable(at, end)) return false;
    if (lines_) lines_->ForgetLines(at, end);
    PVLayoutBox* table = at.box;
    PVNode* element = table->GetNode();
    PVNode* parent = element ? element->GetParent() : nullptr;
    if (!parent) return false;
    const PVUInt32 anchor = element->GetAnchor();
    PVLayoutBox* after = table->GetNext();
    if (!countersStale_) countersStale_ = pvTouchesCounters(*table);
    table->Unlink();
    delete table;
    PVBoxListHead& list = *after->GetOwnerList();
    PVLayoutBox* last = after->GetPrev();
    CreateBoxBuilder(list, after, &counters_)->Build(parent, anchor, anchor + 1);
    if (!countersStale_) countersStale_ = builtBoxesTouchCounters(list, last, after);
    (void)to;
    return true;
  }
  if (inserted.IsCollapsed() && !display_.HighlightsRevisionMarks()) return true;
  if (at.offset > 0) {
    PVTextRunBox* text = asTextRun(at.box);
    if (!text || text->GetStart() >= from || PVUInt32(at.offset) >= text->GetLength()) return false;
    if (lines_) lines_->ForgetLines(at, PVLayoutCursor{text->GetNext(), 0});
    auto rest = std::make_unique<PVTextRunBox>(container, from, text->GetLength() - PVUInt32(at.offset));
    text->SetRange(text->GetStart(), PVUInt32(at.offset));
    PVLayoutBox* placed = rest.release();
    placed->InsertBefore(text->GetNext());
    at.Set(placed, 0);
  }
  if (to > from) shiftFollowing(at.box, [&](PVLayoutBox& box) { box.ShiftForward(container, from, to - from); });
  PVBoxListHead* list = listOf(at);
  PVLayoutBox* before = at.box == list ? nullptr : at.box;
  PVLayoutBox* last = before ? before->GetPrev() : list->Last();
  CreateBoxBuilder(*list, before, &counters_)->Build(container, from, to);
  // The new boxes took their counter values from the store as the build
  // left it, not as it stands at their place.
  if (!countersStale_) countersStale_ = builtBoxesTouchCounters(*list, last, before ? before : list);
  joinRuns(*list);
  return true;
}

void PVLayoutRoot::BeginRangeChange(const PVSpan& range) {
  if (rangeChange_) {
    // A change inside a change: followed while it stays inside the range
    // whose boxes went, and completed when the outer change ends.
    ++rangeChange_->depth;
    PVSpan current;
    if (rangeChange_->hidden) {
      if (!ShowsNothingOf(range)) DiscardForEdit();
      return;
    }
    // A first screen follows a change only inside the range it was found to hold.
    if (rangeChange_->followed && !ChangedRange(*rangeChange_, &range, &current) &&
        (firstScreenOnly_ || !WidenRangeChange(range)))
      DiscardForEdit();
    return;
  }
  if (!HasBoxTree()) return;
  const PVSpan followed = range.GetContainerNode() ? outsideTableParts(*this, FollowedSpan(range)) : range;
  PVNode* container = followed.GetContainerNode();
  if (!container) return;
  rangeChange_ = RangeChange{container, followed.GetStart(), followed.GetEnd(), container->GetLength(), {}, {}};
  // The boxes stay (and are painted) until the change ends.
  rangeChange_->followed = CanFollowRange(container) &&
                           FindRangeEdges(followed, &rangeChange_->startEdge, &rangeChange_->endEdge) &&
                           !showsRevisionSpans(rangeChange_->startEdge) && !showsRevisionSpans(rangeChange_->endEdge);
  // Content this display does not show has no boxes to cut or build.
  if (!rangeChange_->followed && IsHiddenHere(container)) rangeChange_->hidden = rangeChange_->followed = true;
  if (rangeChange_->followed && !rangeChange_->hidden) {
    NoteSiblingsAfter(*rangeChange_);
    LayOutAtRangeEdges(*rangeChange_);
  }
  if (firstScreenOnly_) FollowInFirstScreen(*rangeChange_);
}

void PVLayoutRoot::NoteSiblingsAfter(RangeChange& change) {
  change.siblings.reset();
  const PVCssSiblingReach reach = display_.GetSiblingReach();
  if (!reach.ReachesSiblings()) return;
  PVNode* container = change.container;
  // The children after the range stand where they stood, moved by what the
  // changes begun so far added or took.
  const PVInt64 grown = PVInt64(container->GetLength()) - PVInt64(change.lengthBefore);
  const PVCssContext context{document_ ? document_->GetDocType() : nullptr};
  const PVInt64 end =
      PVInt64(reach.ReachEnd(container, change.start, PVUInt32(change.end + grown), context)) - grown;
  if (end <= PVInt64(change.end)) return;
  RangeChange::SiblingsAfter siblings;
  siblings.end = PVUInt32(end);
  // A change begun inside another holds the child that holds the first.
  siblings.heldChildren = change.depth > 0 || holdsChildren(container, change.start, change.end);
  PVLayoutCursor start;
  siblings.found = FindRangeEdges(PVSpan(container, change.start, siblings.end), &start, &siblings.endEdge);
  change.siblings = siblings;
}

void PVLayoutRoot::LayOutAtRangeEdges(const RangeChange& change) {
  if (!lines_) return;
  lines_->LayOutAtRangeEdge(change.startEdge);
  lines_->LayOutAtRangeEdge(change.endEdge);
  // The siblings after the range may be styled again with it.
  if (change.siblings && change.siblings->found) lines_->LayOutAtRangeEdge(change.siblings->endEdge);
}

bool PVLayoutRoot::EndRangeChange(const PVSpan& changed) {
  if (rangeChange_ && rangeChange_->depth > 0) {
    --rangeChange_->depth;
    PVSpan current;
    if (rangeChange_->hidden ? !ShowsNothingOf(changed)
                             : rangeChange_->followed && !ChangedRange(*rangeChange_, &changed, &current))
      DiscardForEdit();
    return true;
  }
  return CompleteRangeChange(&changed);
}

bool PVLayoutRoot::FinishRangeChange() { return CompleteRangeChange(nullptr); }

bool PVLayoutRoot::CompleteRangeChange(const PVSpan* changed) {
  const std::optional<RangeChange> change = std::exchange(rangeChange_, std::nullopt);
  PVSpan range;
  if (!change || !change->followed || !root_) return false;
  if (change->hidden) return !changed || ShowsNothingOf(*changed);
  if (!ChangedRange(*change, changed, &range)) return false;
  PVUInt32 cutEnd = change->end;
  PVLayoutCursor endEdge = change->endEdge;
  if (const auto& siblings = change->siblings;
      siblings && (siblings->heldChildren || holdsChildren(change->container, range.GetStart(), range.GetEnd()))) {
    // Children came or went: the siblings after them are styled again.
    if (!siblings->found) return false;
    range.Set(range.GetStart(), range.GetEnd() + siblings->end - change->end, change->container);
    cutEnd = siblings->end;
    endEdge = siblings->endEdge;
  }
  // Boxes half cut stand for nothing: the caller builds the layout again.
  if (!CutRangeBoxes(change->startEdge, endEdge, PVSpan(change->container, change->start, cutEnd))) return false;
  if (!CanFollowRange(range.GetContainerNode()) || !InsertContent(range, range)) return false;
  RedoLines(range);
  return true;
}

bool PVLayoutRoot::ChangedRange(const RangeChange& change, const PVSpan* changed, PVSpan* range) const {
  PVNode* container = change.container;
  const PVNode* top = container;
  while (top->GetParent()) top = top->GetParent();
  if (!document_ || top != document_->GetRoot()) return false;
  const PVInt64 end = PVInt64(change.end) + PVInt64(container->GetLength()) - PVInt64(change.lengthBefore);
  if (end < PVInt64(change.start) || end > PVInt64(container->GetLength())) return false;
  range->Set(change.start, PVUInt32(end), container);
  if (!changed) return true;
  const PVNode* node = changed->GetContainerNode();
  if (node == container) return changed->GetStart() >= change.start && changed->GetEnd() <= end;
  while (node && node->GetParent() != container) node = node->GetParent();
  return node && node->GetAnchor() >= change.start && node->GetAnchor() < end;
}

bool PVLayoutRoot::WidenRangeChange(const PVSpan& inner) {
  RangeChange& change = *rangeChange_;
  const PVSpan followed = FollowedSpan(inner);
  PVNode* common = nearestCommonContainer(change.container, followed.GetContainerNode());
  if (!common || !CanFollowRange(common)) return false;
  // The changes so far lie inside the range: a container above theirs
  // has its own content as before them, and so has the range's own
  // container before its start and (shifted by what they added) after its end.
  PVUInt32 start = 0, end = 0;
  if (common == change.container) {
    start = change.start;
    end = change.end;
  } else {
    start = childHolding(common, change.container)->GetAnchor();
    end = start + 1;
  }
  const bool innerHere = followed.GetContainerNode() == common;
  const PVUInt32 innerStart =
      innerHere ? followed.GetStart() : childHolding(common, followed.GetContainerNode())->GetAnchor();
  const PVUInt32 innerEnd = innerHere ? followed.GetEnd() : innerStart + 1;
  const PVInt64 grown = PVInt64(common->GetLength()) - (common == change.container ? change.lengthBefore : common->GetLength());
  if (innerEnd > end + grown) {
    // What lies after the changed part is found by its place before them,
    // which only the unchanged container's boxes and nodes agree on.
    if (grown != 0) return false;
    end = innerEnd;
  }
  start = std::min(start, innerStart);
  PVSpan range(common, start, end);
  PVInt64 lengthBefore = PVInt64(common->GetLength()) - grown;
  if (const PVSpan table = outsideTableParts(*this, range); table.GetContainerNode() != common) {
    // Changes inside a table leave the length of its parent as it was.
    range.Set(table.GetStart(), table.GetEnd(), table.GetContainerNode());
    lengthBefore = table.GetContainerNode()->GetLength();
    if (!CanFollowRange(range.GetContainerNode())) return false;
  }
  PVLayoutCursor startEdge, endEdge;
  if (!FindRangeEdges(range, &startEdge, &endEdge)) return false;
  change.container = range.GetContainerNode();
  change.start = range.GetStart();
  change.end = range.GetEnd();
  change.lengthBefore = PVUInt32(lengthBefore);
  change.startEdge = startEdge;
  change.endEdge = endEdge;
  NoteSiblingsAfter(change);
  return true;
}

void PVLayoutRoot::OnNodeChanged(const PVSpan& node) {
  if (DropFirstScreen()) return;
  if (!root_) {
    BuildBoxTree();
    BreakLines();
    return;
  }
  RedoLines(node);
}

void PVLayoutRoot::RedoLines(const PVSpan& node) {
  if (!lines_) {
    pvRecountCounters(*root_);
    countersStale_ = false;
    BreakLines();
    return;
  }
  PVNode* container = node.GetContainerNode();
  // The node's own box begins the range (a position right before an
  // element locates after its box).
  PVLayoutCursor start = rangeEdge(*this, container, node.GetStart());
  PVLayoutCursor end = Locate(container, node.GetEnd());
  if (!start.box || !end.box) return;
  PVLayoutBox* up = parentOf(start);
  while (up && up->GetKind() != kBoxTable && up->GetKind() != kBoxRoot) up = up->GetParent();
  // A change inside one cell's content leaves the table's rows and cells
  // as they are: the cell alone is laid out again.
  const bool inOneCell = pvCellOf(start) && pvCellOf(start) == pvCellOf(end);
  if (up && up->GetKind() == kBoxTable && !inOneCell) {
    start.Set(up, 0);
    end.Set(up->GetNext(), 0);
  }
  lines_->ReplaceLines(start, end, RecountIfTouched(start, end));
}

std::vector<PVLayoutBox*> PVLayoutRoot::RecountIfTouched(const PVLayoutCursor& start, const PVLayoutCursor& end) {
  // Boxes of the changed node in one list are looked at; a range over
  // several lists is counted again whole.
  const bool oneList = start.box && end.box && listOf(start) == listOf(end);
  PVLayoutBox* stop = end.offset > 0 ? end.box->GetNext() : end.box;
  if (!countersStale_ && oneList && !pvTouchesCounters(start.box, stop)) return {};
  countersStale_ = false;
  return pvRecountCounters(*root_);
}

bool PVLayoutRoot::RebuildShownInstead(PVNode* node, PVUInt32 offset, bool* followed) {
  if (rangeChange_) return false;
  const PVSpan shown = FollowedSpan(PVSpan(node, offset, offset));
  if (shown.GetContainerNode() == node) return false;
  // The container's place in its parent is as it was before the edit.
  BeginRangeChange(shown);
  *followed = EndRangeChange(shown);
  return true;
}

bool PVLayoutRoot::ShowsNothingOf(const PVSpan& range) const {
  const PVNode* top = range.GetContainerNode();
  if (!top || !document_) return false;
  while (top->GetParent()) top = top->GetParent();
  return top == document_->GetRoot() && IsHiddenHere(range.GetContainerNode());
}

bool PVLayoutRoot::IsHiddenHere(const PVNode* node) const {
  for (const PVNode* up = node; up && up->GetParent(); up = up->GetParent())
    if (IsDisplayNone(up)) return true;
  return false;
}

bool PVLayoutRoot::PatchInsertedChar(PVNode* node, PVUInt32 offset, PVWChar c) {
  patchRepainted_ = false;
  if (!KeepFirstScreenAt(node, offset)) return true;
  if (!HasBoxTree()) return false;
  if (bool followed = false; RebuildShownInstead(node, offset, &followed)) return followed;
  if (isElementContent(document_, node)) return true;
  const PVUInt64 builtBefore = PVElementBox::ContentBuildsAgain();
  const PVLayoutCursor at = Locate(node, offset);
  // Records around the node that had let their content go built it from
  // the text as it is now: the character stands in their runs already.
  const bool builtWithEdit = PVElementBox::ContentBuildsAgain() != builtBefore;
  if (!at.box || !standsFor(parentOf(at), node)) return IsHiddenHere(node);
  PVLineExtent before;
  lines_->GetLineExtent(at, &before);
  if (builtWithEdit) return PatchLines(at, before, true, c == u'\r' || c == u'\n');

  PVTextRunBox* text = asTextRun(at.box);
  if (text && text->GetNode() == node && text->GetStart() > offset) text = nullptr;
  if (!text || text->GetNode() != node) {
    PVTextRunBox* previous = at.box->GetKind() == kBoxListHead ? asTextRun(listOf(at)->Last()) : asTextRun(at.box->GetPrev());
    if (at.box->GetKind() != kBoxListHead && at.box->GetPrev() == listOf(at)) previous = nullptr;
    text = previous && previous->GetNode() == node && previous->GetStart() + previous->GetLength() == offset ? previous
                                                                                                             : nullptr;
  }
  if (text) {
    text->SetRange(text->GetStart(), text->GetLength() + 1);
  } else {
    auto made = std::make_unique<PVTextRunBox>(node, offset, 1);
    text = made.get();
    made.release()->InsertBefore(at.box);
  }
  if (text->GetNext()) shiftFollowing(text->GetNext(), [&](PVLayoutBox& box) { box.ShiftForward(node, offset, 1); });
  PVLayoutCursor changed;
  changed.Set(text, PVInt32(offset - text->GetStart()));
  return PatchLines(changed, before, true, c == u'\r' || c == u'\n');
}

bool PVLayoutRoot::PatchDeletedChars(PVNode* node, PVUInt32 offset, PVUInt32 count) {
  patchRepainted_ = false;
  if (!KeepFirstScreenAt(node, offset)) return true;
  if (!HasBoxTree()) return false;
  if (bool followed = false; RebuildShownInstead(node, offset, &followed)) return followed;
  const PVUInt64 builtBefore = PVElementBox::ContentBuildsAgain();
  PVLayoutCursor at = Locate(node, offset);
  const bool builtWithEdit = PVElementBox::ContentBuildsAgain() != builtBefore;
  if (!at.box || !standsFor(parentOf(at), node)) return IsHiddenHere(node);
  if (builtWithEdit) {
    // Built from the text as it is now: the characters are gone from the runs.
    PVLineExtent before;
    lines_->GetLineExtent(at, &before);
    return PatchLines(at, before, false, false);
  }
  if (at.box->GetKind() == kBoxInsertedSpan) at.Set(at.box->GetChildList()->First(), 0);
  PVTextRunBox* text = asTextRun(at.box);
  if (!text || text->GetNode() != node || offset < text->GetStart() ||
      offset + count > text->GetStart() + text->GetLength()) {
    // Not inside one run of this node: only a rebuild keeps the layout right.
    RebuildAndBreak();
    return true;
  }
  PVLineExtent before;
  lines_->GetLineExtent(at, &before);
  text->SetRange(text->GetStart(), text->GetLength() - count);
  if (text->GetNext())
    shiftFollowing(text->GetNext(), [&](PVLayoutBox& box) { box.ShiftBack(node, offset, count); });
  if (text->GetLength() == 0) {
    text->Unlink();
    delete text;
    BreakLines();
    return true;
  }
  return PatchLines(at, before, false, false);
}

bool PVLayoutRoot::PatchLines(const PVLayoutCursor& at, const PVLineExtent& before, bool insertion, bool lineBreak) {
  if (insertion ? lines_->CharInserted(at) : lines_->CharDeleted(at))
    RepaintPatchedLine(at, before, lineBreak);
  else
    BreakLines();
  return true;
}

void PVLayoutRoot::RepaintPatchedLine(const PVLayoutCursor& at, const PVLineExtent& before, bool lineBreak) {
  PVLineExtent after;
  lines_->GetLineExtent(at, &after);
  const PVInt32 top = std::min(before.top, after.top);
  const PVInt32 bottom = std::max(before.top + before.height, after.top + after.height);
  const PVDocRect line{before.xStart, top, std::max(before.xEnd, after.xEnd) - before.xStart,
                       std::max(before.height, after.height)};
  display_.InvalidateDocRect(line);
  lines_->Paint(line);
  // The line table invalidated the paragraph's other lines where they broke
  // anew: a line that kept its place and size is all there is to repaint.
  if (!lineBreak && after.top == before.top && after.xEnd == before.xEnd && after.height == before.height) {
    patchRepainted_ = true;
    return;
  }
  display_.MoveAreaBelow(line);
  const PVInt32 rectBottom = std::max(line.Bottom(), bottom);
  if (top >= rectBottom) return;
  display_.InvalidateDocRect(PVDocRect{0, top, display_.GetPageWidth(), rectBottom - top});
  patchRepainted_ = true;
}
