#pragma once

#include "base/core/pvtypes.h"

#include <cassert>
#include <cstdint>

// A pointer kept in six bytes. Addresses of user space on the 64-bit systems
// the program runs on fit in 48 bits (the kernel hands out higher ones only
// to a program that asks for them), so records that hold many pointers, such
// as a document's nodes with their four links, pack them without the two
// bytes of each that are always zero. It reads and writes as the pointer.
template <class T>
class PVPackedPointer {
public:
  PVPackedPointer() = default;
  PVPackedPointer(T* pointer) { Set(pointer); }  // NOLINT(google-explicit-constructor): it is its pointer
  PVPackedPointer& operator=(T* pointer) {
    Set(pointer);
    return *this;
  }

  operator T*() const { return Get(); }  // NOLINT(google-explicit-constructor)
  T* operator->() const { return Get(); }

private:
  static_assert(sizeof(std::uintptr_t) == 8, "pointers are packed from 64-bit addresses");

  T* Get() const { return reinterpret_cast<T*>(std::uintptr_t(low_) | std::uintptr_t(high_) << 32); }
  void Set(T* pointer) {
    const auto address = reinterpret_cast<std::uintptr_t>(pointer);
    assert(address >> 48 == 0 && "an address of user space fits in 48 bits");
    low_ = PVUInt32(address);
    high_ = PVUInt16(address >> 32);
  }

  PVUInt32 low_ = 0;
  PVUInt16 high_ = 0;
} __attribute__((packed, aligned(2)));
static_assert(sizeof(PVPackedPointer<char>) == 6);
