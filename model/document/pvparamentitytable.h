#pragma once

#include "base/memory/pvbuffer.h"
#include "base/memory/pvnametable.h"
#include "base/memory/pvstringlist.h"

// The parameter-entity names a compiled rules file declares (only the
// names are used); owned by the rules object, shared by its documents.
class PVParamEntityNames : public PVStringList {
public:
  PVParamEntityNames() : PVStringList(20, 0) {}
  PVParamEntityNames(const PVParamEntityNames& other) = default;
  PVParamEntityNames* Clone() const override { return new PVParamEntityNames(*this); }
  bool Contains(const PVWChar* name) const {
    PVUInt32 position = 0;
    return Find(name, position);
  }
};

// A document's parameter entities, above all the switches of its marked
// sections. Entry data per name, four 32-bit fields: uses (bit 0 mark, one
// use adds 2), status (the status word in the low 16 bits), text and
// comment (byte offsets in `strings`, 0 for none).
class PVParamEntityTable : public PVNameTable {
public:
  PVParamEntityTable();
  PVParamEntityTable(const PVParamEntityTable& other);
  PVParamEntityTable* Clone() const override { return new PVParamEntityTable(*this); }

  // The name table's form, then int32 length L and L bytes of `strings`.
  void WriteTo(PVStream& stream) const override;
  void ReadFrom(PVStream& stream) override;
  PVUInt32 StreamSize(PVStream& stream) const override;

  bool HasParentNames() const { return parentNames_ != nullptr; }
  void SetParentNames(const PVParamEntityNames* names) { parentNames_ = names; }

  // A new id, or 0xFFFF when the name is already live.
  PVUInt16 AddEntity(const PVWChar* name);
  void ResetDeclaration(PVUInt16 id);
  bool HideEntity(PVUInt16 id) { return Hide(id) == id && id != kNoId; }
  bool UnhideEntity(PVUInt16 id) { return Unhide(id) == id && id != kNoId; }
  // Removes the entity's strings (moving later offsets down) and its name.
  bool RemoveEntity(PVUInt16 id);

  PVUInt16 GetStatusFlags(PVUInt16 id) const { return PVUInt16(Field(id, kStatus)); }
  bool HasStatusFlags(PVUInt16 id) const { return Field(id, kStatus) > 0; }
  const PVWChar* GetText(PVUInt16 id) const { return StringAt(Field(id, kText)); }
  const PVWChar* GetComment(PVUInt16 id) const { return StringAt(Field(id, kComment)); }
  bool HasText(PVUInt16 id) const { return Field(id, kText) != 0; }
  bool IsDeclared(const PVWChar* name) const;

  PVUInt32 GetUseCount(PVUInt16 id) const { return Field(id, kUses) / 2; }
  bool IsMarked(PVUInt16 id) const { return (Field(id, kUses) & 1) != 0; }
  void AddUse(PVUInt16 id) { SetField(id, kUses, Field(id, kUses) + 2); }
  void ReleaseUse(PVUInt16 id) { SetField(id, kUses, Field(id, kUses) - 2); }
  void SetMark(PVUInt16 id) { SetField(id, kUses, Field(id, kUses) | 1); }
  void ClearMarks();

  // A status entity: a given comment is stored; a status above 0 replaces
  // the status and drops the text.
  void SetEntity(PVUInt16 id, const PVWChar* comment, PVUInt16 status);
  // A text entity: the comment when given, the text (null or empty: none),
  // and the status when not 0. On failure a comment stored here is removed.
  void SetTextEntity(PVUInt16 id, const PVWChar* comment, const PVWChar* text, PVUInt16 status);
  // Copies one entity of another table; false when the name is here already
  // (newId then holds its id) or cannot be added.
  bool ImportEntity(const PVParamEntityTable& source, PVUInt16 sourceId, PVUInt16& newId);

  // Appends a non-empty text with terminator and stores its byte offset in
  // the slot; a null or empty text stores 0.
  void StoreString(PVUInt16 id, int slot, const PVWChar* text);
  void RemoveBytes(PVUInt32 offset, PVUInt32 count);

  enum FieldIndex : int { kUses = 0, kStatus = 1, kText = 2, kComment = 3 };
  PVUInt32 Field(PVUInt16 id, int field) const;
  void SetField(PVUInt16 id, int field, PVUInt32 value);

private:
  const PVWChar* StringAt(PVUInt32 offset) const;
  void ShiftOffsets(PVUInt32 removedAt, PVUInt32 count);
  template <class Fn>
  void ForEachUsedId(Fn fn) const;

  PVBuffer strings_;
  const PVParamEntityNames* parentNames_ = nullptr;  // not owned
};
