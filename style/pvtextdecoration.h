#pragma once

#include "base/core/pvtypes.h"

#include <string>
#include <vector>

// What the lines of a decoration are placed by: the outline metrics of the
// font the text is drawn in, in device units. Positions count up from the
// baseline.
struct PVDecorationMetrics {
  PVInt32 ascent = 0;
  PVInt32 internalLeading = 0;
  PVInt32 underscorePosition = 0;
  PVInt32 underscoreSize = 1;
  PVInt32 strikeoutPosition = 0;
  PVInt32 strikeoutSize = 1;
};

// One line of a decoration: from x1 to x2 at y, width pixels thick, in the
// colour of a colour-table entry.
struct PVDecorationLine {
  PVInt32 x1 = 0;
  PVInt32 x2 = 0;
  PVInt32 y = 0;
  PVInt32 width = 1;
  PVUInt16 color = 0;
  bool operator==(const PVDecorationLine&) const = default;
};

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

  // The lines to draw from x1 to x2 at a baseline. With overrideColor every
  // colour of the record becomes the given entry (the record keeps it) and a
  // single underline wins over a double one; without it the double wins. A
  // double overline wins over a single one. Hidden text has no lines. A thickness below 1 counts as 1.
  std::vector<PVDecorationLine> Plan(const PVDecorationMetrics& metrics, PVInt32 x1, PVInt32 x2, PVInt32 baseline,
                                     bool overrideColor, PVUInt16 color, PVInt32 thickness);
};
