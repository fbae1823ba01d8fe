#pragma once

#include "base/core/pvtypes.h"

// The arithmetic of a display window's scroll bars: page steps and the
// 16-bit thumb range that long documents are scaled into.

inline constexpr PVInt32 kThumbLimit = 32767;

struct PVVerticalScrollValues {
  PVInt32 maximum = 0;
  PVInt32 page = 0;
  PVInt32 position = 0;
};

// From the page, its tail, the total height and a position: maximum =
// total - tail, the position limited to it; when maximum + page exceeds
// 32767 all three are scaled into that range.
PVVerticalScrollValues pvVerticalScrollValues(PVInt32 page, PVInt32 tail, PVInt32 total, PVInt32 position);

// Thumb position to document coordinate and back for an extent E: the
// value itself when E < 0x8000, else scaled between E and 32767.
PVInt32 pvThumbToDoc(PVInt32 position, PVInt32 extent);
PVInt32 pvDocToThumb(PVInt32 coordinate, PVInt32 extent);

// Client size minus the line step, at least 1.
PVInt32 pvPageStep(PVInt32 clientSize, PVInt32 lineStep);

// Lines a wheel delta scrolls with the system's lines per notch; -1 for a
// page step (the system's page setting or a failed division).
PVInt32 pvWheelLines(PVInt32 delta, PVInt32 linesPerNotch);

// Document coordinate minus the scroll origin, clamped to -32000..32000.
PVInt32 pvDocToClient(PVInt32 coordinate, PVInt32 origin);
