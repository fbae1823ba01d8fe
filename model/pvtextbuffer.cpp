#include "model/pvtextbuffer.h"

#include "base/pvfailure.h"
#include "model/pvnodepool.h"
#include "base/pvstream.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace {

// The bytes of the block that serves a capacity: the capacity itself up to
// the pool's largest cell, above it rounded up to an eighth of its highest
// power of two. The capacity follows the content in steps of 8 units; a long
// text's block follows it in steps that grow with it, so that appending to a
// content of very many children moves the block a few times per doubling
// rather than every 8 units.
std::size_t blockBytes(PVUInt32 capacity) {
  const std::size_t units = capacity;
  if (2 * units <= PVNodePool::kLargest) return 2 * units;
  const std::size_t step = std::bit_floor(units) / 8;
  return 2 * ((units + step - 1) / step * step);
}

}  // namespace

PVTextBuffer::PVTextBuffer(PVUInt32 initialCapacity) {
  capacity_ = std::max<PVUInt32>(initialCapacity, 1);
  text_ = static_cast<PVWChar*>(pvCheckAlloc(pvAllocNode(blockBytes(capacity_))));
  text_[0] = 0;
}

PVTextBuffer::PVTextBuffer(const PVTextBuffer& other) : PVTextBuffer(1) { CopyFrom(other); }

PVTextBuffer::~PVTextBuffer() { pvFreeNode(text_, blockBytes(capacity_)); }

void PVTextBuffer::Resize(PVUInt32 n) {
  const PVUInt32 wanted = CapacityFor(n);
  if (wanted == capacity_) return;
  const std::size_t oldBytes = blockBytes(capacity_), newBytes = blockBytes(wanted);
  if (newBytes != oldBytes)
    text_ = static_cast<PVWChar*>(pvCheckAlloc(pvReallocNodeBlock(text_, oldBytes, newBytes)));
  capacity_ = wanted;
}

void PVTextBuffer::Reserve(PVUInt32 n) { Resize(n); }

void PVTextBuffer::Assign(const PVWChar* units, PVUInt32 n) {
  Resize(n + 1);
  std::copy_n(units, n, text_);
  length_ = n;
  text_[n] = 0;
}

void PVTextBuffer::AssignString(const PVWChar* text) {
  PVUInt32 n = 0;
  while (text && text[n]) ++n;
  Assign(text ? text : u"", n);
}

void PVTextBuffer::CopyFrom(const PVTextBuffer& other) {
  if (&other != this) Assign(other.text_, other.length_);
}

void PVTextBuffer::MoveFrom(PVTextBuffer& other) {
  if (&other == this) return;
  PVTextBuffer fresh(1);
  std::swap(text_, other.text_);
  std::swap(length_, other.length_);
  std::swap(capacity_, other.capacity_);
  other.Swap(fresh);  // our old block is freed with fresh
}

void PVTextBuffer::Insert(PVUInt32 k, const PVWChar* units, PVUInt32 n) {
  k = std::min(k, length_);
  if (n == 0) return;
  Resize(length_ + n + 1);
  std::copy_backward(text_ + k, text_ + length_ + 1, text_ + length_ + n + 1);
  std::copy_n(units, n, text_ + k);
  length_ += n;
}

PVUInt32 PVTextBuffer::DeleteRange(PVUInt32 a, PVUInt32 b) {
  b = std::min(b, length_);
  a = std::min(a, b);
  if (a == b) return length_;
  std::copy(text_ + b, text_ + length_ + 1, text_ + a);
  length_ -= b - a;
  Resize(length_ + 1);
  return length_;
}

void PVTextBuffer::ReplaceRange(PVUInt32 a, PVUInt32 b, const PVWChar* units, PVUInt32 n) {
  b = std::min(b, length_);
  a = std::min(a, b);
  const PVUInt32 width = b - a;
  if (n < width)
    DeleteRange(a + n, b);
  else if (n > width)
    Insert(b, units + width, n - width);
  std::copy_n(units, std::min(n, width), text_ + a);
}

PVWChar PVTextBuffer::RemoveCharAt(PVUInt32 k) {
  if (k >= length_) return 0;
  const PVWChar c = text_[k];
  DeleteRange(k, k + 1);
  return c;
}

void PVTextBuffer::Swap(PVTextBuffer& other) {
  std::swap(text_, other.text_);
  std::swap(length_, other.length_);
  std::swap(capacity_, other.capacity_);
}

void PVTextBuffer::Read(PVStream& stream) {
  const PVInt32 n = stream.ReadInt32();
  stream.CheckStoredLength(2 * PVInt64(n));
  Resize(PVUInt32(n) + 1);
  stream.ReadArray(text_, std::size_t(n));
  length_ = PVUInt32(n);
  text_[length_] = 0;
}

void PVTextBuffer::Write(PVStream& stream) const {
  stream.WriteValue(PVInt32(length_));
  stream.WriteArray(text_, length_);
}
