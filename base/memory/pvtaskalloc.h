#pragma once

#include <cstddef>

// The task allocator: memory that may be handed to an in-process server,
// which frees it or keeps it. Blocks come from the program heap; the
// allocator remembers which it made, so that a free of anything else is ignored.
class PVTaskAllocator {
public:
  virtual ~PVTaskAllocator() = default;
  virtual void* Alloc(std::size_t size) = 0;
  virtual bool DidAlloc(const void* block) const = 0;
  virtual void Free(void* block) = 0;
};

// The process task allocator, or null when it cannot be had.
PVTaskAllocator* pvGetTaskAllocator();
// Puts another allocator (or none) in its place; returns the one it replaces.
// Tests use it to make the allocator fail or go missing.
PVTaskAllocator* pvSetTaskAllocator(PVTaskAllocator* allocator);

// A zero-filled block, or null when there is no allocator or it fails.
void* pvTaskAllocZeroed(std::size_t size);
// Frees a block that the task allocator made; null and foreign memory are ignored.
void pvTaskFree(void* block);
