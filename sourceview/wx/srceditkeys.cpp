/*
 * Looks up the window command for a key stroke in an accelerator table that is loaded on the first
 * call and kept.
 */
#include "sourceview/wx/srceditkeys.h"

#include "resources/pvmenuresource.h"

#include <vector>

namespace {
constexpr std::uint16_t kVirtKey = 0x01, kShift = 0x04, kControl = 0x08, kAlt = 0x10;
}  // namespace

std::optional<PVInt32> srcEditCommandForKey(const PVKeyStroke& stroke) {
  static const std::vector<PVResourceAccel> table = pvLoadAcceleratorResource(101);
  // Flags must match exactly, so an entry for Ctrl alone is not found when Shift is held too.
  const std::uint16_t flags = kVirtKey | (stroke.shift ? kShift : 0) | (stroke.ctrl ? kControl : 0) |
                              (stroke.alt ? kAlt : 0);
  for (const PVResourceAccel& entry : table)
    if (entry.key == stroke.key && entry.flags == flags) return PVInt32(entry.command);
  return std::nullopt;
}
