#include "base/memory/pvhidingarray.h"

PVUInt32 PVHidingArray::Hide(PVUInt32 p) {
  if (!IsLive(p)) return p;
  const PVUInt32 last = Count() - 1;
  MoveElem(p, last);
  ++hiddenCount_;
  return last;
}

void PVHidingArray::RemoveAt(PVUInt32 p) {
  if (p >= GetCount()) return;
  if (IsHidden(p)) --hiddenCount_;
  RemoveElem(p);
}
