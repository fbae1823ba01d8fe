#include "model/doctype/pvelementidlist.h"

#include "base/core/pvfailure.h"
#include "base/memory/pvheap.h"
#include "model/nodes/pvmarkedsection.h"
#include "model/nodes/pvnode.h"
#include "model/doctype/pvvalidator.h"

#include <algorithm>
#include <cstring>

PVElementIdList::PVElementIdList(PVUInt16 capacity, const PVValidator* context, PVInt32 growth)
    : growth_(growth), context_(context) {
  Reallocate(capacity);
}

PVElementIdList::PVElementIdList(const PVElementIdList& other)
    : PVObject(other), cursor_(other.cursor_), growth_(other.growth_), context_(other.context_) {
  Reallocate(other.count_);
  if (count_ = other.count_; count_) std::memcpy(entries_, other.entries_, count_ * sizeof(Entry));
}

PVElementIdList::~PVElementIdList() { pvFree(entries_); }

PVElementIdList* PVElementIdList::Clone() const { return new PVElementIdList(*this); }

void PVElementIdList::Reallocate(PVUInt16 capacity) {
  if (capacity == 0) {
    pvFree(entries_);
    entries_ = nullptr;
  } else {
    entries_ = static_cast<Entry*>(pvCheckAlloc(pvRealloc(entries_, capacity * sizeof(Entry))));
    for (PVUInt16 i = capacity_; i < capacity; ++i) entries_[i] = {kDefaultId, kDefaultFlags};
  }
  capacity_ = capacity;
  count_ = std::min(count_, capacity_);
}

void PVElementIdList::Resize(PVInt32 n) { Reallocate(n < 1 ? 0 : PVUInt16(std::min<PVInt32>(n, 0xFFFF))); }

void PVElementIdList::MakeRoom(PVUInt16 n) {
  if (capacity_ < n) Reallocate(PVUInt16(std::min<PVInt32>(n + 10, 0xFFFF)));
}

void PVElementIdList::Reset(PVUInt16 n) {
  MakeRoom(n);
  count_ = 0;
}

void PVElementIdList::SetCount(PVUInt16 n) {
  MakeRoom(n);
  count_ = std::min(n, capacity_);
}

PVElementIdList::Entry& PVElementIdList::Append(PVInt16 id, bool flag2, bool flag4) {
  if (count_ == capacity_) {
    if (capacity_ == 0xFFFF) pvThrowFailure(&gOutOfMemoryFailure);
    Reallocate(PVUInt16(std::min<PVInt32>(capacity_ * 2 + 4, 0xFFFF)));
  }
  Entry& entry = entries_[count_++];
  entry.id = id;
  entry.flags = kDefaultFlags;
  if (flag2) entry.flags |= kFlag2;
  if (flag4) entry.flags |= kFlag4;
  return entry;
}

bool PVElementIdList::AddUnique(PVInt16 id, bool flag2, bool flag4) {
  if (context_ && context_->IsExcluded(id)) return false;
  for (PVUInt16 i = 0; i < count_; ++i)
    if (entries_[i].id == id) return false;
  Append(id, flag2, flag4);
  return true;
}

void PVElementIdList::SortAndFindSingle() {
  for (PVUInt16 i = 0; i + 1 < count_; ++i) {
    PVUInt16 smallest = i;
    for (PVUInt16 j = i + 1; j < count_; ++j)
      if (entries_[j].id < entries_[smallest].id) smallest = j;
    std::swap(entries_[i], entries_[smallest]);
  }
  cursor_ = -1;
  for (PVUInt16 i = 0; i < count_; ++i) {
    if (entries_[i].flags & kFlag2) continue;
    if (cursor_ != -1) {
      cursor_ = -1;
      return;
    }
    cursor_ = PVInt16(i);
  }
}

PVInt16 pvNodeCode(const PVNode* node) {
  if (!node) return PVElementIdList::kDefaultId;
  switch (node->GetKind()) {
    case kKindElement:
    case kKindAttrElement:
    case kKindTableInfoElement:
    case kKindTableElement: return node->GetElementId();
    case kKindComment: return -2;
    case kKindPI: return -3;
    case kKindEntityRef: return -8;
    case kKindCharRef: return -9;
    case kKindDocRoot: return -1;
    case kKindMarkedSection:
      if (node->IsIgnoredSection()) return -4;
      if (node->IsCDataSection()) return -5;
      if (node->IsRCDataSection()) return -6;
      return -7;
    default: return PVElementIdList::kDefaultId;
  }
}
