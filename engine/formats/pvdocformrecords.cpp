/*
 * Holds the one installed records object without owning it; a replaced one goes back to the
 * caller.
 */
#include "engine/formats/pvdocformrecords.h"

namespace {

PVDocFormRecords* gRecords = nullptr;

}  // namespace

PVDocFormRecords* pvSetDocFormRecords(PVDocFormRecords* records) {
  PVDocFormRecords* previous = gRecords;
  gRecords = records;
  return previous;
}

PVDocFormRecords* pvDocFormRecords() { return gRecords; }
