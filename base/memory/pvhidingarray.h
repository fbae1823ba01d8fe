#pragma once

#include "base/memory/pvelemarray.h"

// An element array whose last hidden-count elements are hidden: positions
// below the live count are live, the rest up to the element count hidden.
class PVHidingArray : public PVElemArray {
public:
  static constexpr PVUInt16 kNone = 0xFFFF;

  explicit PVHidingArray(PVUInt16 elemSize = 1, PVUInt16 initialCount = 0)
      : PVElemArray(elemSize, initialCount) {}

  PVHidingArray* Clone() const override { return new PVHidingArray(*this); }

  PVUInt32 Count() const { return GetCount() - hiddenCount_; }
  PVUInt16 HiddenCount() const { return hiddenCount_; }
  bool IsLive(PVUInt32 p) const { return p < Count(); }
  bool IsHidden(PVUInt32 p) const { return p >= Count() && p < GetCount(); }
  // The first hidden position, or none.
  PVUInt16 FirstHidden() const { return hiddenCount_ ? PVUInt16(Count()) : kNone; }
  // Moves a live element to the end of the live range and hides it; returns
  // its new position. Other positions come back unchanged.
  PVUInt32 Hide(PVUInt32 p);
  void RemoveAt(PVUInt32 p);

protected:
  void SetHiddenCount(PVUInt16 count) { hiddenCount_ = count; }

private:
  PVUInt16 hiddenCount_ = 0;
};
