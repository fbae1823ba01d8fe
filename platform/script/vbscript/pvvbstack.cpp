/*
 * Compares the address of a local with a floor 256 KiB above the low end of the thread's stack,
 * which is worked out once per thread.
 */
#include "platform/script/vbscript/pvvbstack.h"

#include <pthread.h>

#include <cstddef>
#include <cstdint>

namespace {

constexpr std::uintptr_t kStackReserve = 256 * 1024;

std::uintptr_t stackFloor() {
  thread_local std::uintptr_t floor = [] {
    pthread_attr_t attr;
    void* base = nullptr;
    std::size_t size = 0;
    // A floor of 0 is below every address, so a failed query turns the check off.
    if (pthread_getattr_np(pthread_self(), &attr) != 0) return std::uintptr_t{0};
    pthread_attr_getstack(&attr, &base, &size);
    pthread_attr_destroy(&attr);
    return reinterpret_cast<std::uintptr_t>(base) + kStackReserve;
  }();
  return floor;
}

}  // namespace

bool pvVbStackNearlyFull() {
  char here = 0;
  return reinterpret_cast<std::uintptr_t>(&here) < stackFloor();
}
