#pragma once

#include "base/memory/pvbuffer.h"

// The characters of many strings in one block, each string with its
// terminator, addressed by the character offset of its first character.
// Removing a string moves the later characters down, so the pool stays
// compact. The byte operations of the buffer count two bytes per character.
class PVStringPool : public PVBuffer {
public:
  explicit PVStringPool(PVUInt32 capacity = 0);
  PVStringPool(const PVStringPool& other) = default;
  PVStringPool& operator=(const PVStringPool& other) = default;

  PVStringPool* Clone() const override { return new PVStringPool(*this); }
  // Stored form: int32 byte length L, L bytes of UTF-16 text. From a stream
  // of version 3: int32 count N, N single bytes each widened to a character.
  // A pool whose last string is not terminated is damaged data.
  void ReadFrom(PVStream& stream) override;

  // Appends the span's characters and returns the offset where they start.
  PVUInt32 Append(const PVStringSpan& span);
  const PVWChar* GetString(PVUInt32 offset) const {
    return reinterpret_cast<const PVWChar*>(DataAt(2 * offset));
  }
  // At or past the end, truncates to offset.
  void RemoveChars(PVUInt32 offset, PVUInt32 count) { RemoveBytes(2 * offset, 2 * count); }
  void Truncate(PVUInt32 offset) { PVBuffer::Truncate(2 * offset); }
  PVUInt32 CharCount() const { return GetLength() / 2; }

private:
  void ReadNarrowForm(PVStream& stream);
};
