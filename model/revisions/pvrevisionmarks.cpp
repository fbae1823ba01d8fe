/*
 * Finds a node's marks by offset and creates new ones through an adjuster. The position queries
 * walk the active marks from the front and build on each other: a search finds the first
 * candidate, and the stepping helpers go on through marks sharing its start. Stopping early is
 * right only while the list stays in offset order.
 */
#include "model/revisions/pvrevisionmarks.h"

#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/revisions/pvmarkadjuster.h"
#include "model/revisions/pvrevisionmark.h"
#include "model/document/pvspan.h"

bool pvMarkCovers(const PVRevisionMark* mark, PVUInt32 offset) {
  // The end is exclusive, so 5..8 covers 5, 6 and 7 but not 8. An empty mark such as 5..5 would
  // then cover nothing, hence its own case.
  const PVUInt32 start = mark->GetStart(), end = mark->GetEnd();
  return start == end ? start == offset : start <= offset && offset < end;
}

bool pvHasActiveMarks(const PVNode* node) { return !PVRevisionMarks(node).IsEmpty(); }

// The list is looked up once and not created. It stays null for a node without one, and a list
// attached later is not seen by this object.
PVRevisionMarks::PVRevisionMarks(const PVNode* node) : list_(PVMarkList::Of(node)) {}

bool PVRevisionMarks::IsEmpty() const { return !list_ || !list_->FirstActive(); }

PVRevisionMark* PVRevisionMarks::FirstCoveringOrAfter(PVUInt32 offset) const {
  for (PVRevisionMark* m = list_ ? list_->FirstActive() : nullptr; m; m = Next(m))
    if (m->GetStart() >= offset || m->GetEnd() > offset) return m;
  return nullptr;
}

PVRevisionMark* PVRevisionMarks::FindCovering(PVUInt32 offset) const {
  PVRevisionMark* m = FirstCoveringOrAfter(offset);
  return m && m->GetStart() <= offset ? m : nullptr;
}

PVRevisionMark* PVRevisionMarks::Next(PVRevisionMark* mark) { return PVMarkList::NextActive(mark); }
PVRevisionMark* PVRevisionMarks::Previous(PVRevisionMark* mark) { return PVMarkList::PrevActive(mark); }

PVRevisionMark* PVRevisionMarks::FirstStartingAt(PVUInt32 offset) const {
  for (PVRevisionMark* m = list_ ? list_->FirstActive() : nullptr; m && m->GetStart() <= offset; m = Next(m))
    if (m->GetStart() == offset) return m;
  return nullptr;
}

PVRevisionMark* PVRevisionMarks::NextStartingAt(PVRevisionMark* mark) {
  PVRevisionMark* next = Next(mark);
  return next && next->GetStart() == mark->GetStart() ? next : nullptr;
}

PVRevisionMark* PVRevisionMarks::PreviousStartingAt(PVRevisionMark* mark) {
  PVRevisionMark* previous = Previous(mark);
  return previous && previous->GetStart() == mark->GetStart() ? previous : nullptr;
}

PVRevisionMark* PVRevisionMarks::FirstDeletionAt(PVUInt32 offset) const {
  for (PVRevisionMark* m = FirstStartingAt(offset); m; m = NextStartingAt(m))
    if (pvIsDeletionMark(m)) return m;
  return nullptr;
}

PVRevisionMark* PVRevisionMarks::LastDeletionAt(PVUInt32 offset) const {
  PVRevisionMark* last = nullptr;
  for (PVRevisionMark* m = FirstStartingAt(offset); m; m = NextStartingAt(m))
    if (pvIsDeletionMark(m)) last = m;
  return last;
}

PVRevisionMark* PVRevisionMarks::FirstInsertionAt(PVUInt32 offset) const {
  for (PVRevisionMark* m = FirstStartingAt(offset); m; m = NextStartingAt(m))
    if (pvIsInsertionMark(m)) return m;
  return nullptr;
}

PVRevisionMark* PVRevisionMarks::FirstInsertionCovering(PVUInt32 offset) const {
  // Deletions may come first at the same offset: with a deletion at 6..6 before an insertion 6..9,
  // offset 6 gives the insertion.
  for (PVRevisionMark* m = FirstCoveringOrAfter(offset); m && m->GetStart() <= offset; m = Next(m))
    if (pvIsInsertionMark(m) && pvMarkCovers(m, offset)) return m;
  return nullptr;
}

PVRevisionMark* PVRevisionMarks::FirstDeletionCovering(PVUInt32 offset) const {
  PVRevisionMark* m = FindCovering(offset);
  if (m && pvIsDeletionMark(m)) return m;
  // An insertion can cover the offset ahead of a deletion lying on it. With 4..9 inserted and then
  // a deletion at 6..6, offset 6 first finds the insertion, and this walk steps on to the
  // deletion.
  for (m = m ? Next(m) : nullptr; m && m->GetStart() == offset; m = Next(m))
    if (pvIsDeletionMark(m)) return m;
  return nullptr;
}

// Unlike the position queries, this also finds inactive marks.
bool PVRevisionMarks::HasMark(const PVRevisionMark* mark) const { return list_ && list_->Contains(mark); }

PVRevisionMark* PVRevisionMarks::CreateMark(PVMarkAdjuster& adjuster, const PVSpan& span, const PVWChar* author,
                                            std::time_t time) {
  if (span.IsCollapsed()) return nullptr;
  auto* mark = new PVInsertionMark(span, author, time);
  adjuster.AddMark(mark, nullptr, false);
  return mark;
}

PVRevisionMark* PVRevisionMarks::CreateDeletionMark(PVMarkAdjuster& adjuster, const PVSpan& position,
                                                    std::unique_ptr<PVDocument> held, const PVWChar* author,
                                                    std::time_t time) {
  // The length has to be tested here, as held is empty once it has been moved into the mark.
  if (!held || held->GetRoot()->GetLength() == 0) return nullptr;
  auto* mark = new PVDeletionMark(position, std::move(held), author, time);
  adjuster.AddMark(mark, nullptr, false);
  return mark;
}
