#pragma once

#include "base/memory/pvnametable.h"
#include "base/memory/pvstringpool.h"

#include <cstring>

class PVNotationList;

// A document's notations: names with stable 16-bit ids, each with its kind
// (0 undeclared, 1 declared in the DTD, 2 declared in the document's
// internal subset) and identifiers in `strings`.
//
// Entry data (20 bytes): kind (16-bit), a value (16-bit; 0xFFFF when set by
// an import), a 32-bit value (0), then the offsets of a comment (always the
// empty string), the system identifier and the public identifier.
class PVNotationTable : public PVNameTable {
public:
  static constexpr PVUInt16 kUndeclared = 0;
  static constexpr PVUInt16 kDeclaredInDtd = 1;
  static constexpr PVUInt16 kDeclaredInInternalSubset = 2;
  static constexpr PVUInt16 kImportedValue = 0xFFFF;

  PVNotationTable();
  PVNotationTable(const PVNotationTable& other);
  PVNotationTable* Clone() const override { return new PVNotationTable(*this); }

  // A new id for a name that is not live (undeclared, value 0xFFFF), else 0xFFFF.
  PVUInt16 AddNotation(const PVWChar* name);
  void ResetNotation(PVUInt16 id);
  void SetExternalNotation(PVUInt16 id, const PVWChar* systemId, const PVWChar* publicId, PVUInt16 value);
  void SetInternalNotation(PVUInt16 id, const PVWChar* systemId, const PVWChar* publicId, PVUInt16 value);

  PVUInt16 GetKind(PVUInt16 id) const { return Get16(id, kKindAt); }
  bool IsUndeclared(PVUInt16 id) const { return GetKind(id) == kUndeclared; }
  bool IsInternalSubsetNotation(PVUInt16 id) const { return GetKind(id) == kDeclaredInInternalSubset; }
  const PVWChar* GetSystemId(PVUInt16 id) const { return strings_.GetString(Get32(id, kSystemAt)); }
  const PVWChar* GetPublicId(PVUInt16 id) const { return strings_.GetString(Get32(id, kPublicAt)); }
  bool HasNotations() const { return FirstId() != kNoId; }

  // Adds every notation of the document type's list that is not here yet;
  // one with identifiers is declared as the list says, with the value 0xFFFF.
  void ImportFrom(const PVNotationList& notations);

private:
  enum Field : int { kKindAt = 0, kValueAt = 2, kWordAt = 4, kCommentAt = 8, kSystemAt = 12, kPublicAt = 16 };

  PVUInt16 Get16(PVUInt16 id, Field at) const {
    PVUInt16 value;
    std::memcpy(&value, EntryData(id) + at, 2);
    return value;
  }
  void Set16(PVUInt16 id, Field at, PVUInt16 value) { std::memcpy(EntryData(id) + at, &value, 2); }
  PVUInt32 Get32(PVUInt16 id, Field at) const {
    PVUInt32 value;
    std::memcpy(&value, EntryData(id) + at, 4);
    return value;
  }
  void Set32(PVUInt16 id, Field at, PVUInt32 value) { std::memcpy(EntryData(id) + at, &value, 4); }
  void Declare(PVUInt16 id, PVUInt16 kind, const PVWChar* systemId, const PVWChar* publicId, PVUInt16 value);
  PVUInt32 AppendString(const PVWChar* text);

  PVStringPool strings_;
};
