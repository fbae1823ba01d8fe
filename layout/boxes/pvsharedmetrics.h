#pragma once

#include "base/core/pvtypes.h"

// The line height, descent and baseline shift of a style state's text: a
// text run's depth below the baseline, and, kept by a box that stands
// between text (a tag, a reference label) for either side, the caret's
// height and depth there.
struct PVCaretMetrics {
  PVInt32 height = 0;
  PVInt32 descent = 0;
  PVInt32 shift = 0;
};

// Metrics kept once for the whole process and named by a number: every
// text run and tag of a laid-out document holds them, and a document's
// styles give only a few different ones.
class PVSharedMetrics {
public:
  // All zero.
  PVSharedMetrics() = default;
  explicit PVSharedMetrics(const PVCaretMetrics& metrics);

  const PVCaretMetrics& Get() const;

private:
  PVUInt16 index_ = 0;
};
