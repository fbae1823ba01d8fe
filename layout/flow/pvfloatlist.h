#pragma once

#include "base/core/pvtypes.h"

#include <memory>
#include <vector>

class PVDisplay;
class PVNode;

// What floats beside the flow: reports its size in device units and its
// margins, and draws itself into a rectangle.
class PVFloatObject {
public:
  virtual ~PVFloatObject() = default;
  virtual PVInt32 Width() const = 0;
  virtual PVInt32 Height() const = 0;
  // Left, top, right, bottom.
  virtual PVInt32 Margin(int /*side*/) const { return 0; }
  virtual const PVNode* Node() const { return nullptr; }
  virtual PVInt32 Flag() const { return 0; }
  virtual void Draw(PVInt32 x, PVInt32 y, PVInt32 width, PVInt32 height, PVDisplay& display) = 0;
};

// The floats of one side, shared by the blocks whose float sets point to
// it (freed with its last reference). Entry positions are relative to the
// offsets of the set that refers to the list.
class PVFloatList {
public:
  struct Entry {
    PVInt32 x = 0, y = 0;
    std::unique_ptr<PVFloatObject> object;
    PVInt32 Width() const { return object->Width(); }
    PVInt32 Height() const { return object->Height(); }
  };

  explicit PVFloatList(bool left) : left_(left) {}
  bool IsLeft() const { return left_; }
  void Add(PVInt32 x, PVInt32 y, std::unique_ptr<PVFloatObject> object);
  // The largest right edge (x + width) of the floats whose span covers y.
  PVInt32 WidthAt(PVInt32 y) const;
  // The largest bottom of all floats.
  PVInt32 Bottom() const;
  const std::vector<Entry>& Entries() const { return entries_; }

private:
  bool left_;
  std::vector<Entry> entries_;
};

// A block's reference to a float list and where the list's origin lies
// relative to the block.
struct PVFloatSet {
  static constexpr PVInt32 kUnset = 0x7FFFFFFF;
  PVInt32 x = kUnset, y = kUnset;
  std::shared_ptr<PVFloatList> list;
  bool InUse() const { return list != nullptr; }
};
