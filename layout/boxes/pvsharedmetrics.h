#pragma once

#include "base/core/pvtypes.h"

// The height, descent and baseline shift of the text on one side of a box
// that stands between text (a tag, a reference label): the caret takes
// them there.
struct PVCaretMetrics {
  PVInt32 height = 0;
  PVInt32 descent = 0;
  PVInt32 shift = 0;
};

// Caret metrics kept once for the whole process and named by a number:
// every tag of a laid-out document holds two, and a document's styles give
// only a few different ones.
class PVSharedMetrics {
public:
  // All zero.
  PVSharedMetrics() = default;
  explicit PVSharedMetrics(const PVCaretMetrics& metrics);

  const PVCaretMetrics& Get() const;

private:
  PVUInt16 index_ = 0;
};
