#pragma once

#include "layout/fonts/pvfontcache.h"

// The editor's fixed-pitch font as the text measurer sees it: every
// character one character width wide, the line one line height high.
class SrcEditPitchFont : public PVFontCache {
public:
  void SetMetrics(PVInt32 charWidth, PVInt32 ascent, PVInt32 descent) {
    charWidth_ = charWidth, ascent_ = ascent, descent_ = descent;
  }

  void SelectFont(PVInt16, PVInt16, PVInt32, PVUInt16) override {}
  PVInt32 TextWidth(const PVWChar*, PVInt32 count) override { return count * charWidth_; }
  void PartialTextExtents(const PVWChar*, PVInt32 count, PVInt32* extents) override {
    for (PVInt32 i = 0; i < count; ++i) extents[i] = (i + 1) * charWidth_;
  }
  PVInt32 CurrentAscent() override { return ascent_; }
  PVInt32 CurrentDescent() override { return descent_; }
  PVInt32 LineHeight(PVInt16, PVInt16, PVUInt16) override { return ascent_ + descent_; }
  PVInt16 GetDefaultFamilyIndex() const override { return 0; }
  PVInt16 GetDefaultFontSize() const override { return 10; }

private:
  PVInt32 charWidth_ = 10, ascent_ = 12, descent_ = 3;
};
