#pragma once

#include "base/pvtypes.h"

class PVStream;

// The content text of a text holder: a block of UTF-16 units (from the node
// pool, pvnodepool.h, which knows its size from the capacity) that is
// always terminated by a 0 unit after the last position. The capacity follows
// the content both ways (the smallest multiple of 8 above the units held).
class PVTextBuffer {
public:
  explicit PVTextBuffer(PVUInt32 initialCapacity = 8);
  PVTextBuffer(const PVTextBuffer& other);
  PVTextBuffer& operator=(const PVTextBuffer&) = delete;
  ~PVTextBuffer();

  const PVWChar* GetText() const { return text_; }
  PVUInt32 GetLength() const { return length_; }
  PVUInt32 GetCapacity() const { return capacity_; }
  PVWChar At(PVUInt32 k) const { return k < length_ ? text_[k] : 0; }

  // Applies the capacity rule for n units (content and terminator).
  void Reserve(PVUInt32 n);
  void Assign(const PVWChar* units, PVUInt32 n);
  void AssignString(const PVWChar* text);
  void CopyFrom(const PVTextBuffer& other);
  // Takes the other's block; the other is left as a new empty text.
  void MoveFrom(PVTextBuffer& other);
  void Insert(PVUInt32 k, const PVWChar* units, PVUInt32 n);
  void InsertPlaceholder(PVUInt32 k) { const PVWChar zero = 0; Insert(k, &zero, 1); }
  PVUInt32 DeleteRange(PVUInt32 a, PVUInt32 b);
  void ReplaceRange(PVUInt32 a, PVUInt32 b, const PVWChar* units, PVUInt32 n);
  PVWChar RemoveCharAt(PVUInt32 k);
  void Swap(PVTextBuffer& other);

  // Stream record: length (int32), then that many units.
  void Read(PVStream& stream);
  void Write(PVStream& stream) const;
  PVUInt32 WrittenSize() const { return 4 + 2 * length_; }

  static PVUInt32 CapacityFor(PVUInt32 n) { return 8 * (n / 8 + 1); }

private:
  void Resize(PVUInt32 n);

  PVWChar* text_;
  PVUInt32 length_ = 0;
  PVUInt32 capacity_ = 0;
};
