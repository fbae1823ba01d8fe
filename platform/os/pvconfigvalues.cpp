/*
 * Routes reads of configuration variables through two replaceable function pointers, one for
 * clamped integers and one for text.
 */
#include "platform/os/pvconfigvalues.h"

#include <algorithm>
#include <atomic>

namespace {

// Constant initialization makes both null before any dynamic initializer can read them. The
// release stores pair with the acquire loads, so a thread that sees a pointer also sees what its
// installer wrote before.
constinit std::atomic<PVConfigIntReader> gIntReader{nullptr};
constinit std::atomic<PVConfigLookup> gLookup{nullptr};

}  // namespace

void pvSetConfigIntReader(PVConfigIntReader reader) { gIntReader.store(reader, std::memory_order_release); }

int pvConfigInt(const char16_t* name, int defaultValue, int minimum, int maximum) {
  const PVConfigIntReader reader = gIntReader.load(std::memory_order_acquire);
  if (reader) return reader(name, defaultValue, minimum, maximum);
  // Default 50 in 1..10 gives 10; were minimum above maximum, minimum would win.
  return std::max(minimum, std::min(defaultValue, maximum));
}

void pvSetConfigLookup(PVConfigLookup lookup) { gLookup.store(lookup, std::memory_order_release); }

std::optional<std::u16string> pvLookUpConfig(std::u16string_view name) {
  const PVConfigLookup lookup = gLookup.load(std::memory_order_acquire);
  return lookup ? lookup(name) : std::nullopt;
}
