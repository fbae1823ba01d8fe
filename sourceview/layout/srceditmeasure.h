#pragma once

#include "base/core/pvtypes.h"

#include <string_view>
#include <vector>

class PVFontCache;

// Column positions of a fixed-pitch editor font: entry i is i times the
// character width, for the columns of the widest line the table serves.
class SrcEditColumnTable {
public:
  static constexpr PVInt32 kSpan = 10240;
  // Rebuilds for the width; false when it already held it. -1 frees it.
  bool Build(PVInt32 charWidth);
  PVInt32 Count() const { return PVInt32(positions_.size()); }
  const PVInt32* Positions() const { return positions_.data(); }
  PVInt32 CharWidth() const { return charWidth_; }

private:
  PVInt32 charWidth_ = 0;
  std::vector<PVInt32> positions_;
};

// The program-wide table, rebuilt when the editor font changes.
SrcEditColumnTable& pvSourceColumnTable();

// The advance of one tab: the first table value when positive, else the
// second when positive and there are more than one, else a space's width
// (7 when that is not positive).
PVInt32 pvTabWidth(PVInt32 first, PVInt32 second, PVInt32 count, PVInt32 spaceWidth);
// What shows a tab (182) or a space (183) when marks are shown.
PVWChar pvVisibleMarkChar(PVWChar c);

struct SrcEditRect {
  PVInt32 left = 0, top = 0, right = 0, bottom = 0;
  bool IsEmpty() const { return right <= left || bottom <= top; }
  bool operator==(const SrcEditRect&) const = default;
};
// The common part of two rectangles; either missing gives an empty one.
SrcEditRect pvRectIntersection(const SrcEditRect* a, const SrcEditRect* b);

// Measures source text in pixels through the displays' font cache, tabs
// advancing to the next tab stop. Widths and positions are 32-bit: a line
// may be far wider than 32767 pixels.
class SrcEditTextMeasurer {
public:
  SrcEditTextMeasurer(PVFontCache& font, const SrcEditColumnTable& columns) : font_(font), columns_(columns) {}

  // widths[i]: the width of the first i characters (i from 0 to the size).
  void Extents(std::u16string_view text, std::vector<PVInt32>& widths) const;
  PVInt32 TextWidth(std::u16string_view text, PVInt32 count) const;
  PVInt32 RangeWidth(std::u16string_view text, PVInt32 from, PVInt32 to) const;
  PVInt32 TabWidth() const;
  // The number of leading characters whose width best matches x: mode 0 the
  // nearer edge (a tie to the later), mode 1 the last that ends at or before
  // x; x out is their width.
  PVInt32 CharIndexFromX(std::u16string_view text, PVInt32 count, PVInt32 x, PVInt32 mode, PVInt32* xOut) const;
  static PVInt32 CharIndexFromX(const std::vector<PVInt32>& widths, PVInt32 count, PVInt32 x, PVInt32 mode,
                                PVInt32* xOut);

  // The pieces a tabbed run is drawn in from x0: runs of other characters
  // and runs of tabs (which draw background only), each with its x span.
  struct Piece {
    PVInt32 start, count, left, right;
    bool tabs;
  };
  std::vector<Piece> TabbedPieces(std::u16string_view text, PVInt32 count, PVInt32 x0) const;

private:
  PVFontCache& font_;
  const SrcEditColumnTable& columns_;
};
