#pragma once

#include "base/core/pvtypes.h"
#include "base/memory/pvvaluerecords.h"

#include <cstddef>
#include <optional>

// Results of the task-buffer operations.
enum PVTaskResult : int {
  kPVTaskOk = 0,
  kPVTaskNoMemory = 1,  // no memory, or no task allocator
  kPVTaskBadIndex = 16,
};

// A tagged run of bytes whose memory comes from the task allocator, so that
// it can be handed to an in-process server. An external buffer refers to the
// caller's bytes and never grows, reallocates or frees them. Owned bytes are
// zero-filled when allocated, so a text copied into a block one byte longer
// than itself is terminated. A buffer without data counts as empty whatever
// its length says.
class PVTaskBuffer {
public:
  // An external buffer keeps the pointer (SetData writes through it, so the
  // caller passes writable memory); an owned one copies length bytes of data
  // into a block of capacity bytes. When that block cannot be had the buffer
  // is empty: no data, capacity and length 0.
  PVTaskBuffer(const void* data, PVInt32 external, PVInt32 capacity, PVInt32 length, PVInt32 kind,
               PVShortPair tag);
  // An owned copy. Copying a buffer without bytes gives an empty buffer of
  // kind 0 with a cleared tag.
  PVTaskBuffer(const PVTaskBuffer& other);
  // Into an external buffer at most its capacity is copied.
  PVTaskBuffer& operator=(const PVTaskBuffer& other);
  ~PVTaskBuffer() { Release(); }

  // Frees owned bytes; capacity and length keep their values. Harmless twice.
  void Release();
  // Replaces the bytes (the regions may overlap); an external buffer takes at
  // most its capacity. kPVTaskOk or kPVTaskNoMemory (the buffer is then empty).
  int SetData(const void* source, std::size_t n);
  int SetDataAndTag(const void* source, std::size_t n, PVShortPair tag);

  const void* Data() const { return data_; }
  bool IsExternal() const { return external_ != 0; }
  PVInt32 Capacity() const { return capacity_; }
  PVInt32 Length() const { return length_; }
  PVInt32 Kind() const { return kind_; }
  PVShortPair Tag() const { return tag_; }

private:
  // Bytes that can really be read: 0 without data, never beyond the capacity.
  PVInt32 UsableLength() const;
  int CopyFrom(const PVTaskBuffer& other);
  void DropBlock();

  PVUInt8* data_ = nullptr;
  PVInt32 external_ = 0;
  PVInt32 capacity_ = 0;
  PVInt32 length_ = 0;
  PVInt32 kind_ = 0;
  PVShortPair tag_;
};

// Tagged buffers, each with an integer beside it, in two parallel arrays from
// the task allocator. The list owns the buffer blocks that Insert makes and
// frees what it still holds when destroyed.
class PVTaskBufferList {
public:
  // Room for n entries and one spare; none for n = 0 or when the allocation fails.
  explicit PVTaskBufferList(PVInt32 expected);
  PVTaskBufferList(const PVTaskBufferList&) = delete;
  PVTaskBufferList& operator=(const PVTaskBufferList&) = delete;
  ~PVTaskBufferList();

  // Inserts a copy of the buffer with its value before entry index (-1
  // appends). kPVTaskBadIndex for an index outside 0 to count, with nothing
  // changed; kPVTaskNoMemory when the list cannot grow (nothing changed) or
  // the copy's block cannot be had (the entry then counts, with no buffer).
  int Insert(PVInt32 value, const PVTaskBuffer& buffer, PVInt32 index);

  PVInt32 Count() const { return count_; }
  PVInt32 Capacity() const { return capacity_; }
  // Null for an index out of range or an entry without a buffer.
  const PVTaskBuffer* Item(PVInt32 index) const;
  std::optional<PVInt32> Value(PVInt32 index) const;

private:
  bool InRange(PVInt32 index) const { return index >= 0 && index < count_; }

  PVTaskBuffer** items_ = nullptr;
  PVInt32* values_ = nullptr;
  PVInt32 count_ = 0;
  PVInt32 capacity_ = 0;
};
