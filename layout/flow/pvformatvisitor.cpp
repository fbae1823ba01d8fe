/*
 * Walks layout records depth first, calling a single hook for leaves such as text, objects, floats
 * and tables, and an enter and leave pair around containers. VisitRecord handles one subtree and
 * recurses through VisitChildren and VisitRange, while VisitFrom starts in the middle and climbs
 * through the owners. continueWalk is shared by all levels, so a hook that clears it unwinds the
 * walk without further leave calls.
 */
#include "layout/flow/pvformatvisitor.h"

#include "layout/boxes/pvlayoutbox.h"

void PVFormatVisitor::VisitRecord(PVLayoutBox* record, PVInt32 offset) {
  switch (record->GetKind()) {
    case kBoxText:
      // Only text uses the offset: length 10 from offset 4 gives VisitText(record, 4, 6), and an
      // offset at or past the end calls nothing.
      if (PVInt32(record->GetLength()) > offset) VisitText(record, offset, PVInt32(record->GetLength()) - offset);
      return;
    case kBoxCharGlyph: VisitCharGlyph(record); return;
    case kBoxObjectItem: VisitObjectItem(record); return;
    case kBoxObjectElement: VisitObjectElement(record); return;
    case kBoxCharRefLabel: VisitReferenceLabel(record); return;
    case kBoxObject: VisitObject(record); return;
    case kBoxFloat: VisitFloat(record); return;
    case kBoxTable: VisitTable(record); return;
    case kBoxInline:
    case kBoxInsertedSpan:
    case kBoxDeletedSpan: EnterInline(record); break;
    case kBoxBlock:
    case kBoxListItem: EnterBlock(record); break;
    case kBoxGenerated: EnterGenerated(record); break;
    default: return;  // root, list head, row, cell
  }
  if (!continueWalk) return;
  VisitChildren(record->GetChildList());
  if (continueWalk) Leave(record);
}

void PVFormatVisitor::Leave(PVLayoutBox* record) {
  switch (record->GetKind()) {
    case kBoxInline:
    case kBoxInsertedSpan:
    case kBoxDeletedSpan: LeaveInline(record); return;
    case kBoxBlock:
    case kBoxListItem: LeaveBlock(record); return;
    case kBoxGenerated: LeaveGenerated(record); return;
    default: return;
  }
}

void PVFormatVisitor::VisitRange(PVLayoutBox* first, PVLayoutBox* end) {
  // Setting the flag again here is harmless in nested calls, which are made only while it is still
  // true.
  continueWalk = true;
  for (PVLayoutBox* record = first; record != end && continueWalk; record = record->GetNext()) {
    // The records were built long before this walk and are mostly out of
    // the cache: the next one is fetched while this one's subtree is laid out.
    __builtin_prefetch(record->GetNext());
    VisitRecord(record, 0);
  }
}

void PVFormatVisitor::VisitChildren(PVBoxListHead* list) { VisitRange(list->First(), list); }

void PVFormatVisitor::VisitFrom(const PVLayoutCursor& from) {
  continueWalk = true;
  PVLayoutBox* next = from.box;
  if (from.offset > 0) {
    VisitRecord(from.box, from.offset);
    next = from.box->GetNext();
  }
  while (continueWalk) {
    // After the last record, next is the list head itself; the range is then empty and the walk
    // goes straight on to leave the owner.
    PVBoxListHead* list = next->GetKind() == kBoxListHead ? static_cast<PVBoxListHead*>(next) : next->GetOwnerList();
    if (!list) return;
    VisitRange(next, list);
    if (!continueWalk) return;
    PVLayoutBox* owner = list->GetOwner();
    const PVInt32 kind = owner->GetKind();
    if (kind == kBoxRoot || kind == kBoxTable || kind == kBoxTableRow) return;
    Leave(owner);
    next = owner->GetNext();
  }
}

void PVFormatVisitor::VisitRoot(PVLayoutBox* root) { VisitChildren(root->GetChildList()); }
