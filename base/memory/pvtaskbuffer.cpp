/*
 * Holds tagged bytes in task-allocator blocks or in a caller's memory, and lists of such buffers.
 * Construction and assignment go through SetData and CopyFrom, which reuse a block that is large
 * enough and otherwise replace it. Releasing clears only the data pointer, so the capacity counts
 * for owned bytes only while that pointer is set. The list stores pointers to separately allocated
 * copies, which stay in place when its arrays shift or grow.
 */
#include "base/memory/pvtaskbuffer.h"

#include "base/memory/pvtaskalloc.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>

PVTaskBuffer::PVTaskBuffer(const void* data, PVInt32 external, PVInt32 capacity, PVInt32 length,
                           PVInt32 kind, PVShortPair tag)
    : external_(external), capacity_(capacity), length_(length), kind_(kind), tag_(tag) {
  if (external_) {
    data_ = static_cast<PVUInt8*>(const_cast<void*>(data));
    return;
  }
  if (capacity_ > 0) data_ = static_cast<PVUInt8*>(pvTaskAllocZeroed(static_cast<std::size_t>(capacity_)));
  if (!data_) {
    capacity_ = 0;
    length_ = 0;
    return;
  }
  length_ = std::clamp(length_, 0, capacity_);
  // SetData gets the length as passed, not the clamped one: capacity 4 with length 6 ends in a new
  // block of 6 bytes.
  if (data && length > 0) SetData(data, static_cast<std::size_t>(length));
}

PVTaskBuffer::PVTaskBuffer(const PVTaskBuffer& other) { CopyFrom(other); }

PVTaskBuffer& PVTaskBuffer::operator=(const PVTaskBuffer& other) {
  if (this != &other) CopyFrom(other);
  return *this;
}

PVInt32 PVTaskBuffer::UsableLength() const {
  if (!data_ || length_ <= 0) return 0;
  // A released buffer with length 5 has already given 0 above; here length 9 with capacity 8 gives
  // 8.
  return std::min(length_, capacity_);
}

void PVTaskBuffer::DropBlock() {
  pvTaskFree(data_);
  data_ = nullptr;
  capacity_ = 0;
  length_ = 0;
}

int PVTaskBuffer::CopyFrom(const PVTaskBuffer& other) {
  kind_ = other.kind_;
  tag_ = other.tag_;
  const PVInt32 n = other.UsableLength();
  if (external_) {
    length_ = data_ ? std::min(n, std::max(capacity_, 0)) : 0;
    if (length_ > 0) std::memmove(data_, other.data_, static_cast<std::size_t>(length_));
    return kPVTaskOk;
  }
  // This buffer keeps its own block for later use and has already taken the other's kind and tag.
  if (other.capacity_ <= 0) {
    length_ = 0;
    return kPVTaskOk;
  }
  // A block that can hold the bytes is kept even if the other's is larger. With 4 bytes here,
  // copying 3 of 16 reuses the block, while copying 6 of 16 allocates 16.
  if (n > (data_ ? capacity_ : 0)) {
    DropBlock();
    const PVInt32 size = std::max(other.capacity_, n);
    data_ = static_cast<PVUInt8*>(pvTaskAllocZeroed(static_cast<std::size_t>(size)));
    if (data_) capacity_ = size;
  }
  // Reached after a failed allocation, and also when n is 0 and this buffer had no block, since
  // none is requested then.
  if (!data_) {
    DropBlock();
    kind_ = 0;
    tag_.Clear();
    return kPVTaskNoMemory;
  }
  length_ = n;
  if (n > 0) std::memcpy(data_, other.data_, static_cast<std::size_t>(n));
  return kPVTaskOk;
}

void PVTaskBuffer::Release() {
  if (external_ || !data_) return;
  pvTaskFree(data_);
  data_ = nullptr;
}

