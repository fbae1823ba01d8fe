#include "base/memory/pvnametable.h"

#include "base/streams/pvstream.h"

#include <algorithm>
#include <cstring>

namespace {

PVUInt16 roundedUp(PVUInt16 size) { return PVUInt16(size + (size % 2)); }

}  // namespace

PVNameTable::PVNameTable(PVUInt16 entryDataSize, PVUInt16 idDataSize, PVUInt16 initialCount)
    : list_(this, PVUInt16(4 + roundedUp(entryDataSize)), initialCount),
      ids_(this, PVUInt16(4 + roundedUp(idDataSize)), initialCount) {}

PVNameTable::PVNameTable(const PVNameTable& other)
    : PVObject(other), list_(this, other.list_), ids_(this, other.ids_) {}

PVUInt32 PVNameTable::ResizeIdBlock(void*& block, PVUInt32 oldSize, PVUInt32 newSize) {
  return ids_.PVIdTable::ResizeBlock(block, oldSize, newSize);
}

void PVNameTable::ReleaseIdBlock(void* block, PVUInt32 size) { ids_.PVIdTable::ReleaseBlock(block, size); }

PVUInt32 PVNameTable::ResizeElements(void*& block, PVUInt32 oldSize, PVUInt32 newSize) {
  return list_.PVStringList::ResizeElements(block, oldSize, newSize);
}

void PVNameTable::ReleaseElements(void* block, PVUInt32 size) {
  list_.PVStringList::ReleaseElements(block, size);
}

PVUInt32 PVNameTable::ResizePool(void*& block, PVUInt32 oldSize, PVUInt32 newSize) {
  return list_.PVStringList::ResizePool(block, oldSize, newSize);
}

void PVNameTable::ReleasePool(void* block, PVUInt32 size) { list_.PVStringList::ReleasePool(block, size); }

PVUInt16 PVNameTable::PositionOf(PVUInt16 id) const {
  PVUInt16 position;
  std::memcpy(&position, ids_.Payload(id), 2);
  return position;
}

void PVNameTable::SetPosition(PVUInt16 id, PVUInt32 position) {
  const PVUInt16 stored = PVUInt16(position);
  std::memcpy(ids_.Payload(id), &stored, 2);
}

PVUInt16 PVNameTable::IdAt(PVUInt32 position) const {
  PVUInt16 id;
  std::memcpy(&id, list_.Entry(position), 2);
  return id;
}

void PVNameTable::SetIdAt(PVUInt32 position, PVUInt16 id) { std::memcpy(list_.Entry(position), &id, 2); }

void PVNameTable::Renumber(PVUInt32 from, PVUInt32 to) {
  to = std::min(to, list_.GetCount() - 1);
  for (PVUInt32 p = from; p <= to && p < list_.GetCount(); ++p) SetPosition(IdAt(p), p);
}

PVUInt16 PVNameTable::Add(const PVWChar* name) {
  const PVUInt16 position = list_.Add(name);
  if (position == kNoId) return kNoId;
  PVUInt16 id;
  try {
    id = ids_.AllocId();
  } catch (...) {
    list_.RemoveAt(position);
    throw;
  }
  Renumber(position + 1u, list_.GetCount());
  SetIdAt(position, id);
  SetPosition(id, position);
  return id;
}

PVUInt16 PVNameTable::Lookup(const PVWChar* name) const {
  const PVInt32 position = list_.IndexOf(name);
  return position < 0 ? kNoId : IdAt(PVUInt32(position));
}

PVUInt16 PVNameTable::Remove(PVUInt16 id) {
  if (!ids_.IsUsed(id)) return kNoId;
  const PVUInt16 position = PositionOf(id);
  list_.RemoveAt(position);
  ids_.FreeId(id);
  Renumber(position, list_.GetCount());
  return id;
}

PVUInt16 PVNameTable::Hide(PVUInt16 id) {
  if (!ids_.IsUsed(id)) return kNoId;
  const PVUInt16 position = PositionOf(id);
  if (position >= list_.GetCount()) return kNoId;
  const PVUInt32 moved = list_.Hide(position);
  Renumber(position, moved);
  return id;
}

PVUInt16 PVNameTable::Unhide(PVUInt16 id) {
  if (!ids_.IsUsed(id)) return kNoId;
  const PVUInt16 position = PositionOf(id);
  const PVUInt16 shown = list_.Unhide(position);
  if (shown == kNoId) return kNoId;
  Renumber(shown, position);
  return id;
}

PVUInt16 PVNameTable::NextId(PVUInt16 id) const {
  if (!IsValidId(id)) return kNoId;
  const PVUInt32 next = PositionOf(id) + 1u;
  return next < list_.Count() ? IdAt(next) : kNoId;
}

PVUInt16 PVNameTable::NextHiddenId(PVUInt16 id) const {
  if (!IsHiddenId(id)) return kNoId;
  const PVUInt32 next = PositionOf(id) + 1u;
  return next < list_.GetCount() ? IdAt(next) : kNoId;
}

void PVNameTable::WriteTo(PVStream& stream) const {
  list_.WriteTo(stream);
  stream.WriteValue(ids_.IdLimit());
}

void PVNameTable::ReadFrom(PVStream& stream) {
  try {
    list_.ReadFrom(stream);
    const PVUInt16 limit = stream.ReadUInt16();
    ids_.Reset(limit);
    for (PVUInt32 p = 0; p < list_.GetCount(); ++p) {
      const PVUInt16 id = IdAt(p);
      if (id >= limit || ids_.IsUsed(id)) stream.ThrowDamaged();
      ids_.MarkUsed(id);
      SetPosition(id, p);
    }
    ids_.RebuildFreeList();
  } catch (...) {
    // A table that could not be read is left empty and usable.
    list_.Clear();
    ids_.PVElemArray::Truncate(0);
    ids_.Reset(0);
    throw;
  }
}

PVUInt32 PVNameTable::StreamSize(PVStream& stream) const { return 2 + list_.StreamSize(stream); }
