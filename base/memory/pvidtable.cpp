#include "base/memory/pvidtable.h"

#include "base/core/pvfailure.h"
#include "base/streams/pvstream.h"

#include <cstring>
#include <vector>

namespace {

// Ids run up to 65534, so a table holds at most 65535 slots.
constexpr PVUInt32 kMaxSlots = 0xFFFF;

PVUInt16 slotSize(PVUInt16 payloadSize) {
  return PVUInt16(payloadSize + (payloadSize % 2) + 4);
}

}  // namespace

PVIdTable::PVIdTable(PVUInt16 payloadSize, PVUInt16 initialCount)
    : PVElemArray(slotSize(payloadSize), initialCount) {}

PVUInt16 PVIdTable::LinkOf(PVUInt32 id) const {
  PVUInt16 link;
  std::memcpy(&link, Elem(id), 2);
  return link;
}

void PVIdTable::SetLink(PVUInt32 id, PVUInt16 link) { std::memcpy(Elem(id), &link, 2); }

PVUInt16 PVIdTable::AllocId() {
  PVUInt16 id = freeHead_;
  if (id == kNoId) {
    if (GetCount() >= kMaxSlots) pvThrowOutOfMemory();
    id = PVUInt16(AppendElem());
  } else {
    freeHead_ = LinkOf(id);
  }
  SetLink(id, id);
  std::memset(Elem(id) + 2, 0, ElemSize() - 2u);
  ++usedCount_;
  return id;
}

void PVIdTable::FreeId(PVUInt16 id) {
  if (!IsUsed(id)) return;
  SetLink(id, freeHead_);
  freeHead_ = id;
  --usedCount_;
}

PVUInt8* PVIdTable::UsedPayload(PVUInt16 id) const { return IsUsed(id) ? Payload(id) : nullptr; }

PVUInt16 PVIdTable::NextUsed(PVUInt32 from) const {
  const PVUInt32 count = GetCount();
  for (PVUInt32 id = from; id < count; ++id)
    if (LinkOf(id) == id) return PVUInt16(id);
  return kNoId;
}

PVUInt16 PVIdTable::IdLimit() const {
  for (PVUInt32 id = GetCount(); id > 0; --id)
    if (LinkOf(id - 1) == id - 1) return PVUInt16(id);
  return 0;
}

void PVIdTable::Reset(PVUInt32 n) {
  if (n > kMaxSlots) pvThrowOutOfMemory();
  if (GetCount() < n) AppendElems(n - GetCount());
  for (PVUInt32 id = 0; id < GetCount(); ++id) SetLink(id, kNoId);
  freeHead_ = kNoId;
  usedCount_ = 0;
}

void PVIdTable::RebuildFreeList() {
  usedCount_ = 0;
  freeHead_ = kNoId;
  // Chained from the top down so that the head ends at the lowest free id.
  for (PVUInt32 id = GetCount(); id > 0; --id) {
    const PVUInt32 slot = id - 1;
    if (LinkOf(slot) == slot) {
      ++usedCount_;
      continue;
    }
    SetLink(slot, freeHead_);
    freeHead_ = PVUInt16(slot);
  }
}

void PVIdTable::WriteTo(PVStream& stream) const {
  stream.WriteValue(freeHead_);
  stream.WriteValue(usedCount_);
  PVElemArray::WriteTo(stream);
}

void PVIdTable::ReadFrom(PVStream& stream) {
  freeHead_ = stream.ReadUInt16();
  usedCount_ = stream.ReadUInt16();
  PVElemArray::ReadFrom(stream);
  if (LinksFit()) return;
  PVBuffer::Truncate(0);
  freeHead_ = kNoId;
  usedCount_ = 0;
  stream.ThrowDamaged();
}

// Every link names a slot or none, the used count is right, and the free
// chain runs through free slots only and ends.
bool PVIdTable::LinksFit() const {
  const PVUInt32 count = GetCount();
  if (count > kMaxSlots) return false;
  PVUInt32 used = 0;
  for (PVUInt32 id = 0; id < count; ++id) {
    const PVUInt16 link = LinkOf(id);
    if (link == id) ++used;
    else if (link != kNoId && link >= count) return false;
  }
  if (used != usedCount_) return false;
  std::vector<bool> seen(count);
  for (PVUInt32 id = freeHead_; id != kNoId; id = LinkOf(id)) {
    if (id >= count || seen[id] || LinkOf(id) == id) return false;
    seen[id] = true;
  }
  return true;
}

PVUInt32 PVIdTable::StreamSize(PVStream& stream) const { return 4 + PVElemArray::StreamSize(stream); }
