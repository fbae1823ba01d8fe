/*
 * Stores notation declarations as fixed-size entry data whose identifier fields are offsets into a
 * string pool that belongs to the table. A name is added first, which gives it an id and cleared
 * fields; a declaration then appends the identifiers and records their offsets. The constructor
 * puts an empty string at the start of the pool, so a field of 0 reads as an empty identifier.
 */
#include "model/document/pvnotationtable.h"

#include "base/memory/pvwcs.h"
#include "base/streams/pvdataspan.h"
#include "model/rules/pvnotationlist.h"

namespace {
void appendEmptyString(PVStringPool& pool) {
  const PVWChar empty = 0;
  pool.Append(PVStringSpan(&empty, 1));
}
}  // namespace

PVNotationTable::PVNotationTable() : PVNameTable(20, 0, 0) { appendEmptyString(strings_); }

PVNotationTable::PVNotationTable(const PVNotationTable& other) : PVNameTable(other), strings_(other.strings_) {}

PVUInt16 PVNotationTable::AddNotation(const PVWChar* name) {
  const PVUInt16 id = Add(name);
  if (id == kNoId) return id;
  ResetNotation(id);
  Set16(id, kValueAt, kImportedValue);
  return id;
}

void PVNotationTable::ResetNotation(PVUInt16 id) {
  Set16(id, kKindAt, kUndeclared);
  for (Field at : {kWordAt, kCommentAt, kSystemAt, kPublicAt}) Set32(id, at, 0);
}

PVUInt32 PVNotationTable::AppendString(const PVWChar* text) {
  if (!text || !*text) return 0;
  // The count takes in the terminator, so a three-letter text uses 4 characters of the pool.
  return strings_.Append(PVStringSpan(text, static_cast<PVUInt32>(pvWcsLen(text) + 1)));
}

void PVNotationTable::Declare(PVUInt16 id, PVUInt16 kind, const PVWChar* systemId, const PVWChar* publicId,
                              PVUInt16 value) {
  // Both strings are appended before a field changes. If the second append throws, the pool is cut
  // back and the entry keeps its earlier kind and offsets.
  const PVUInt32 before = strings_.CharCount();
  try {
    const PVUInt32 system = AppendString(systemId);
    const PVUInt32 pub = AppendString(publicId);
    Set32(id, kSystemAt, system);
    Set32(id, kPublicAt, pub);
  } catch (...) {
    strings_.Truncate(before);
    throw;
  }
  Set32(id, kCommentAt, 0);
  Set16(id, kValueAt, value);
  Set16(id, kKindAt, kind);
}

void PVNotationTable::SetExternalNotation(PVUInt16 id, const PVWChar* systemId, const PVWChar* publicId,
                                          PVUInt16 value) {
  Declare(id, kDeclaredInDtd, systemId, publicId, value);
}

void PVNotationTable::SetInternalNotation(PVUInt16 id, const PVWChar* systemId, const PVWChar* publicId,
                                          PVUInt16 value) {
  Declare(id, kDeclaredInInternalSubset, systemId, publicId, value);
}

void PVNotationTable::ImportFrom(const PVNotationList& notations) {
  for (PVUInt32 p = 0; p < notations.Count(); ++p) {
    const PVUInt16 id = AddNotation(notations.StringAt(p));
    // A name that is already live gives kNoId, so an existing declaration wins over the list's. A
    // new name without identifiers stays undeclared.
    if (id == kNoId || !notations.HasIdentifiers(p)) continue;
    if (notations.IsInternal(p))
      SetInternalNotation(id, notations.GetSystemId(p), notations.GetPublicId(p), kImportedValue);
    else
      SetExternalNotation(id, notations.GetSystemId(p), notations.GetPublicId(p), kImportedValue);
  }
}
