#pragma once

#include "base/core/pvobject.h"
#include "base/core/pvtypes.h"

// A short list of 16-bit values: up to four live inside the object (inline
// mode), more in a heap block. The mode word's bit 3 marks inline mode, whose
// bits 0-2 then hold the count; its other bits are the owner's and are
// carried along.
class PVIdList : public PVObject {
public:
  static constexpr PVUInt16 kInlineBit = 8;
  static constexpr PVUInt16 kCountBits = 7;
  static constexpr PVUInt32 kInlineRoom = 4;

  explicit PVIdList(PVUInt32 count = 0);
  PVIdList(const PVIdList& other);
  PVIdList& operator=(const PVIdList& other);
  ~PVIdList() override;

  PVIdList* Clone() const override { return new PVIdList(*this); }
  // Stored form: uint16 mode word, int32 count, count × uint16 values.
  void WriteTo(PVStream& stream) const override;
  // Takes the owner's bits of the stored mode word; the inline or heap state
  // follows from the stored count.
  void ReadFrom(PVStream& stream) override;
  PVUInt32 StreamSize(PVStream&) const override { return 6 + 2 * GetCount(); }

  // Values that stay keep their order; new values are undefined.
  void Resize(PVUInt32 count);

  bool IsInline() const { return (mode_ & kInlineBit) != 0; }
  PVUInt32 GetCount() const { return IsInline() ? PVUInt32(mode_ & kCountBits) : heapCount_; }
  PVUInt16 GetModeWord() const { return mode_; }
  // The owner's bits (all but bits 0-3).
  void SetOwnerBits(PVUInt16 bits) { mode_ = PVUInt16((mode_ & 0xF) | (bits & ~0xF)); }
  // The values, in place: the inline room or the heap block. Not tested.
  PVUInt16* Values() { return IsInline() ? inline_ : heap_; }
  const PVUInt16* Values() const { return IsInline() ? inline_ : heap_; }
  PVUInt16& operator[](PVUInt32 i) { return Values()[i]; }
  PVUInt16 operator[](PVUInt32 i) const { return Values()[i]; }

private:
  void SetInline(PVUInt32 count) { mode_ = PVUInt16((mode_ & ~0xF) | kInlineBit | count); }

  PVUInt16 mode_ = kInlineBit;
  PVUInt16 inline_[kInlineRoom] = {};
  PVUInt32 heapCount_ = 0;
  PVUInt16* heap_ = nullptr;
};
