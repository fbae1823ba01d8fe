#pragma once

#include "base/memory/pvelemarray.h"

// A table of slots addressed by 16-bit ids (0-65534; 0xFFFF means none) with
// a free list. Each slot is a 16-bit link, a zero word and the payload
// (rounded up to even): a used slot links to its own id, a free one to the
// next free slot.
class PVIdTable : public PVElemArray {
public:
  static constexpr PVUInt16 kNoId = 0xFFFF;

  explicit PVIdTable(PVUInt16 payloadSize = 0, PVUInt16 initialCount = 0);
  PVIdTable(const PVIdTable& other) = default;
  PVIdTable& operator=(const PVIdTable& other) = default;

  PVIdTable* Clone() const override { return new PVIdTable(*this); }
  // Stored form: uint16 free head, uint16 used count, then the slots as a
  // buffer. A table whose links do not fit together is damaged data.
  void WriteTo(PVStream& stream) const override;
  void ReadFrom(PVStream& stream) override;
  PVUInt32 StreamSize(PVStream& stream) const override;

  // Takes the free head (or a new slot), zeroes its payload and returns the
  // id; a full table raises out of memory.
  PVUInt16 AllocId();
  // The freed id is the next one handed out; an id not in use is ignored.
  void FreeId(PVUInt16 id);
  // The payload of slot id; the id is not tested.
  PVUInt8* Payload(PVUInt16 id) const { return Elem(id) + 4; }
  // The payload, or null when the slot does not exist or is free.
  PVUInt8* UsedPayload(PVUInt16 id) const;
  bool IsUsed(PVUInt16 id) const { return id < GetCount() && LinkOf(id) == id; }

  PVUInt16 FirstId() const { return NextUsed(0); }
  PVUInt16 NextId(PVUInt16 id) const { return id == kNoId ? kNoId : NextUsed(PVUInt32(id) + 1); }
  // One more than the highest used id; 0 when none is used.
  PVUInt16 IdLimit() const;

  // At least n slots, all free and unlinked; free head none, used count 0.
  void Reset(PVUInt32 n);
  void MarkUsed(PVUInt16 id) { SetLink(id, id); }
  // Recounts the used slots and chains the free ones in ascending order.
  void RebuildFreeList();

  PVUInt16 FreeHead() const { return freeHead_; }
  PVUInt16 UsedCount() const { return usedCount_; }

private:
  PVUInt16 LinkOf(PVUInt32 id) const;
  void SetLink(PVUInt32 id, PVUInt16 link);
  PVUInt16 NextUsed(PVUInt32 from) const;
  bool LinksFit() const;

  PVUInt16 freeHead_ = kNoId;
  PVUInt16 usedCount_ = 0;
};
