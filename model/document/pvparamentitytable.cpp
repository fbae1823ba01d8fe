/*
 * Keeps the texts and comments of parameter entities together in one byte buffer and refers to
 * them from the entries by byte offset. Offset 0 is taken by an empty string, so it can also stand
 * for no string. Taking a string out moves the bytes behind it, so a removal has to correct the
 * offsets of the other entries. The stream form is the name table followed by the buffer, and
 * reading keeps that order.
 */
#include "model/document/pvparamentitytable.h"

#include "base/streams/pvdataspan.h"
#include "base/streams/pvstream.h"
#include "base/memory/pvwcs.h"

#include <cstring>

namespace {
constexpr int kSlots[] = {PVParamEntityTable::kText, PVParamEntityTable::kComment};
}

PVParamEntityTable::PVParamEntityTable() : PVNameTable(16, 0, 0) {
  const PVWChar empty = 0;
  strings_.AppendBytes(PVDataSpan(&empty, 2));
}

PVParamEntityTable::PVParamEntityTable(const PVParamEntityTable& other)
    : PVNameTable(other), strings_(other.strings_), parentNames_(other.parentNames_) {}

void PVParamEntityTable::WriteTo(PVStream& stream) const {
  PVNameTable::WriteTo(stream);
  strings_.WriteTo(stream);
}

void PVParamEntityTable::ReadFrom(PVStream& stream) {
  PVNameTable::ReadFrom(stream);
  strings_.ReadFrom(stream);
  // A buffer too short for one character gets its empty string back, because offset 0 must be
  // readable. Truncating first drops a single odd byte.
  if (strings_.GetLength() < 2) {
    const PVWChar empty = 0;
    strings_.Truncate(0);
    strings_.AppendBytes(PVDataSpan(&empty, 2));
  }
}

PVUInt32 PVParamEntityTable::StreamSize(PVStream& stream) const {
  return PVNameTable::StreamSize(stream) + strings_.StreamSize(stream);
}

PVUInt32 PVParamEntityTable::Field(PVUInt16 id, int field) const {
  PVUInt32 value;
  std::memcpy(&value, EntryData(id) + 4 * field, 4);
  return value;
}

void PVParamEntityTable::SetField(PVUInt16 id, int field, PVUInt32 value) {
  std::memcpy(EntryData(id) + 4 * field, &value, 4);
}

const PVWChar* PVParamEntityTable::StringAt(PVUInt32 offset) const {
  // The first character must lie inside the buffer, else the empty string is given. With a length
  // of 10, offset 8 is accepted and offset 9 becomes 0.
  if (offset + 2 > strings_.GetLength()) offset = 0;
  return reinterpret_cast<const PVWChar*>(strings_.DataAt(offset));
}

PVUInt16 PVParamEntityTable::AddEntity(const PVWChar* name) {
  const PVUInt16 id = Add(name);
  if (id == kNoId) return id;
  SetField(id, kUses, 0);
  ResetDeclaration(id);
  return id;
}

void PVParamEntityTable::ResetDeclaration(PVUInt16 id) {
  SetField(id, kStatus, 0);
  SetField(id, kText, 0);
  SetField(id, kComment, 0);
}

bool PVParamEntityTable::IsDeclared(const PVWChar* name) const {
  if (Lookup(name) != kNoId) return true;
  return parentNames_ && parentNames_->Contains(name);
}

template <class Fn>
void PVParamEntityTable::ForEachUsedId(Fn fn) const {
  for (PVUInt16 id = FirstId(); id != kNoId; id = NextId(id)) fn(id);
  // Hidden entries keep their string offsets, so a shift has to reach them too.
  for (PVUInt16 id = FirstHiddenId(); id != kNoId; id = NextHiddenId(id)) fn(id);
}

void PVParamEntityTable::ClearMarks() {
  for (PVUInt16 id = FirstId(); id != kNoId; id = NextId(id))
    SetField(id, kUses, Field(id, kUses) & ~1u);
}

void PVParamEntityTable::StoreString(PVUInt16 id, int slot, const PVWChar* text) {
  if (!text || !*text) {
    SetField(id, slot, 0);
    return;
  }
  // The slot is written after the append, so a failed append leaves its old offset in place.
  const PVUInt32 offset = strings_.AppendBytes(PVDataSpan(text));
  SetField(id, slot, offset);
}

void PVParamEntityTable::RemoveBytes(PVUInt32 offset, PVUInt32 count) {
  // The string at offset 0 is shared by every slot without a string and must stay.
  if (offset > 0 && count > 0) strings_.RemoveBytes(offset, count);
}

void PVParamEntityTable::SetEntity(PVUInt16 id, const PVWChar* comment, PVUInt16 status) {
  if (comment) StoreString(id, kComment, comment);
  if (status == 0) return;
  SetField(id, kStatus, status);
  SetField(id, kText, 0);
}

void PVParamEntityTable::SetTextEntity(PVUInt16 id, const PVWChar* comment, const PVWChar* text,
                                       PVUInt16 status) {
  const PVUInt32 before = strings_.GetLength();
  if (comment) StoreString(id, kComment, comment);
  try {
    StoreString(id, kText, text);
  } catch (...) {
    // An empty comment appended nothing, so only a stored one is cut off again. The slot then
    // becomes 0; the comment it held before the call does not return.
    if (comment && Field(id, kComment) != 0) {
      strings_.Truncate(before);
      SetField(id, kComment, 0);
    }
    throw;
  }
  if (status != 0) SetField(id, kStatus, status);
}

void PVParamEntityTable::ShiftOffsets(PVUInt32 removedAt, PVUInt32 count) {
  ForEachUsedId([&](PVUInt16 id) {
    for (int slot : kSlots) {
      const PVUInt32 offset = Field(id, slot);
      // With strings at 2 and 10, removing the 8 bytes at 2 turns offset 10 into 2.
      if (offset > removedAt) SetField(id, slot, offset - count);
    }
  });
}

bool PVParamEntityTable::RemoveEntity(PVUInt16 id) {
  for (int slot : kSlots) {
    // Offsets may have moved when the other slot's string went first.
    const PVUInt32 offset = Field(id, slot);
    if (offset == 0) continue;
    // Measured while the string is still there: two bytes for each character and the terminator,
    // so 16 for a text of seven.
    const PVUInt32 bytes = PVUInt32(2 * (pvWcsLen(StringAt(offset)) + 1));
    SetField(id, slot, 0);
    RemoveBytes(offset, bytes);
    ShiftOffsets(offset, bytes);
  }
  // The name goes last because the steps above still read and write the entry's data.
  Remove(id);
  return true;
}

bool PVParamEntityTable::ImportEntity(const PVParamEntityTable& source, PVUInt16 sourceId,
                                      PVUInt16& newId) {
  const PVWChar* name = source.NameOf(sourceId);
  newId = Lookup(name);
  if (newId != kNoId) return false;
  newId = AddEntity(name);
  if (newId == kNoId) return false;
  try {
    const PVWChar* comment = source.Field(sourceId, kComment) ? source.GetComment(sourceId) : nullptr;
    const PVWChar* text = source.HasText(sourceId) ? source.GetText(sourceId) : nullptr;
    SetTextEntity(newId, comment, text, source.GetStatusFlags(sourceId));
  } catch (...) {
    // The half-filled entry is taken out, so a failed import leaves the name absent and can be
    // tried again.
    RemoveEntity(newId);
    newId = kNoId;
    throw;
  }
  return true;
}
