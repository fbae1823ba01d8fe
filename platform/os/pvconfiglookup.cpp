/*
 * Forwards each look-up to one replaceable function pointer; while it is null, the answer is none.
 */
#include "platform/os/pvconfiglookup.h"

namespace {
PVConfigLookup gLookup = nullptr;
}

void pvSetConfigLookup(PVConfigLookup lookup) { gLookup = lookup; }

std::optional<std::u16string> pvLookUpConfig(std::u16string_view name) {
  return gLookup ? gLookup(name) : std::nullopt;
}
