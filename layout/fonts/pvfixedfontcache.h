#pragma once

#include "layout/fonts/pvfontcache.h"

// A font cache whose every character, blanks included, is half the font
// size wide (at least 1): ascent is three quarters of the size (rounded),
// descent the rest, and lines are two units taller than that. Layouts
// measured with it come out the same on every machine.
class PVFixedFontCache : public PVFontCache {
public:
  explicit PVFixedFontCache(PVInt16 defaultSize = 12) : defaultSize_(defaultSize), size_(defaultSize) {}

  void SelectFont(PVInt16 family, PVInt16 size, PVInt32 quality, PVUInt16 style) override;
  PVInt32 TextWidth(const PVWChar* text, PVInt32 count) override;
  void PartialTextExtents(const PVWChar* text, PVInt32 count, PVInt32* extents) override;
  PVInt32 CurrentAscent() override { return AscentOf(size_); }
  PVInt32 CurrentDescent() override { return size_ - AscentOf(size_); }
  PVInt32 LineHeight(PVInt16 family, PVInt16 size, PVUInt16 style) override;
  PVInt16 GetDefaultFamilyIndex() const override { return 0; }
  PVInt16 GetDefaultFontSize() const override { return defaultSize_; }

  PVInt16 CurrentSize() const { return size_; }
  PVInt16 CurrentFamily() const { return family_; }
  PVUInt16 CurrentStyle() const { return style_; }
  PVInt32 CharacterWidth() const { return size_ / 2 > 0 ? size_ / 2 : 1; }

private:
  static PVInt32 AscentOf(PVInt32 size) { return (size * 3 + 2) / 4; }

  PVInt16 defaultSize_;
  PVInt16 size_;
  PVInt16 family_ = 0;
  PVUInt16 style_ = 4;
};
