/*
 * Keeps replaced format records alive under one flag per display; the flags cover all records
 * together, so everything is freed when both are down.
 */
#include "engine/formats/pvretiredrecords.h"

#include "model/nodes/pvformatinfo.h"

// Defined here because destroying the records needs the complete PVFormatInfo type.
PVRetiredRecords::PVRetiredRecords() = default;
PVRetiredRecords::~PVRetiredRecords() = default;

void PVRetiredRecords::Retire(PVFormatInfo* record, bool mainHolds, bool secondHolds) {
  if (!record) return;
  std::unique_ptr<PVFormatInfo> owned(record);
  held_[kMainDisplay] = held_[kMainDisplay] || mainHolds;
  held_[kSecondDisplay] = held_[kSecondDisplay] || secondHolds;
  // Nothing shows it: it goes at once.
  if (!held_[kMainDisplay] && !held_[kSecondDisplay]) return;
  records_.push_back(std::move(owned));
}

void PVRetiredRecords::Released(Holder holder) {
  held_[holder] = false;
  if (!held_[kMainDisplay] && !held_[kSecondDisplay]) records_.clear();
}
