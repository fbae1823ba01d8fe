#pragma once

#include "base/memory/pvnametable.h"
#include "base/memory/pvstringpool.h"
#include "model/doctype/pventitysets.h"

#include <cstring>

// A document's general entities: names with stable 16-bit ids, each with its
// declaration (kind and up to four strings in `strings`), a use count with a
// mark bit and the source of the declaration. Entities referenced but
// declared nowhere fall back to the default entity ("#DEFAULT").
//
// Entry data (32 bytes, stored as is): uses (bit 0 mark), source kind
// (32-bit) and set (16-bit), 2 padding, kind (16-bit), 2 padding, comment,
// text (or system identifier), public identifier, notation (32-bit string
// offsets; 0 is the shared empty string and means none). Id data: two 32-bit
// values cleared by ResetDeclaration.
// Where a declaration is found: this table's own id (kind 1), or a position
// in one of the linked sets (kind 2, set index). Kind 0 is none.
struct PVEntityRefEntry {
  PVUInt32 kind = 0;
  PVUInt16 set = 0xFFFF;
  PVUInt16 id = 0xFFFF;
  bool IsNull() const { return kind == 0; }
};

class PVEntityTable : public PVNameTable {
public:
  // Entity kinds as this table groups them.
  static constexpr PVUInt16 kNoDeclaration = 0;
  static constexpr PVUInt16 kExternalText = 1;
  static constexpr PVUInt16 kSubdoc = 2;
  static constexpr PVUInt16 kNData = 4;
  static constexpr PVUInt16 kExternalCData = 5;
  static constexpr PVUInt16 kExternalSData = 6;
  static constexpr PVUInt16 kInternalText = 7;
  static constexpr PVUInt16 kInternalCData = 8;
  static constexpr PVUInt16 kInternalSData = 9;
  static constexpr PVUInt16 kInternalPI = 10;
  // Source kinds of a declaration.
  static constexpr PVUInt32 kSourceNone = 0;
  static constexpr PVUInt32 kSourceTable = 1;
  static constexpr PVUInt32 kSourceLinkedSet = 2;

  PVEntityTable();
  PVEntityTable(const PVEntityTable& other);
  PVEntityTable* Clone() const override { return new PVEntityTable(*this); }
  // The name table's form, defaultId (2 bytes), defaultText (4), strings.
  void WriteTo(PVStream& stream) const override;
  void ReadFrom(PVStream& stream) override;
  PVUInt32 StreamSize(PVStream& stream) const override;

  // A new id for a name that is not live, else 0xFFFF.
  PVUInt16 AddEntity(const PVWChar* name);
  void ResetDeclaration(PVUInt16 id);
  // Removes the entity's strings (moving later offsets down) and its name.
  bool RemoveEntity(PVUInt16 id);
  bool HideEntity(PVUInt16 id) { return id != kNoId && Hide(id) == id; }
  bool UnhideEntity(PVUInt16 id) { return id != kNoId && Unhide(id) == id; }

  bool IsUndeclared(PVUInt16 id) const { return !IsValidId(id) || Kind(id) == 0; }
  bool IsDefaultEntity(PVUInt16 id) const { return id == defaultId_; }
  PVUInt16 GetDefaultId() const { return defaultId_; }
  // The kind; an undeclared id gives the default entity's kind, 0 gives 8.
  PVUInt16 GetKind(PVUInt16 id) const;
  bool IsInternalEntity(PVUInt16 id) const { return InRange(GetKind(id), 7, 10); }
  bool IsExternalDataEntity(PVUInt16 id) const { return InRange(GetKind(id), 4, 6); }
  bool IsExternalTextEntity(PVUInt16 id) const { return InRange(GetKind(id), 1, 2); }
  bool IsExternalTextKind1(PVUInt16 id) const { return GetKind(id) == 1; }
  bool IsLocalEntity(PVUInt16 id) const { return SourceKind(id) == kSourceTable; }
  bool IsFromLinkedSet(PVUInt16 id) const { return SourceKind(id) == kSourceLinkedSet; }

  // The strings of the entry, of the default entity's entry for an
  // undeclared id; GetText gives the empty string for an undeclared id.
  const PVWChar* GetComment(PVUInt16 id) const { return Slot(id, kComment); }
  const PVWChar* GetText(PVUInt16 id) const;
  const PVWChar* GetSystemId(PVUInt16 id) const { return Slot(id, kText); }
  const PVWChar* GetPublicId(PVUInt16 id) const { return Slot(id, kPublicId); }
  const PVWChar* GetNotationName(PVUInt16 id) const { return Slot(id, kNotation); }

  PVUInt32 GetUseCount(PVUInt16 id) const { return Uses(id) / 2; }
  bool IsMarked(PVUInt16 id) const { return (Uses(id) & 1) != 0; }
  // Counted on every reference placed in a tree: the entry is found once.
  void AddUse(PVUInt16 id) {
    PVUInt8* entry = EntryData(id);
    Store32(entry, Load32(entry) + 2);
  }
  void ReleaseUse(PVUInt16 id) { if (Uses(id) >= 2) SetUses(id, Uses(id) - 2); }
  void SetMark(PVUInt16 id) { SetUses(id, Uses(id) | 1); }
  void ClearMarks();
  PVUInt32 CountLocalEntities() const;

