#pragma once

#include <cstddef>

// The program heap. Every block comes from pvMalloc or pvRealloc and goes back
// through pvFree. Exhaustion gives null; callers that cannot go on pass the
// result through pvCheckAlloc (pvfailure.h).

// A request for 0 bytes gets a usable 2-byte block.
void* pvMalloc(std::size_t n);
// A null block behaves as pvMalloc; n = 0 resizes to 2 bytes and never frees.
void* pvRealloc(void* block, std::size_t n);
// Null is ignored.
void pvFree(void* block);

void* pvMemCopy(void* destination, const void* source, std::size_t n);
void* pvMemDup(const void* source, std::size_t n);
void* pvMemSet(void* block, int value, std::size_t n);

// Frees a pvMalloc block when it goes out of scope.
struct PVFreeDeleter {
  void operator()(void* block) const { pvFree(block); }
};
