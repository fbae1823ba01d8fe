#pragma once

#include "base/core/pvtypes.h"

#include <ctime>
#include <string>

// A moment as local calendar time with its UTC offset, the form in which
// change marks carry their time (ISO 8601 basic: 20010203T040506+0100).
struct PVTimeStamp {
  std::tm fields{};        // local calendar time
  PVInt32 offsetHours = 0;    // UTC offset; both parts carry its sign
  PVInt32 offsetMinutes = 0;

  // Local time of the moment with the zone's real offset at that moment
  // (daylight saving included).
  void SetFromTime(std::time_t t);
  void SetToNow();
  std::u16string Format() const;
  // Reads the exact form Format writes, or "Z" for UTC; false (record
  // unchanged) on any other text.
  bool Parse(const PVWChar* text);
  // The moment as seconds since the epoch.
  std::time_t ToUtcSeconds() const;
  PVInt32 OffsetSeconds() const { return offsetHours * 3600 + offsetMinutes * 60; }
};
