/*
 * Keeps a UTF-16 text in one pvMalloc block and moves a single position, counted in characters,
 * through it for both reading and writing. Writes pass through MakeRoom, then the copy, then
 * Stored, in that order. Between calls position_ never exceeds length_, and a block, when there is
 * one, has a zero at length_. After Detach there is no block until the next write.
 */
#include "base/streams/pvmemstream.h"

#include "base/core/pvfailure.h"
#include "base/memory/pvheap.h"

#include <algorithm>
#include <cstring>

namespace {

PVWChar* allocChars(std::size_t count) {
  return static_cast<PVWChar*>(pvCheckAlloc(pvMalloc(2 * count)));
}

}  // namespace

PVMemStream::PVMemStream(std::size_t capacity) : data_(allocChars(capacity + 1)), capacity_(capacity + 1) {
  data_[0] = 0;
}

PVMemStream::PVMemStream(const PVWChar* text, std::size_t count) : PVMemStream(count) {
  std::copy_n(text, count, data_);
  data_[count] = 0;
  length_ = count;
}

PVMemStream::PVMemStream(const PVMemStream& other)
    : PVStream(other), data_(allocChars(other.length_ + 1)), position_(other.position_),
      length_(other.length_), capacity_(other.length_ + 1) {
  // A detached source has no block, so GetText supplies the empty text and the single character
  // copied is its terminator.
  std::copy_n(other.GetText(), length_ + 1, data_);
}

PVMemStream::~PVMemStream() { pvFree(data_); }

PVWChar* PVMemStream::Detach() {
  PVWChar* text = data_ ? data_ : allocChars(1);
  if (!data_) text[0] = 0;
  data_ = nullptr;
  position_ = length_ = capacity_ = 0;
  return text;
}

void PVMemStream::MakeRoom(std::size_t count) {
  const std::size_t need = position_ + count + 1;
  if (capacity_ >= need) return;
  // Sizes are doubled once for growth and once for bytes: 5 characters written at position 0 need
  // 6, so 12 characters or 24 bytes are asked for.
  data_ = static_cast<PVWChar*>(pvCheckAlloc(pvRealloc(data_, 2 * (2 * need))));
  if (capacity_ == 0) data_[0] = 0;
  capacity_ = 2 * need;
}

// The position moves past the stored characters; the text stays terminated
// at its length, so writing inside it never cuts it short.
void PVMemStream::Stored(std::size_t count) {
  position_ += count;
  length_ = std::max(length_, position_);
  data_[length_] = 0;
}

void PVMemStream::WriteElements(const void* values, std::size_t size, std::size_t count) {
  if (count == 0) return;
  if (size != 2 && size != 1) return;
  // This may move the block, so data_ + position_ is formed only afterwards.
  MakeRoom(count);
  if (size == 2)
    std::memcpy(data_ + position_, values, 2 * count);
  else
    std::transform(static_cast<const PVUInt8*>(values), static_cast<const PVUInt8*>(values) + count,
                   data_ + position_, [](PVUInt8 b) { return PVWChar(b); });
  Stored(count);
}

// Reads stop at the length; the values not read are zeros.
void PVMemStream::ReadElements(void* values, std::size_t size, std::size_t count) {
  if (count == 0) return;
  // With 3 characters left and 5 asked for, 3 are copied, the last 2 become zeros and the position
  // moves by 3. Widths 4 and 8 take nothing and give only zeros.
  const std::size_t n = size == 1 || size == 2 ? std::min(count, length_ - position_) : 0;
  const PVWChar* from = GetText() + position_;
  if (size == 2) {
    std::memcpy(values, from, 2 * n);
  } else if (size == 1) {
    std::transform(from, from + n, static_cast<PVUInt8*>(values), [](PVWChar c) { return PVUInt8(c); });
  }
  std::memset(static_cast<char*>(values) + n * size, 0, (count - n) * size);
  position_ += n;
}

int PVMemStream::ReadByte() {
  if (position_ >= length_) return -1;
  return PVUInt8(data_[position_++]);
}

// A text stream carries no stored strings: the string reads give the empty text.
void PVMemStream::ReadString16(PVWChar* text, std::size_t capacity) {
  if (capacity) text[0] = 0;
}

void PVMemStream::ReadString8(char* text, std::size_t capacity) {
  if (capacity) text[0] = 0;
}

void PVMemStream::SeekTo(PVInt64 offset) {
  // Clamping to the length keeps the subtraction in ReadElements from wrapping.
  position_ = offset < 0 ? 0 : std::size_t(std::min<PVUInt64>(PVUInt64(offset), length_));
}

void PVMemStream::Reset() {
  position_ = length_ = 0;
  if (data_) data_[0] = 0;
}
