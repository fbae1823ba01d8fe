/*
 * Declares a stream whose seeks, Tell and AtEnd are plain arithmetic on a position held between 0
 * and the length. Only writes reallocate, so a pointer from GetData lasts until the next write
 * that grows the buffer.
 */
#pragma once

#include "base/streams/pvstream.h"

#include <cstddef>

// A stream over a growable byte buffer, always zero-terminated. It carries
// bytes and 8-bit strings only.
class PVByteStream : public PVStream {
public:
  explicit PVByteStream(std::size_t capacity = 0);
  PVByteStream(const PVByteStream& other);
  ~PVByteStream() override;

  PVByteStream* Clone() const override { return new PVByteStream(*this); }

  const char* GetData() const { return data_ ? data_ : ""; }
  std::size_t GetLength() const { return length_; }

  void SeekTo(PVInt64 offset) override;
  // A step back past the start makes the sum negative, which SeekTo turns into 0.
  void SeekBy(PVInt64 delta) override { SeekTo(PVInt64(position_) + delta); }
  void Rewind() override { position_ = 0; }
  void SeekEnd() override { position_ = length_; }
  PVInt64 Tell() override { return PVInt64(position_); }
  bool AtEnd() override { return position_ == length_; }
  PVInt64 Remaining() override { return PVInt64(length_ - position_); }
  void Reset() override;

protected:
  void ReadElements(void* values, std::size_t size, std::size_t count) override;
  void WriteElements(const void* values, std::size_t size, std::size_t count) override;
  int ReadByte() override;

private:
  char* data_ = nullptr;
  std::size_t position_ = 0;
  std::size_t length_ = 0;
  // Bytes allocated, closing zero included.
  std::size_t capacity_ = 0;
};
