#pragma once

#include "base/core/pvtypes.h"

#include <string>

// The lines of a text decoration and the colour-table entry each is drawn in.
struct PVTextDecoration {
  PVUInt8 underline = 0;
  PVUInt8 doubleUnderline = 0;
  PVUInt8 overline = 0;
  PVUInt8 doubleOverline = 0;
  PVUInt8 lineThrough = 0;
  PVUInt8 hidden = 0;
  PVUInt16 underlineColor = 0;
  PVUInt16 doubleUnderlineColor = 0;
  PVUInt16 overlineColor = 0;
  PVUInt16 doubleOverlineColor = 0;
  PVUInt16 lineThroughColor = 0;

  // No lines, every colour the colour table's default foreground entry.
  void Init();
  // The keywords of the flags set, separated by blanks; "none" without any.
  std::string Keywords() const;
};
