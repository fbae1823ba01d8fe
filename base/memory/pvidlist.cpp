#include "base/memory/pvidlist.h"

#include "base/core/pvfailure.h"
#include "base/memory/pvheap.h"
#include "base/streams/pvstream.h"

#include <algorithm>

namespace {

PVUInt16* allocValues(PVUInt32 count) {
  return static_cast<PVUInt16*>(pvCheckAlloc(pvMalloc(2 * std::size_t(count))));
}

}  // namespace

PVIdList::PVIdList(PVUInt32 count) { Resize(count); }

PVIdList::PVIdList(const PVIdList& other) : PVObject(other), mode_(other.mode_) {
  std::copy_n(other.inline_, kInlineRoom, inline_);
  if (other.IsInline()) return;
  heap_ = allocValues(other.heapCount_);
  heapCount_ = other.heapCount_;
  std::copy_n(other.heap_, heapCount_, heap_);
}

PVIdList& PVIdList::operator=(const PVIdList& other) {
  if (this == &other) return *this;
  PVIdList copy(other);
  std::swap(mode_, copy.mode_);
  std::swap(inline_, copy.inline_);
  std::swap(heapCount_, copy.heapCount_);
  std::swap(heap_, copy.heap_);
  return *this;
}

PVIdList::~PVIdList() {
  if (!IsInline()) pvFree(heap_);
}

void PVIdList::Resize(PVUInt32 count) {
  if (IsInline()) {
    if (count > kInlineRoom) {
      PVUInt16* block = allocValues(count);
      std::copy_n(inline_, GetCount(), block);
      heap_ = block;
      heapCount_ = count;
      mode_ = PVUInt16(mode_ & ~0xF);
    } else {
      if (count == 0) std::fill_n(inline_, kInlineRoom, 0);
      SetInline(count);
    }
    return;
  }
  if (count > kInlineRoom) {
    PVUInt16* block = allocValues(count);
    std::copy_n(heap_, std::min(heapCount_, count), block);
    pvFree(heap_);
    heap_ = block;
    heapCount_ = count;
    return;
  }
  std::copy_n(heap_, count, inline_);
  if (count == 0) std::fill_n(inline_, kInlineRoom, 0);
  pvFree(heap_);
  heap_ = nullptr;
  heapCount_ = 0;
  SetInline(count);
}

void PVIdList::WriteTo(PVStream& stream) const {
  stream.WriteValue(mode_);
  stream.WriteValue(PVInt32(GetCount()));
  stream.WriteArray(Values(), GetCount());
}

void PVIdList::ReadFrom(PVStream& stream) {
  const PVUInt16 mode = stream.ReadUInt16();
  const PVInt32 count = stream.ReadInt32();
  if (count < 0) stream.ThrowDamaged();
  stream.CheckStoredLength(2 * PVInt64(count));
  Resize(PVUInt32(count));
  SetOwnerBits(mode);
  stream.ReadArray(Values(), PVUInt32(count));
}
