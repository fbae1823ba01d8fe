#pragma once

// Where texts break in a rectangle, as one table for every surface: each
// width is what a text measures on the surface at hand, plus some units, so
// the fixed metrics of the recording surface and a real font give the same lines.
#include "forms/framework/draw/larkdc.h"

#include <string>
#include <vector>

struct TextBreakCase {
  const char* text;
  const char* fits;  // the width is this text's width on the surface
  PVInt32 more;      // plus these units
  std::vector<std::string> lines;
};

inline const std::vector<TextBreakCase>& TextBreakCases() {
  static const std::vector<TextBreakCase> cases = {
      {"one two three", "one two", 0, {"one two", "three"}},
      {"one two three", "one two three", 0, {"one two three"}},
      {"one two three", "one two thre", 0, {"one two", "three"}},
      {"extraordinary word", "extra", 0, {"extraordinary", "word"}},
      {"a b\r\nc d", "a b c", 0, {"a b", "c d"}},
      {"first\rsecond", "first second", 20, {"first", "second"}},
      {"line\nfeed", "line feed", 20, {"line", "feed"}},
      {"\r\nafter", "after", 0, {"", "after"}},
      {"trailing\r\n", "trailing", 10, {"trailing", ""}},
      {"gap  wide", "gap", 0, {"gap", "wide"}},
      {"", "x", 0, {}},
  };
  return cases;
}

inline PVInt32 TextBreakWidth(ILarkDC& dc, const TextBreakCase& c) { return dc.GetTextExtent(c.fits).cx + c.more; }
