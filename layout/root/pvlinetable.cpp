/*
 * Hands out line table serials from one atomic counter, starting at 1.
 */
#include "layout/root/pvlinetable.h"

#include <atomic>

PVUInt64 PVLineTable::NextSerial() {
  static std::atomic<PVUInt64> made{0};
  return ++made;
}
