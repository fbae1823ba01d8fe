/*
 * Computes text measures from the font size alone, without asking a window system; a size of 0 or
 * less counts as the default.
 */
#include "layout/fonts/pvfixedfontcache.h"

void PVFixedFontCache::SelectFont(PVInt16 family, PVInt16 size, PVInt32, PVUInt16 style) {
  family_ = family;
  size_ = size > 0 ? size : defaultSize_;
  style_ = style;
}

PVInt32 PVFixedFontCache::TextWidth(const PVWChar*, PVInt32 count) { return count > 0 ? count * CharacterWidth() : 0; }

void PVFixedFontCache::PartialTextExtents(const PVWChar*, PVInt32 count, PVInt32* extents) {
  for (PVInt32 i = 0; i < count; ++i) extents[i] = (i + 1) * CharacterWidth();
}

// Goes by the size argument and leaves the current font as it is.
PVInt32 PVFixedFontCache::LineHeight(PVInt16, PVInt16 size, PVUInt16) { return (size > 0 ? size : defaultSize_) + 2; }
