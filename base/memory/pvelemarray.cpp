#include "base/memory/pvelemarray.h"

#include "base/streams/pvstream.h"

#include <algorithm>

PVElemArray::PVElemArray(PVUInt16 elemSize, PVUInt16 initialCount) : elemSize_(elemSize ? elemSize : 1) {
  if (!initialCount) return;
  const Resizer ownGrowth = [](PVBuffer& buffer, void*& block, PVUInt32 oldSize, PVUInt32 newSize) {
    auto& array = static_cast<PVElemArray&>(buffer);
    return array.GrowBlock(block, oldSize, newSize, array.PVElemArray::GrowthGranule());
  };
  ReserveBy(PVUInt32(elemSize_) * initialCount, ownGrowth);
}

PVElemArray& PVElemArray::operator=(const PVElemArray& other) {
  if (this == &other) return *this;
  PVBuffer::operator=(other);
  elemSize_ = other.elemSize_;
  return *this;
}

void PVElemArray::ReadFrom(PVStream& stream) {
  PVBuffer::ReadFrom(stream);
  if (GetLength() % elemSize_ == 0) return;
  PVBuffer::Truncate(0);
  stream.ThrowDamaged();
}

PVUInt32 PVElemArray::GrowBlock(void*& block, PVUInt32 oldSize, PVUInt32 newSize, PVUInt32 granule) {
  PVUInt64 size = newSize;
  if (newSize > oldSize) {
    const PVUInt64 g = PVUInt64(std::max<PVUInt32>(granule, 1)) * elemSize_;
    const PVUInt64 free = FreeRoom();
    size = newSize + (g - 1) - ((free + newSize - oldSize - 1) % g);
    if (size > 0xFFFFFFFFull) size = newSize;
  }
  return PVBuffer::ResizeBlock(block, oldSize, PVUInt32(size));
}

PVUInt32 PVElemArray::ResizeBlock(void*& block, PVUInt32 oldSize, PVUInt32 newSize) {
  return GrowBlock(block, oldSize, newSize, GrowthGranule());
}

PVUInt8* PVElemArray::ElemAt(PVUInt32 i) const {
  return PVUInt64(i) * elemSize_ < GetLength() ? Elem(i) : nullptr;
}

PVUInt32 PVElemArray::InsertElem(PVUInt32 i) {
  InsertZeros(elemSize_, i * elemSize_);
  return i;
}

PVUInt32 PVElemArray::InsertElemData(PVUInt32 i, const void* bytes) {
  InsertBytes(PVDataSpan(bytes, elemSize_), i * elemSize_);
  return i;
}

PVUInt32 PVElemArray::AppendElem() { return AppendElems(1); }

PVUInt32 PVElemArray::AppendElems(PVUInt32 n) {
  const PVUInt32 first = GetCount();
  AppendZeros(n * elemSize_);
  return first;
}

PVUInt32 PVElemArray::AppendElemData(const void* bytes) {
  const PVUInt32 index = GetCount();
  AppendBytes(PVDataSpan(bytes, elemSize_));
  return index;
}

PVUInt32 PVElemArray::SetElem(PVUInt32 i, const void* bytes) {
  Replace(PVDataSpan(bytes, elemSize_), i * elemSize_, (i + 1) * elemSize_);
  return i;
}

void PVElemArray::RemoveElem(PVUInt32 i) { RemoveBytes(i * elemSize_, elemSize_); }

void PVElemArray::Truncate(PVUInt32 n) { PVBuffer::Truncate(n * elemSize_); }

PVUInt32 PVElemArray::MoveElem(PVUInt32 from, PVUInt32 to) {
  const PVUInt32 s = elemSize_;
  if (from >= to)
    MoveBytes(from * s, to * s, (from + 1) * s);
  else
    MoveBytes((from + 1) * s, from * s, (to + 1) * s);
  return to;
}
