#pragma once

#include "base/streams/pvstream.h"

#include <cstddef>

// A stream over a growable UTF-16 text, always zero-terminated. It carries
// 2-byte values (characters) and bytes (each widened to one character); the
// document writer builds its in-memory texts with it.
class PVMemStream : public PVStream {
public:
  explicit PVMemStream(std::size_t capacity = 0);
  // A copy of the first count characters, positioned at the start.
  PVMemStream(const PVWChar* text, std::size_t count);
  PVMemStream(const PVMemStream& other);
  ~PVMemStream() override;

  PVMemStream* Clone() const override { return new PVMemStream(*this); }
  bool IsWideText() const override { return true; }

  // The text, now owned by the caller (pvFree); the stream is empty after.
  PVWChar* Detach();
  const PVWChar* GetText() const { return data_ ? data_ : u""; }
  std::size_t GetLength() const { return length_; }

  void SeekTo(PVInt64 offset) override;
  void SeekBy(PVInt64 delta) override { SeekTo(PVInt64(position_) + delta); }
  void Rewind() override { position_ = 0; }
  void SeekEnd() override { position_ = length_; }
  PVInt64 Tell() override { return PVInt64(position_); }
  bool AtEnd() override { return position_ == length_; }
  PVInt64 Remaining() override { return PVInt64(2 * (length_ - position_)); }
  void Reset() override;

protected:
  void ReadElements(void* values, std::size_t size, std::size_t count) override;
  void WriteElements(const void* values, std::size_t size, std::size_t count) override;
  int ReadByte() override;
  void ReadString16(PVWChar* text, std::size_t capacity) override;
  void ReadString8(char* text, std::size_t capacity) override;

private:
  // Room for position + count characters and the terminator.
  void MakeRoom(std::size_t count);
  void Stored(std::size_t count);

  PVWChar* data_ = nullptr;
  std::size_t position_ = 0;  // characters
  std::size_t length_ = 0;
  std::size_t capacity_ = 0;
};
