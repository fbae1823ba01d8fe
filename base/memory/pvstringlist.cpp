/*
 * Keeps strings in sorted order through small fixed-size elements that point into a shared
 * character pool by offset. Adding and unhiding both rest on one binary search, which gives either
 * the match or the insertion place. Elements and pool must change together, so removal and a
 * failed insertion adjust both.
 */
#include "base/memory/pvstringlist.h"

#include "base/core/pvfailure.h"
#include "base/memory/pvheap.h"
#include "base/streams/pvstream.h"
#include "base/memory/pvwcs.h"
#include "platform/text/pvcase.h"

#include <cstring>

namespace {

PVUInt16 elementSize(PVUInt16 entryDataSize) {
  // Odd entry sizes are padded to keep an even stride: 5 data bytes give 5 + 1 + 4 = 10.
  return PVUInt16(entryDataSize + (entryDataSize % 2) + 4);
}

// Positions are 16-bit and 0xFFFF means none.
constexpr PVUInt32 kMaxElements = 0xFFFF;

}  // namespace

PVStringList::PVStringList(PVUInt16 entryDataSize, PVUInt16 initialCount)
    : PVHidingArray(elementSize(entryDataSize), initialCount), pool_(this, 8u * initialCount) {}

PVStringList::PVStringList(const PVStringList& other)
    : PVHidingArray(other), pool_(this, other.pool_), caseSensitive_(other.caseSensitive_) {}

PVUInt32 PVStringList::ResizeElements(void*& block, PVUInt32 oldSize, PVUInt32 newSize) {
  return GrowBlock(block, oldSize, newSize, GrowthGranule());
}

void PVStringList::ReleaseElements(void* block, PVUInt32) { pvFree(block); }

// The pool grows by whole steps of the average stored string size.
PVUInt32 PVStringList::ResizePool(void*& block, PVUInt32 oldSize, PVUInt32 newSize) {
  PVUInt64 size = newSize;
  if (newSize > oldSize) {
    const PVUInt64 chars = pool_.CharCount();
    const PVUInt64 strings = GetCount();
    // The step g is the average string size in bytes, rounded up, and growth is counted from the
    // bytes in use. With 10 characters in 2 strings, no free room and a granule of 1, g is 10, so
    // going from 20 to 26 bytes gives 26 + 9 - 5 % 10 = 30.
    PVUInt64 g = chars && strings ? (2 * chars + strings - 1) / strings : 8;
    g *= std::max<PVUInt32>(GrowthGranule(), 1);
    const PVUInt64 freeChars = pool_.FreeRoom() / 2;
    size = newSize + (g - 1) - ((newSize + 2 * freeChars - oldSize - 1) % g);
    if (size > 0xFFFFFFFFull) size = newSize;
  }
  void* grown = pvRealloc(block, std::size_t(size));
  if (!grown) return 0;
  block = grown;
  return PVUInt32(size);
}

void PVStringList::ReleasePool(void* block, PVUInt32) { pvFree(block); }

int PVStringList::Compare(const PVWChar* a, const PVWChar* b) const {
  for (;; ++a, ++b) {
    PVWChar x = *a, y = *b;
    if (!caseSensitive_) {
      x = pvToLower(x);
      y = pvToLower(y);
    }
    if (x != y) return x < y ? -1 : 1;
    if (x == 0) return 0;
  }
}

PVUInt32 PVStringList::OffsetAt(PVUInt32 p) const {
  PVInt32 offset;
  // Copied bytewise because elements need not be 4-aligned: with 2 data bytes the second one
  // starts at byte 6.
  std::memcpy(&offset, Elem(p), 4);
  return PVUInt32(offset);
}

void PVStringList::SetOffset(PVUInt32 p, PVUInt32 offset) {
  const PVInt32 stored = PVInt32(offset);
  std::memcpy(Elem(p), &stored, 4);
}

bool PVStringList::Find(const PVWChar* text, PVUInt32& position) const {
  PVUInt32 lo = 0, hi = Count();
  position = 0;
  if (!text) return false;
  while (lo < hi) {
    const PVUInt32 mid = (lo + hi) / 2;
    position = mid;
    const int order = Compare(text, StringAt(mid));
    if (order == 0) return true;
    if (order < 0) {
      hi = mid;
    } else {
      lo = mid + 1;
      // Leaves position at the insertion place when the loop ends: among a, c, e, a search for d
      // goes right of 1, then left of 2, and ends with 2.
      position = lo;
    }
  }
  return false;
}

PVInt32 PVStringList::IndexOf(const PVWChar* text) const {
  PVUInt32 position;
  return Find(text, position) ? PVInt32(position) : -1;
}

PVUInt16 PVStringList::Add(const PVWChar* text) {
  PVUInt32 position;
  if (!text || Find(text, position)) return kNone;
  if (GetCount() >= kMaxElements) pvThrowOutOfMemory();
  // The characters go in first, so a failed insertion must take them off the pool's end again.
  const PVUInt32 offset = pool_.Append(PVStringSpan(text));
  try {
    InsertElem(position);
  } catch (...) {
    pool_.Truncate(offset);
    throw;
  }
  SetOffset(position, offset);
  return PVUInt16(position);
}

void PVStringList::RemoveAt(PVUInt32 p) {
  if (p >= GetCount()) return;
  const PVUInt32 offset = OffsetAt(p);
  const PVUInt32 length = PVUInt32(pvWcsLen(StringAt(p)) + 1);
  pool_.RemoveChars(offset, length);
  PVHidingArray::RemoveAt(p);
  // Later strings have slid down, hidden ones included: after removing 4 characters at offset 3,
  // offset 7 becomes 3.
  for (PVUInt32 i = 0; i < GetCount(); ++i)
    if (OffsetAt(i) > offset) SetOffset(i, OffsetAt(i) - length);
}

PVUInt16 PVStringList::Unhide(PVUInt32 p) {
  if (!IsHidden(p)) return p < GetCount() ? PVUInt16(p) : kNone;
  PVUInt32 position;
  // A hidden string can equal a live one, since Add searches only live elements.
  if (Find(StringAt(p), position)) return kNone;
  SetHiddenCount(PVUInt16(HiddenCount() - 1));
  MoveElem(p, position);
  return PVUInt16(position);
}

void PVStringList::Clear() {
  PVElemArray::Truncate(0);
  SetHiddenCount(0);
  pool_.Truncate(0);
}

void PVStringList::WriteTo(PVStream& stream) const {
  PVBuffer::WriteTo(stream);
  pool_.WriteTo(stream);
}

void PVStringList::ReadFrom(PVStream& stream) {
  SetHiddenCount(0);
  try {
    PVElemArray::ReadFrom(stream);
    pool_.ReadFrom(stream);
    const PVUInt32 chars = pool_.CharCount();
    bool fits = GetCount() < kMaxElements;
    // A negative stored offset becomes a huge unsigned value and fails this test too.
    for (PVUInt32 p = 0; fits && p < GetCount(); ++p) fits = OffsetAt(p) < chars;
    if (!fits) stream.ThrowDamaged();
  } catch (...) {
    Clear();
    throw;
  }
}

PVUInt32 PVStringList::StreamSize(PVStream& stream) const {
  return pool_.StreamSize(stream) + 4 + GetLength();
}
