#pragma once

#include "base/streams/pvdataspan.h"
#include "base/core/pvobject.h"
#include "base/core/pvtypes.h"

// A growable byte block: one heap block whose first 32-bit word is the number
// of bytes in use, followed by those bytes, so the block is the container's
// image. Growth and release go through virtual operations, so that an object
// built of several containers can route them through its own policy.
//
// Offsets past the used length are taken as the used length.
class PVBuffer : public PVObject {
public:
  PVBuffer() = default;
  // Reserves capacity bytes; the used length is 0.
  explicit PVBuffer(PVUInt32 capacity);
  // A deep copy into an exact block of its own.
  PVBuffer(const PVBuffer& other);
  // Replaces the used bytes by a copy of the other's, through this buffer's policy.
  PVBuffer& operator=(const PVBuffer& other);
  ~PVBuffer() override;

  PVBuffer* Clone() const override { return new PVBuffer(*this); }
  // Stored form: int32 used length L, then the L bytes.
  void WriteTo(PVStream& stream) const override;
  void ReadFrom(PVStream& stream) override;
  PVUInt32 StreamSize(PVStream& stream) const override;

  // Resizes the block to newSize bytes (allocating it when null); returns the
  // size allocated, or 0 when the heap is exhausted and the old block stays.
  virtual PVUInt32 ResizeBlock(void*& block, PVUInt32 oldSize, PVUInt32 newSize);
  virtual void ReleaseBlock(void* block, PVUInt32 size);

  // Room for n bytes beyond the length word; raises out of memory on failure.
  void Reserve(PVUInt32 n);
  // Opens count bytes at offset (their content undefined) and returns them.
  PVDataSpan OpenGap(PVUInt32 offset, PVUInt32 count);
  PVUInt32 InsertZeros(PVUInt32 count, PVUInt32 offset);
  PVUInt32 AppendZeros(PVUInt32 count) { return InsertZeros(count, GetLength()); }
  PVUInt32 InsertBytes(const PVDataSpan& span, PVUInt32 offset);
  PVUInt32 AppendBytes(const PVDataSpan& span) { return InsertBytes(span, GetLength()); }
  // Makes bytes [from, to) equal to the span.
  void Replace(const PVDataSpan& span, PVUInt32 from, PVUInt32 to);
  // Removes n bytes at offset; when that reaches the end, truncates to offset.
  void RemoveBytes(PVUInt32 offset, PVUInt32 n);
  PVUInt32 RemoveRange(PVUInt32 from, PVUInt32 to);
  void Truncate(PVUInt32 offset);
  // Rotates bytes [from, to) so that the byte at target comes first.
  void MoveBytes(PVUInt32 target, PVUInt32 from, PVUInt32 to);

  PVUInt8* DataAt(PVUInt32 offset) const { return Data() + offset; }
  PVDataSpan GetSpan() const { return PVDataSpan(block_ ? Data() : nullptr, GetLength()); }
  PVUInt32 GetLength() const;
  PVUInt32 AllocSize() const { return block_ ? capacity_ + 4 : 0; }
  PVUInt32 FreeRoom() const { return capacity_ - GetLength(); }
  bool HasBlock() const { return block_ != nullptr; }

protected:
  // Reserve by the growth the caller names, not through the virtual
  // operation: for constructors. A virtual call there must run the
  // constructing class's own form, and g++ 12, optimising across files,
  // has called a derived class's form instead, on parts not made yet.
  using Resizer = PVUInt32 (*)(PVBuffer& buffer, void*& block, PVUInt32 oldSize, PVUInt32 newSize);
  void ReserveBy(PVUInt32 n, Resizer resize);
  // This class's own growth, as a resizer.
  static PVUInt32 ResizeAsBuffer(PVBuffer& buffer, void*& block, PVUInt32 oldSize, PVUInt32 newSize) {
    return buffer.PVBuffer::ResizeBlock(block, oldSize, newSize);
  }
  PVUInt8* Data() const { return block_ + 4; }
  void SetLength(PVUInt32 length);

private:
  PVUInt32 capacity_ = 0;    // bytes the block holds beyond its length word
  PVUInt8* block_ = nullptr; // length word, then the used bytes
};
