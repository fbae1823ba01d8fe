#pragma once

#include "base/core/pvtypes.h"

// The measuring side of the fonts a display draws with: a font becomes
// current by (family index, size in points, quality, style bits: 0-3 the
// weight class, 0x10 italic) and every measure is of the current font.
// The window system's cache and the fixed-width one of the tests derive
// from it; the layout sees no other font type.
class PVFontCache {
public:
  virtual ~PVFontCache() = default;

  virtual void SelectFont(PVInt16 family, PVInt16 size, PVInt32 quality, PVUInt16 style) = 0;
  virtual PVInt32 TextWidth(const PVWChar* text, PVInt32 count) = 0;
  // extents[i] is the width of the first i + 1 characters.
  virtual void PartialTextExtents(const PVWChar* text, PVInt32 count, PVInt32* extents) = 0;
  virtual PVInt32 CharWidth(PVWChar c) { return TextWidth(&c, 1); }
  // Widths of codes below 128 may come from a per-font cache.
  virtual PVInt32 CachedCharWidth(PVWChar c) { return CharWidth(c); }
  virtual PVInt32 CurrentAscent() = 0;
  virtual PVInt32 CurrentDescent() = 0;
  // Ascent + descent + external leading of a font.
  virtual PVInt32 LineHeight(PVInt16 family, PVInt16 size, PVUInt16 style) = 0;
  virtual PVInt16 GetDefaultFamilyIndex() const = 0;
  // The configured default size in points.
  virtual PVInt16 GetDefaultFontSize() const = 0;
};
