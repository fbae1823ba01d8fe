/*
 * Serves reads and writes from a byte string with one position that may stand beyond the end.
 * RestOf drains another stream into such a buffer, whose offsets then count from where that stream
 * stood.
 */
#include "base/streams/pvrecordbuffer.h"

#include "base/core/pvfailure.h"
#include "base/core/pviofailure.h"

#include <algorithm>
#include <cstring>
#include <utility>

PVRecordBuffer::PVRecordBuffer(std::string bytes, std::u16string name)
    : bytes_(std::move(bytes)), name_(std::move(name)) {}

PVRecordBuffer::PVRecordBuffer(const PVStream& source, std::string bytes)
    : PVStream(source), bytes_(std::move(bytes)), name_(source.GetName()) {}

PVRecordBuffer PVRecordBuffer::RestOf(PVStream& stream) {
  const PVInt64 left = stream.Remaining();
  // A stream that cannot tell its remaining size reports -1 and is refused here.
  if (left < 0) stream.ThrowDamaged();
  std::string bytes(std::size_t(left), '\0');
  stream.ReadArray(bytes.data(), bytes.size());
  return PVRecordBuffer(stream, std::move(bytes));
}

void PVRecordBuffer::SeekTo(PVInt64 offset) { position_ = std::size_t(std::max<PVInt64>(offset, 0)); }

void PVRecordBuffer::ReadElements(void* values, std::size_t size, std::size_t count) {
  const std::size_t wanted = size * count;
  // The first test keeps the subtraction from wrapping after a seek past the end. A failed read
  // leaves the position unmoved.
  if (position_ > bytes_.size() || bytes_.size() - position_ < wanted) {
    std::memset(values, 0, wanted);
    auto* failure = new PVIOFailure(PVIOFailure::kRead, name_.c_str(), PVIOFailure::kEndOfData);
    pvSetFailure(failure);
    throw static_cast<Failure*>(failure);
  }
  std::memcpy(values, bytes_.data() + position_, wanted);
  position_ += wanted;
}

void PVRecordBuffer::WriteElements(const void* values, std::size_t size, std::size_t count) {
  const std::size_t wanted = size * count;
  // Writing 2 bytes at position 6 of a 4-byte buffer grows it to 8, with bytes 4 and 5 zero.
  if (bytes_.size() < position_ + wanted) bytes_.resize(position_ + wanted);
  std::memcpy(bytes_.data() + position_, values, wanted);
  position_ += wanted;
}
