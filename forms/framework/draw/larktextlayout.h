#pragma once

#include "forms/framework/draw/larkdc.h"

#include <string>
#include <string_view>
#include <vector>

// One line of a laid-out text: its characters, where it starts and how wide it is.
struct LarkTextLine {
  std::string text;
  LarkPoint at;
  PVInt32 width = 0;
  int underline = -1;  // the index of the character a mnemonic marker marked
  bool operator==(const LarkTextLine&) const = default;
};

// A text laid out in a rectangle as a surface measures it. Every surface
// writes text in a rectangle through this one layout, so the design picture,
// the running form and the printout break a text at the same places.
struct LarkTextLayout {
  std::vector<LarkTextLine> lines;
  PVInt32 lineHeight = 0;
  // What the lines take from the rectangle's top left: the answer of kLarkTextCalcRect.
  LarkRect bounds;
};

// The lines of a text: CR LF, CR and LF each end one (unless singleLine);
// with a width above 0 a line also breaks at the blank before the word that
// would make it wider (a word wider than the width stands on a line of its
// own, and the blank it broke at is dropped). An empty text has no lines.
std::vector<std::string> LarkBreakText(ILarkDC& dc, std::string_view text, PVInt32 width, bool singleLine);

// The text in the rectangle by the kLarkText* flags: broken to its width
// with kLarkTextWordBreak; each line left, centred (kLarkTextCenter) or
// right (kLarkTextRight); the lines from the top, and a single line
// (kLarkTextSingleLine) also centred (kLarkTextVCenter) or at the bottom
// (kLarkTextBottom). Unless kLarkTextNoPrefix, "&&" stands for "&" and a
// single "&" marks the next character to be underlined.
LarkTextLayout LarkLayoutText(ILarkDC& dc, std::string_view text, const LarkRect& rect, PVUInt32 flags);
