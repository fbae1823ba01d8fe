/*
 * Wraps malloc and free; a zero-byte request still gets a block.
 */
#include "platform/com/pvpropertybrowsing.h"

#include <cstdlib>

void* CoTaskMemAlloc(std::size_t bytes) { return std::malloc(bytes == 0 ? 1 : bytes); }

void CoTaskMemFree(void* memory) { std::free(memory); }
