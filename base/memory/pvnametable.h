#pragma once

#include "base/memory/pvidtable.h"
#include "base/core/pvobject.h"
#include "base/memory/pvstringlist.h"

// Names with stable 16-bit ids (0-65534; 0xFFFF means no name) and
// fixed-size data stored beside each name and beside each id. A sorted
// string list holds the names; an id table maps each id to the name's
// position in the list. Hidden names keep their ids but drop out of lookups
// and of the sorted order until shown again.
//
// List element: int32 pool offset, uint16 id, uint16 zero, entry data.
// Id slot: uint16 link, uint16 zero, uint16 position, uint16 zero, id data.
class PVNameTable : public PVObject {
public:
  static constexpr PVUInt16 kNoId = 0xFFFF;

  PVNameTable(PVUInt16 entryDataSize = 0, PVUInt16 idDataSize = 0, PVUInt16 initialCount = 0);
  PVNameTable(const PVNameTable& other);
  PVNameTable& operator=(const PVNameTable&) = delete;
  ~PVNameTable() override = default;

  PVNameTable* Clone() const override { return new PVNameTable(*this); }
  // Stored form: the list's form, then uint16 id limit. Reading rebuilds the
  // id table from the ids in the list; ids at or past the limit, or used
  // twice, are damaged data.
  void WriteTo(PVStream& stream) const override;
  void ReadFrom(PVStream& stream) override;
  PVUInt32 StreamSize(PVStream& stream) const override;

  // The growth of every part; a derived table may change them. The defaults
  // are the parts' own policies.
  virtual PVUInt32 GrowthGranule() const { return 1; }
  virtual PVUInt32 ResizeIdBlock(void*& block, PVUInt32 oldSize, PVUInt32 newSize);
  virtual void ReleaseIdBlock(void* block, PVUInt32 size);
  virtual PVUInt32 ResizeElements(void*& block, PVUInt32 oldSize, PVUInt32 newSize);
  virtual void ReleaseElements(void* block, PVUInt32 size);
  virtual PVUInt32 ResizePool(void*& block, PVUInt32 oldSize, PVUInt32 newSize);
  virtual void ReleasePool(void* block, PVUInt32 size);

  // A new id for a name that is not live, else 0xFFFF.
  PVUInt16 Add(const PVWChar* name);
  // The id of a live name, else 0xFFFF.
  PVUInt16 Lookup(const PVWChar* name) const;
  // The name of a used id; the id is not tested.
  const PVWChar* NameOf(PVUInt16 id) const { return list_.StringAt(PositionOf(id)); }
  // Removes the name and frees its id; returns the id, or 0xFFFF for an id
  // not in use.
  PVUInt16 Remove(PVUInt16 id);
  // Hides a live name; returns the id, or 0xFFFF when the id is not in use.
  PVUInt16 Hide(PVUInt16 id);
  // Shows a hidden name at its sorted place; returns the id, or 0xFFFF when
  // an equal name is live or the id is not in use.
  PVUInt16 Unhide(PVUInt16 id);

  bool IsValidId(PVUInt16 id) const { return ids_.IsUsed(id) && list_.IsLive(PositionOf(id)); }
  bool IsHiddenId(PVUInt16 id) const { return ids_.IsUsed(id) && list_.IsHidden(PositionOf(id)); }
  PVUInt8* LiveIdData(PVUInt16 id) const { return IsValidId(id) ? IdData(id) : nullptr; }

  // Live names in sorted order, then hidden names in their order.
  PVUInt16 FirstId() const { return list_.Count() ? IdAt(0) : kNoId; }
  PVUInt16 NextId(PVUInt16 id) const;
  PVUInt16 FirstHiddenId() const { return list_.HiddenCount() ? IdAt(list_.Count()) : kNoId; }
  PVUInt16 NextHiddenId(PVUInt16 id) const;

  // The data beside the name and in the id's slot; the id is not tested.
  PVUInt8* EntryData(PVUInt16 id) const { return list_.Entry(PositionOf(id)) + 4; }
  PVUInt8* IdData(PVUInt16 id) const { return ids_.Payload(id) + 4; }

  void SetCaseSensitive(bool flag) { list_.SetCaseSensitive(flag); }
  bool IsCaseSensitive() const { return list_.IsCaseSensitive(); }
  PVUInt32 Count() const { return list_.Count(); }
  PVUInt16 IdLimit() const { return ids_.IdLimit(); }

private:
  // The parts route their growth through the table.
  class OwnedList : public PVStringList {
  public:
    OwnedList(PVNameTable* owner, PVUInt16 entryDataSize, PVUInt16 initialCount)
        : PVStringList(entryDataSize, initialCount), owner_(owner) {}
    OwnedList(PVNameTable* owner, const OwnedList& other) : PVStringList(other), owner_(owner) {}
    PVUInt32 GrowthGranule() const override { return owner_->GrowthGranule(); }
    PVUInt32 ResizeElements(void*& block, PVUInt32 oldSize, PVUInt32 newSize) override {
      return owner_->ResizeElements(block, oldSize, newSize);
    }
    void ReleaseElements(void* block, PVUInt32 size) override { owner_->ReleaseElements(block, size); }
    PVUInt32 ResizePool(void*& block, PVUInt32 oldSize, PVUInt32 newSize) override {
      return owner_->ResizePool(block, oldSize, newSize);
    }
    void ReleasePool(void* block, PVUInt32 size) override { owner_->ReleasePool(block, size); }

  private:
    PVNameTable* owner_;
  };
  class OwnedIds : public PVIdTable {
  public:
    OwnedIds(PVNameTable* owner, PVUInt16 payloadSize, PVUInt16 initialCount)
        : PVIdTable(payloadSize, initialCount), owner_(owner) {}
    OwnedIds(PVNameTable* owner, const OwnedIds& other) : PVIdTable(other), owner_(owner) {}
    PVUInt32 GrowthGranule() const override { return owner_->GrowthGranule(); }
    PVUInt32 ResizeBlock(void*& block, PVUInt32 oldSize, PVUInt32 newSize) override {
      return owner_->ResizeIdBlock(block, oldSize, newSize);
    }
    void ReleaseBlock(void* block, PVUInt32 size) override { owner_->ReleaseIdBlock(block, size); }

  private:
    PVNameTable* owner_;
  };

  PVUInt16 PositionOf(PVUInt16 id) const;
  void SetPosition(PVUInt16 id, PVUInt32 position);
  PVUInt16 IdAt(PVUInt32 position) const;
  void SetIdAt(PVUInt32 position, PVUInt16 id);
  // Writes each element's position into its id's slot over [from, to].
  void Renumber(PVUInt32 from, PVUInt32 to);

  OwnedList list_;
  OwnedIds ids_;
};
