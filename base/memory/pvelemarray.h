#pragma once

#include "base/memory/pvbuffer.h"

// An array of fixed-size elements in one buffer. Element i lies at byte
// i × element size of the used data; indexes are 16-bit.
class PVElemArray : public PVBuffer {
public:
  // Reserves element size × initial count bytes exactly; size 0 becomes 1.
  explicit PVElemArray(PVUInt16 elemSize = 1, PVUInt16 initialCount = 0);
  PVElemArray(const PVElemArray& other) = default;
  PVElemArray& operator=(const PVElemArray& other);

  PVElemArray* Clone() const override { return new PVElemArray(*this); }
  // A stored byte length that is not a whole number of elements is damaged data.
  void ReadFrom(PVStream& stream) override;

  // Growth is rounded up so that the free room is whole granules.
  PVUInt32 ResizeBlock(void*& block, PVUInt32 oldSize, PVUInt32 newSize) override;
  // Elements per growth step.
  virtual PVUInt32 GrowthGranule() const { return 1; }

  PVUInt16 ElemSize() const { return elemSize_; }
  PVUInt32 GetCount() const { return GetLength() / elemSize_; }
  // Element i; the index is not tested.
  PVUInt8* Elem(PVUInt32 i) const { return DataAt(i * elemSize_); }
  // Element i, or null past the used data.
  PVUInt8* ElemAt(PVUInt32 i) const;

  PVUInt32 InsertElem(PVUInt32 i);
  PVUInt32 InsertElemData(PVUInt32 i, const void* bytes);
  PVUInt32 AppendElem();
  PVUInt32 AppendElems(PVUInt32 n);
  PVUInt32 AppendElemData(const void* bytes);
  PVUInt32 SetElem(PVUInt32 i, const void* bytes);
  void RemoveElem(PVUInt32 i);
  // Keeps the first n elements.
  void Truncate(PVUInt32 n);
  // Moves element from to position to, shifting the ones between by one.
  PVUInt32 MoveElem(PVUInt32 from, PVUInt32 to);

protected:
  // The element-array growth on the program heap, for owners that route
  // their parts' growth through their own operations.
  PVUInt32 GrowBlock(void*& block, PVUInt32 oldSize, PVUInt32 newSize, PVUInt32 granule);

private:
  PVUInt16 elemSize_;
};
