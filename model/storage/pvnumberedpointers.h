#pragma once

#include "base/core/pvtypes.h"

#include <vector>

// Pointers kept under small numbers, a number given up taken again by the
// next pointer. Number 0 is never given and reads as null, so that reading a
// number needs no test for it.
template <typename T>
class PVNumberedPointers {
public:
  // The pointer's number; the storage behind Data may move.
  PVUInt32 Add(T* pointer) {
    if (freed_.empty()) {
      pointers_.push_back(pointer);
      return PVUInt32(pointers_.size() - 1);
    }
    const PVUInt32 number = freed_.back();
    freed_.pop_back();
    pointers_[number] = pointer;
    return number;
  }
  void Release(PVUInt32 number) noexcept {
    pointers_[number] = nullptr;
    try {
      freed_.push_back(number);
    } catch (...) {
      // Without memory the number stays unused.
    }
  }

  T* operator[](PVUInt32 number) const { return pointers_[number]; }
  T* const* Data() const { return pointers_.data(); }

private:
  std::vector<T*> pointers_{nullptr};
  std::vector<PVUInt32> freed_;
};
