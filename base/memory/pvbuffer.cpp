#include "base/memory/pvbuffer.h"

#include "base/core/pvfailure.h"
#include "base/memory/pvheap.h"
#include "base/streams/pvstream.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr PVUInt64 kMaxCapacity = 0xFFFFFFFFull - 4;

}  // namespace

PVBuffer::PVBuffer(PVUInt32 capacity) { ReserveBy(capacity, ResizeAsBuffer); }

PVBuffer::PVBuffer(const PVBuffer& other) : PVObject(other) {
  if (!other.block_) return;
  const PVUInt32 length = other.GetLength();
  block_ = static_cast<PVUInt8*>(pvCheckAlloc(pvMalloc(std::size_t(length) + 4)));
  std::memcpy(block_, other.block_, std::size_t(length) + 4);
  capacity_ = length;
}

PVBuffer& PVBuffer::operator=(const PVBuffer& other) {
  if (this == &other) return *this;
  Truncate(0);
  AppendBytes(other.GetSpan());
  return *this;
}

PVBuffer::~PVBuffer() {
  if (block_) ReleaseBlock(block_, AllocSize());
}

PVUInt32 PVBuffer::GetLength() const {
  if (!block_) return 0;
  PVUInt32 length;
  std::memcpy(&length, block_, 4);
  return length;
}

void PVBuffer::SetLength(PVUInt32 length) { std::memcpy(block_, &length, 4); }

PVUInt32 PVBuffer::ResizeBlock(void*& block, PVUInt32, PVUInt32 newSize) {
  void* grown = pvRealloc(block, newSize);
  if (!grown) return 0;
  block = grown;
  return newSize;
}

void PVBuffer::ReleaseBlock(void* block, PVUInt32) { pvFree(block); }

void PVBuffer::Reserve(PVUInt32 n) {
  ReserveBy(n, [](PVBuffer& buffer, void*& block, PVUInt32 oldSize, PVUInt32 newSize) {
    return buffer.ResizeBlock(block, oldSize, newSize);
  });
}

void PVBuffer::ReserveBy(PVUInt32 n, Resizer resize) {
  n = std::max(n, GetLength());
  if (PVUInt64(n) > kMaxCapacity) pvThrowOutOfMemory();
  const bool fresh = block_ == nullptr;
  void* block = block_;
  const PVUInt32 size = resize(*this, block, AllocSize(), n + 4);
  if (size < 4) pvThrowOutOfMemory();
  block_ = static_cast<PVUInt8*>(block);
  capacity_ = size - 4;
  if (fresh) SetLength(0);
}

PVDataSpan PVBuffer::OpenGap(PVUInt32 offset, PVUInt32 count) {
  const PVUInt32 length = GetLength();
  if (PVUInt64(length) + count > kMaxCapacity) pvThrowOutOfMemory();
  if (!block_ || FreeRoom() < count) Reserve(length + count);
  offset = std::min(offset, length);
  std::memmove(Data() + offset + count, Data() + offset, length - offset);
  SetLength(length + count);
  return PVDataSpan(Data() + offset, count);
}

PVUInt32 PVBuffer::InsertZeros(PVUInt32 count, PVUInt32 offset) {
  offset = std::min(offset, GetLength());
  std::memset(OpenGap(offset, count).Data(), 0, count);
  return offset;
}

PVUInt32 PVBuffer::InsertBytes(const PVDataSpan& span, PVUInt32 offset) {
  offset = std::min(offset, GetLength());
  const PVUInt8* from = span.Data();
  // A span over this buffer's own bytes would move with the gap or the block.
  std::vector<PVUInt8> copy;
  if (block_ && from >= block_ && from < block_ + AllocSize()) {
    copy.assign(from, from + span.Length());
    from = copy.data();
  }
  PVDataSpan gap = OpenGap(offset, span.Length());
  if (span.Length()) std::memcpy(gap.Data(), from, span.Length());
  return offset;
}

void PVBuffer::Replace(const PVDataSpan& span, PVUInt32 from, PVUInt32 to) {
  const PVUInt32 length = GetLength();
  to = std::min(to, length);
  from = std::min(from, to);
  const PVUInt32 range = to - from;
  if (span.Length() > range) {
    InsertBytes(PVDataSpan(span.Data() + range, span.Length() - range), to);
    if (range) std::memmove(Data() + from, span.Data(), range);
  } else {
    if (span.Length()) std::memmove(Data() + from, span.Data(), span.Length());
    RemoveBytes(from + span.Length(), range - span.Length());
  }
}

void PVBuffer::RemoveBytes(PVUInt32 offset, PVUInt32 n) {
  const PVUInt32 length = GetLength();
  if (offset >= length) return;
  if (PVUInt64(offset) + n < length) {
    std::memmove(Data() + offset, Data() + offset + n, length - offset - n);
    SetLength(length - n);
  } else {
    SetLength(offset);
  }
}

PVUInt32 PVBuffer::RemoveRange(PVUInt32 from, PVUInt32 to) {
  if (from < to) RemoveBytes(from, to - from);
  return from;
}

void PVBuffer::Truncate(PVUInt32 offset) {
  if (offset < GetLength()) SetLength(offset);
}

void PVBuffer::MoveBytes(PVUInt32 target, PVUInt32 from, PVUInt32 to) {
  to = std::min(to, GetLength());
  if (from >= to || target <= from || target >= to) return;
  std::rotate(Data() + from, Data() + target, Data() + to);
}

void PVBuffer::WriteTo(PVStream& stream) const {
  const PVUInt32 length = GetLength();
  stream.WriteValue(PVInt32(length));
  if (length) stream.WriteArray(Data(), length);
}

void PVBuffer::ReadFrom(PVStream& stream) {
  const PVInt32 length = stream.ReadInt32();
  stream.CheckStoredLength(length);
  Truncate(0);
  if (length == 0) return;
  AppendZeros(PVUInt32(length));
  stream.ReadArray(Data(), PVUInt32(length));
}

PVUInt32 PVBuffer::StreamSize(PVStream&) const { return 4 + GetLength(); }
