#include "base/memory/pvvaluerecords.h"

void PVEventTime::Set(PVInt32 s, PVUInt32 ms) {
  seconds = s;
  milliseconds = ms;
  Normalize();
}

void PVEventTime::Normalize() {
  if (milliseconds < 1000) return;
  // Unsigned arithmetic, so that a carry past the largest second wraps instead of overflowing.
  seconds = static_cast<PVInt32>(static_cast<PVUInt32>(seconds) + milliseconds / 1000);
  milliseconds %= 1000;
}
