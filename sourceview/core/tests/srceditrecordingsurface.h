#pragma once

#include "sourceview/core/srceditsurface.h"

#include <string>
#include <string_view>
#include <vector>

struct Call {
  std::string kind;
  SrcEditRect rect;
  std::u16string text;
  SrcEditColour colour;
  bool operator==(const Call&) const = default;
};

// Keeps every drawing call; a text run's rectangle is its place and clip
// (left, top, clip left, clip right).
class RecordingSurface : public SrcEditSurface {
public:
  void Fill(const SrcEditRect& rect, SrcEditColour colour) override { calls.push_back({"fill", rect, {}, colour}); }
  void MarginPattern(const SrcEditRect& rect, SrcEditColour colour) override {
    calls.push_back({"pattern", rect, {}, colour});
  }
  void Disc(const SrcEditRect& bounds, SrcEditColour colour) override { calls.push_back({"disc", bounds, {}, colour}); }
  void TextRun(PVInt32 x, PVInt32 y, std::u16string_view text, SrcEditColour colour, const SrcEditRect& clip) override {
    calls.push_back({"text", {x, y, clip.left, clip.right}, std::u16string(text), colour});
  }
  std::vector<Call> calls;
};

