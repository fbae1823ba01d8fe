/*
 * Moves a layout cursor through the record tree in document order, one position at a time. A list
 * head stands for the end of its owner's children, so both directions enter and leave nested
 * records through it, and a root or table cell stops the walk there with the cursor unmoved.
 */
#include "layout/boxes/pvlayoutbox.h"

namespace {

bool isContainer(PVInt32 kind) {
  return kind == kBoxObjectElement || (kind >= kBoxInline && kind <= kBoxGenerated) || kind == kBoxTableCell;
}

bool isPoint(PVInt32 kind) {
  return kind == kBoxCharGlyph || kind == kBoxObjectItem || kind == kBoxCharRefLabel || kind == kBoxObject;
}

// The root and table cells keep the walk inside them.
bool isWalkBoundary(const PVLayoutBox* owner) {
  return owner->GetKind() == kBoxRoot || owner->GetKind() == kBoxTableCell;
}

}  // namespace

// Outside text, or for a null record or negative offset, the offset becomes 0.
void PVLayoutCursor::Set(PVLayoutBox* record, PVInt32 at) {
  box = record;
  offset = record && record->GetKind() == kBoxText && at > 0 ? at : 0;
}

bool PVLayoutCursor::StepBack() {
  if (offset > 0) {
    --offset;
    return true;
  }
  for (PVLayoutBox* previous = box->GetPrev(); previous;) {
    const PVInt32 kind = previous->GetKind();
    if (kind == kBoxText) {
      if (previous->GetLength() == 0) {
        previous = previous->GetPrev();
        continue;
      }
      Set(previous, PVInt32(previous->GetLength()) - 1);
      return true;
    }
    if (isPoint(kind)) {
      Set(previous, 0);
      return true;
    }
    if (isContainer(kind)) {
      // Entered from behind, a container is met at its end; its own start comes after its
      // children.
      Set(previous->GetChildList(), 0);
      return true;
    }
    if (kind == kBoxListHead) {
      PVLayoutBox* owner = static_cast<PVBoxListHead*>(previous)->GetOwner();
      if (isWalkBoundary(owner)) return false;
      Set(owner, 0);
      return true;
    }
    return false;  // root, table, row
  }
  return false;
}

PVInt32 PVLayoutCursor::StepForward(PVInt32 n) {
  const PVInt32 kind = box->GetKind();
  if (kind == kBoxText) {
    // With length 5, offset 3 and n 10, this moves 2 and goes on to the next record. Empty text
    // returns 0 yet still advances, so 0 alone doesn't mean the walk ended.
    const PVInt32 moved = std::min(n, PVInt32(box->GetLength()) - offset);
    offset += moved;
    if (offset >= PVInt32(box->GetLength())) Set(box->GetNext(), 0);
    return moved;
  }
  if (isPoint(kind)) {
    Set(box->GetNext(), 0);
    return 1;
  }
  if (isContainer(kind)) {
    Set(box->GetChildList()->First(), 0);
    return 1;
  }
  if (kind == kBoxListHead) {
    PVLayoutBox* owner = static_cast<PVBoxListHead*>(box)->GetOwner();
    if (isWalkBoundary(owner)) return 0;
    Set(owner->GetNext(), 0);
    return 1;
  }
  return 0;
}
