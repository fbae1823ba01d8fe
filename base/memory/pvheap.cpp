#include "base/memory/pvheap.h"

#include <cstdlib>
#include <cstring>

namespace {
constexpr std::size_t kSmallestBlock = 2;
}

void* pvMalloc(std::size_t n) { return std::malloc(n == 0 ? kSmallestBlock : n); }

void* pvRealloc(void* block, std::size_t n) {
  if (!block) return pvMalloc(n);
  return std::realloc(block, n == 0 ? kSmallestBlock : n);
}

void pvFree(void* block) { std::free(block); }

void* pvMemCopy(void* destination, const void* source, std::size_t n) {
  if (n) std::memcpy(destination, source, n);
  return destination;
}

void* pvMemDup(const void* source, std::size_t n) {
  void* block = pvMalloc(n);
  if (block) pvMemCopy(block, source, n);
  return block;
}

void* pvMemSet(void* block, int value, std::size_t n) {
  if (n) std::memset(block, value, n);
  return block;
}
