/*
 * Keeps bytes in one heap buffer with a single position that reads and writes share. A write
 * overwrites from the position and extends the length only when it passes the old end. SeekTo
 * clamps to the length, so the position never exceeds it and the subtraction length_ - position_
 * cannot wrap. The capacity counts the closing zero.
 */
#include "base/streams/pvbytestream.h"

#include "base/core/pvfailure.h"
#include "base/memory/pvheap.h"

#include <algorithm>
#include <cstring>

PVByteStream::PVByteStream(std::size_t capacity)
    : data_(static_cast<char*>(pvCheckAlloc(pvMalloc(capacity + 1)))), capacity_(capacity + 1) {
  data_[0] = 0;
}

PVByteStream::PVByteStream(const PVByteStream& other)
    : PVStream(other), data_(static_cast<char*>(pvCheckAlloc(pvMalloc(other.length_ + 1)))),
      position_(other.position_), length_(other.length_), capacity_(other.length_ + 1) {
  std::memcpy(data_, other.GetData(), length_ + 1);
}

PVByteStream::~PVByteStream() { pvFree(data_); }

void PVByteStream::WriteElements(const void* values, std::size_t size, std::size_t count) {
  if (count == 0) return;
  if (size != 1) return;
  // One byte beyond the content is for the closing zero: 5 bytes at position 10 need 16.
  const std::size_t need = position_ + count + 1;
  if (capacity_ < need) {
    // Grown by half again at least, so that writing n bytes in small pieces
    // costs O(n) copies rather than one reallocation per write.
    const std::size_t grown = std::max(need, capacity_ + capacity_ / 2);
    data_ = static_cast<char*>(pvCheckAlloc(pvRealloc(data_, grown)));
    capacity_ = grown;
  }
  std::memcpy(data_ + position_, values, count);
  position_ += count;
  length_ = std::max(length_, position_);
  data_[length_] = 0;
}

// Reads stop at the length; the values not read are zeros.
void PVByteStream::ReadElements(void* values, std::size_t size, std::size_t count) {
  if (count == 0) return;
  const std::size_t n = size == 1 ? std::min(count, length_ - position_) : 0;
  std::memcpy(values, GetData() + position_, n);
  // Elements wider than a byte arrive here with n = 0: all are zeroed and the position stays.
  std::memset(static_cast<char*>(values) + n, 0, count * size - n);
  position_ += n;
}

int PVByteStream::ReadByte() {
  if (position_ >= length_) return -1;
  // The unsigned cast keeps byte 0xFF (255) apart from the -1 that means the end.
  return static_cast<unsigned char>(data_[position_++]);
}

void PVByteStream::SeekTo(PVInt64 offset) {
  position_ = offset < 0 ? 0 : std::size_t(std::min<PVUInt64>(PVUInt64(offset), length_));
}

void PVByteStream::Reset() {
  position_ = length_ = 0;
  if (data_) data_[0] = 0;
}