int PVTaskBuffer::SetData(const void* source, std::size_t n) {
  // Capacity and length are signed 32-bit values, so a larger count is refused before the casts
  // below.
  if (n > static_cast<std::size_t>(std::numeric_limits<PVInt32>::max())) return kPVTaskNoMemory;
  // A released block holds nothing, whatever the capacity still says.
  const std::size_t room = data_ || external_ ? static_cast<std::size_t>(std::max(capacity_, 0)) : 0;
  if (n > room) {
    if (external_) {
      n = room;
    } else {
      // The new block is filled before the old one goes, so a source inside it stays readable.
      auto* block = static_cast<PVUInt8*>(pvTaskAllocZeroed(n));
      if (block && source) std::memcpy(block, source, n);
      DropBlock();
      if (!block) return kPVTaskNoMemory;
      data_ = block;
      capacity_ = static_cast<PVInt32>(n);
      length_ = capacity_;
      return kPVTaskOk;
    }
  }
  length_ = static_cast<PVInt32>(n);
  // The source may lie inside this block, hence memmove. With a null source only the length
  // changes.
  if (data_ && source && n > 0) std::memmove(data_, source, n);
  return kPVTaskOk;
}

int PVTaskBuffer::SetDataAndTag(const void* source, std::size_t n, PVShortPair tag) {
  tag_ = tag;
  return SetData(source, n);
}

namespace {

template <class T>
T* allocEntries(PVInt32 count) {
  return static_cast<T*>(pvTaskAllocZeroed(static_cast<std::size_t>(count) * sizeof(T)));
}

}  // namespace

PVTaskBufferList::PVTaskBufferList(PVInt32 expected) {
  // The largest value is turned away because expected + 1 would overflow.
  if (expected <= 0 || expected == std::numeric_limits<PVInt32>::max()) return;
  items_ = allocEntries<PVTaskBuffer*>(expected + 1);
  values_ = allocEntries<PVInt32>(expected + 1);
  // The arrays are kept as a pair or not at all; with neither, the capacity stays 0 and the first
  // Insert allocates.
  if (items_ && values_) {
    capacity_ = expected + 1;
    return;
  }
  pvTaskFree(items_);
  pvTaskFree(values_);
  items_ = nullptr;
  values_ = nullptr;
}

PVTaskBufferList::~PVTaskBufferList() {
  for (PVInt32 i = 0; i < count_; ++i) {
    if (!items_[i]) continue;
    // The object was built by placement new in a task block, so its destructor runs by hand before
    // the block is freed.
    items_[i]->~PVTaskBuffer();
    pvTaskFree(items_[i]);
  }
  pvTaskFree(items_);
  pvTaskFree(values_);
}

int PVTaskBufferList::Insert(PVInt32 value, const PVTaskBuffer& buffer, PVInt32 index) {
  if (index == -1) index = count_;
  if (index < 0 || index > count_) return kPVTaskBadIndex;
  PVTaskBuffer** items = items_;
  PVInt32* values = values_;
  // A full list grows by one entry. The old arrays stay in force until the end, so a failure to
  // get new ones changes nothing.
  const bool grow = count_ == capacity_;
  if (grow) {
    if (capacity_ == std::numeric_limits<PVInt32>::max()) return kPVTaskNoMemory;
    items = allocEntries<PVTaskBuffer*>(capacity_ + 1);
    values = allocEntries<PVInt32>(capacity_ + 1);
    if (!items || !values) {
      pvTaskFree(items);
      pvTaskFree(values);
      return kPVTaskNoMemory;
    }
    std::copy(items_, items_ + index, items);
    std::copy(values_, values_ + index, values);
  }
  // Runs from the back so that shifting within the same arrays overwrites nothing still needed:
  // with 3 entries and index 1, entry 2 goes to 3, then 1 to 2.
  for (PVInt32 i = count_; i > index; --i) {
    items[i] = items_[i - 1];
    values[i] = values_[i - 1];
  }
  values[index] = value;
  void* block = pvTaskAllocZeroed(sizeof(PVTaskBuffer));
  // The source may be an item of this list, as shifting moves only pointers. Without a block the
  // entry still counts, so both arrays stay parallel.
  items[index] = block ? new (block) PVTaskBuffer(buffer) : nullptr;
  ++count_;
  if (grow) {
    pvTaskFree(items_);
    pvTaskFree(values_);
    items_ = items;
    values_ = values;
    ++capacity_;
  }
  return block ? kPVTaskOk : kPVTaskNoMemory;
}

const PVTaskBuffer* PVTaskBufferList::Item(PVInt32 index) const {
  return InRange(index) ? items_[index] : nullptr;
}

std::optional<PVInt32> PVTaskBufferList::Value(PVInt32 index) const {
  // An empty result sets a bad index apart from a stored 0.
  if (!InRange(index)) return std::nullopt;
  return values_[index];
}
