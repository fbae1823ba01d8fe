#pragma once

#include "base/memory/pvhidingarray.h"
#include "base/memory/pvstringpool.h"

// A sorted list of strings kept in its own pool. Each element is an int32
// pool offset followed by the owner's entry data (rounded up to even). The
// live elements stand in ascending order of their strings, in code-unit
// order or, without the case-sensitive flag, ignoring case; no two live
// strings are equal under the comparison in force.
class PVStringList : public PVHidingArray {
public:
  PVStringList(PVUInt16 entryDataSize = 0, PVUInt16 initialCount = 0);
  PVStringList(const PVStringList& other);
  PVStringList& operator=(const PVStringList&) = delete;

  PVStringList* Clone() const override { return new PVStringList(*this); }
  // Stored form: the elements as a buffer (hidden ones after the live ones),
  // then the pool. Reading makes every element live; an offset outside the
  // pool is damaged data.
  void WriteTo(PVStream& stream) const override;
  void ReadFrom(PVStream& stream) override;
  PVUInt32 StreamSize(PVStream& stream) const override;

  PVUInt32 ResizeBlock(void*& block, PVUInt32 oldSize, PVUInt32 newSize) override {
    return ResizeElements(block, oldSize, newSize);
  }
  void ReleaseBlock(void* block, PVUInt32 size) override { ReleaseElements(block, size); }
  // The growth of the elements and of the pool; owners may redirect them.
  virtual PVUInt32 ResizeElements(void*& block, PVUInt32 oldSize, PVUInt32 newSize);
  virtual void ReleaseElements(void* block, PVUInt32 size);
  virtual PVUInt32 ResizePool(void*& block, PVUInt32 oldSize, PVUInt32 newSize);
  virtual void ReleasePool(void* block, PVUInt32 size);

  // Searches the live elements: true with the match's position, or false
  // with the insertion position. A null string is not found.
  bool Find(const PVWChar* text, PVUInt32& position) const;
  // Position among the live elements, or -1.
  PVInt32 IndexOf(const PVWChar* text) const;
  // Inserts the string at its sorted place and returns the position, or
  // 0xFFFF when it is already live.
  PVUInt16 Add(const PVWChar* text);
  // Removes element p and its characters from the pool.
  void RemoveAt(PVUInt32 p);
  const PVWChar* StringAt(PVUInt32 p) const { return pool_.GetString(OffsetAt(p)); }
  PVUInt8* Entry(PVUInt32 p) const { return Elem(p) + 4; }
  // Makes a hidden element live at its sorted place and returns that, or
  // 0xFFFF when an equal string is live. A live position comes back as is.
  PVUInt16 Unhide(PVUInt32 p);

  // Removes every element and string.
  void Clear();

  // Set before strings are added.
  void SetCaseSensitive(bool flag) { caseSensitive_ = flag; }
  bool IsCaseSensitive() const { return caseSensitive_; }
  const PVStringPool& Pool() const { return pool_; }
  PVUInt32 OffsetAt(PVUInt32 p) const;

private:
  // The pool routes its growth through the list.
  class OwnedPool : public PVStringPool {
  public:
    OwnedPool(PVStringList* owner, PVUInt32 capacity) : PVStringPool(capacity), owner_(owner) {}
    OwnedPool(PVStringList* owner, const OwnedPool& other) : PVStringPool(other), owner_(owner) {}
    PVUInt32 ResizeBlock(void*& block, PVUInt32 oldSize, PVUInt32 newSize) override {
      return owner_->ResizePool(block, oldSize, newSize);
    }
    void ReleaseBlock(void* block, PVUInt32 size) override { owner_->ReleasePool(block, size); }

  private:
    PVStringList* owner_;
  };

  int Compare(const PVWChar* a, const PVWChar* b) const;
  void SetOffset(PVUInt32 p, PVUInt32 offset);

  OwnedPool pool_;
  bool caseSensitive_ = true;
};
