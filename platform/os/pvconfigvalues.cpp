#include "platform/os/pvconfigvalues.h"

#include <algorithm>
#include <atomic>

namespace {

constinit std::atomic<PVConfigIntReader> gIntReader{nullptr};

}  // namespace

void pvSetConfigIntReader(PVConfigIntReader reader) { gIntReader.store(reader, std::memory_order_release); }

int pvConfigInt(const char16_t* name, int defaultValue, int minimum, int maximum) {
  const PVConfigIntReader reader = gIntReader.load(std::memory_order_acquire);
  if (reader) return reader(name, defaultValue, minimum, maximum);
  return std::max(minimum, std::min(defaultValue, maximum));
}