  // Setters store the strings in slot order and the kind last; a failure
  // leaves the table as before the call.
  void SetInternal(PVUInt16 id, PVUInt16 kind, const PVWChar* comment, const PVWChar* text);
  void SetExternalText(PVUInt16 id, PVUInt16 kind, const PVWChar* comment, const PVWChar* systemId,
                       const PVWChar* publicId);
  void SetExternalData(PVUInt16 id, PVUInt16 kind, const PVWChar* comment, const PVWChar* systemId,
                       const PVWChar* publicId, const PVWChar* notation);
  // The setters followed by source := this table.
  void DeclareInternal(PVUInt16 id, PVUInt16 kind, const PVWChar* comment, const PVWChar* text);
  void DeclareExternalText(PVUInt16 id, PVUInt16 kind, const PVWChar* comment,
                           const PVWChar* systemId, const PVWChar* publicId);
  void DeclareExternalData(PVUInt16 id, PVUInt16 kind, const PVWChar* comment,
                           const PVWChar* systemId, const PVWChar* publicId,
                           const PVWChar* notation);

  // Exchanges the declarations (entry data but the use counts, and id data)
  // of two ids: references count on the name, not on its declaration.
  void SwapDeclarations(PVUInt16 a, PVUInt16 b);
  // Moves the declaration of id to a new hidden name "" and resets id's; the
  // hidden id, or 0xFFFF when none could be had.
  PVUInt16 SaveDeclaration(PVUInt16 id);

  // Copies one entity of another table; `added` tells whether the name was
  // added here. Returns the id here, or 0xFFFF.
  PVUInt16 ImportEntity(const PVEntityTable& other, PVUInt16 otherId, bool* added);
  // Links the document type's entity sets and makes the default entity
  // "#DEFAULT" with the text "NOT DEFINED" (declared as a set declares it).
  void LinkDocTypeSets(PVSharedEntitySets sets = nullptr);
  void UnlinkDocTypeSets() { linkedSets_.reset(); }
  const PVEntitySetList* GetLinkedSets() const { return linkedSets_.get(); }
  // This table's id when the name is declared here; else the first linked
  // set (in order) that declares it; else this table's undeclared id when
  // the name is live; else the null entry.
  PVEntityRefEntry GetEntityRef(const PVWChar* name) const;
  // Copies the declaration of a linked set's entry into id and records the
  // set as its source; other entries change nothing. A failure leaves the
  // id's declaration reset.
  void SetEntityRef(PVUInt16 id, const PVEntityRefEntry& entry);
  // The first linked set's entry for a name, or the null entry.
  PVEntityRefEntry FindInLinkedSets(std::u16string_view name) const;
  void SetDefaultEntity(const PVWChar* name, const PVWChar* defaultText);

private:
  enum SlotIndex : int { kComment = 16, kText = 20, kPublicId = 24, kNotation = 28 };

  static bool InRange(PVUInt16 k, PVUInt16 lo, PVUInt16 hi) { return k >= lo && k <= hi; }
  static PVUInt32 Load32(const PVUInt8* at) {
    PVUInt32 value;
    std::memcpy(&value, at, 4);
    return value;
  }
  static void Store32(PVUInt8* at, PVUInt32 value) { std::memcpy(at, &value, 4); }
  PVUInt32 Get32(PVUInt16 id, int at) const { return Load32(EntryData(id) + at); }
  void Set32(PVUInt16 id, int at, PVUInt32 value) { Store32(EntryData(id) + at, value); }
  PVUInt16 Kind(PVUInt16 id) const;
  void SetKind(PVUInt16 id, PVUInt16 kind);
  PVUInt32 Uses(PVUInt16 id) const { return Get32(id, 0); }
  void SetUses(PVUInt16 id, PVUInt32 value) { Set32(id, 0, value); }
  PVUInt32 SourceKind(PVUInt16 id) const { return Get32(id, 4); }
  PVUInt16 SourceSet(PVUInt16 id) const;
  const PVEntitySetEntry* LinkedEntry(const PVEntityRefEntry& entry) const;
  void SetSource(PVUInt16 id, PVUInt32 kind, PVUInt16 set);
  const PVWChar* Slot(PVUInt16 id, int at) const;
  PVUInt32 AppendString(const PVWChar* text);
  // Stores strings into slots; on failure truncates and clears them.
  void StoreStrings(PVUInt16 id, PVUInt16 kind, const PVWChar* const* texts, const int* slots,
                    int count);
  bool IsUsedId(PVUInt16 id) const { return IsValidId(id) || IsHiddenId(id); }
  template <class Fn>
  void ForEachUsedId(Fn fn) const;

  PVUInt16 defaultId_ = kNoId;
  PVUInt32 defaultText_ = 0;
  PVStringPool strings_;
  PVSharedEntitySets linkedSets_;
};
