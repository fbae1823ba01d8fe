#pragma once

#include <cstdint>

struct PVFtpSlotPool;

// One pooled control connection of a server. While a slot is in use it
// belongs to its session, which may connect, log in and close its socket;
// otherwise only the pool touches it.
struct PVFtpConnSlot {
  int socket = -1;  // the control connection; -1 when the slot has none
  bool inUse = false;
  std::int64_t releasedAt = 0;  // when last given back, seconds since 1 January 1970
  std::int32_t idleLimit = 600;  // seconds it may stay idle before its connection is closed
  PVFtpSlotPool* pool = nullptr;  // shared by the server's slots; counts the free ones
};
