#pragma once

#include "base/core/pvtypes.h"

#include <string>

class PVWordWidths;

// A font as a font cache makes it on the window system: face, size in
// points, weight and italics, at the screen's resolution (the same points
// take other pixels when the resolution changes while the process runs).
struct PVWxFontIdentity {
  std::u16string face;
  PVInt16 size = 0;
  int weight = 0;
  bool italic = false;
  int pixelsPerInch = 0;
  bool operator==(const PVWxFontIdentity&) const = default;
};

// The widths the window system gave for short texts in one font on a memory
// context of the screen, kept for the whole process: every display that
// measures on a context of its own measures on such a context, so a new
// display (another document, another window) finds the words the ones
// before it asked for. The table stays as long as the process.
PVWordWidths& pvWxScreenWidths(const PVWxFontIdentity& font);
// Empties every font's table: the next display measures each text again.
void pvWxForgetScreenWidths();
