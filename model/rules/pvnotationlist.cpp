/*
 * Keeps three 32-bit text offsets in the 12 extra bytes of each string-list entry, and the texts
 * in a pool of its own. Offset 0 must stay readable as the empty string, so construction and
 * reading both see to it that the pool is not empty. Reading and writing take the string list
 * first and the pool second, and the two orders must match.
 */
#include "model/rules/pvnotationlist.h"

#include "base/memory/pvwcs.h"
#include "base/streams/pvdataspan.h"
#include "base/streams/pvstream.h"

#include <cstring>
#include <string_view>

namespace {
constexpr PVUInt16 kEntryBytes = 12;
constexpr std::u16string_view kInternalKind = u"internal";  // a literal: terminated

void appendEmptyString(PVStringPool& pool) {
  // The single unit is the terminator itself, which makes offset 0 a complete empty string.
  const PVWChar empty = 0;
  pool.Append(PVStringSpan(&empty, 1));
}
}  // namespace

PVNotationList::PVNotationList(PVUInt16 initialCount) : PVStringList(kEntryBytes, initialCount) {
  appendEmptyString(texts_);
}

PVNotationList::PVNotationList(const PVNotationList& other) : PVStringList(other), texts_(other.texts_) {}

void PVNotationList::WriteTo(PVStream& stream) const {
  PVStringList::WriteTo(stream);
  texts_.WriteTo(stream);
}

void PVNotationList::ReadFrom(PVStream& stream) {
  PVStringList::ReadFrom(stream);
  texts_.ReadFrom(stream);
  // Must come before the check below: it makes offset 0 valid, the value that damaged offsets are
  // reset to.
  if (texts_.CharCount() == 0) appendEmptyString(texts_);
  // An offset outside the texts would read past them: damaged data.
  for (PVUInt32 p = 0; p < Count(); ++p)
    for (Field field : {kKind, kSystem, kPublic})
      if (Offset(p, field) >= texts_.CharCount()) std::memset(Entry(p) + field, 0, 4);
}

PVUInt32 PVNotationList::StreamSize(PVStream& stream) const {
  return PVStringList::StreamSize(stream) + texts_.StreamSize(stream);
}

PVUInt32 PVNotationList::Offset(PVUInt32 p, Field field) const {
  PVUInt32 offset;
  std::memcpy(&offset, Entry(p) + field, 4);
  return offset;
}

PVUInt32 PVNotationList::AppendText(const PVWChar* text) {
  if (!text || !*text) return 0;
  // The terminator is stored too, so "gif" takes four units.
  return texts_.Append(PVStringSpan(text, static_cast<PVUInt32>(pvWcsLen(text) + 1)));
}

bool PVNotationList::AddNotation(const PVWChar* name, bool internal, const PVWChar* systemId,
                                 const PVWChar* publicId) {
  // Texts go in before the name, so the old pool length is kept to drop them again if Add refuses
  // the name.
  const PVUInt32 before = texts_.CharCount();
  const PVUInt32 kind = internal ? AppendText(kInternalKind.data()) : 0;
  // An identifier not given is the shared empty string, so that a notation
  // only named (in an attribute's value list) has equal offsets.
  const PVUInt32 system = AppendText(systemId);
  const PVUInt32 pub = AppendText(publicId);
  const PVUInt16 p = Add(name);
  if (p == 0xFFFF) {
    texts_.Truncate(before);
    return false;
  }
  // Fetched only now, because the entry does not exist until Add has placed the name.
  PVUInt8* entry = Entry(p);
  std::memcpy(entry + kKind, &kind, 4);
  std::memcpy(entry + kSystem, &system, 4);
  std::memcpy(entry + kPublic, &pub, 4);
  return true;
}

// Compares the text itself; a notation that is not internal has kind offset 0, the empty string.
bool PVNotationList::IsInternal(PVUInt32 p) const { return std::u16string_view(GetKindText(p)) == kInternalKind; }
