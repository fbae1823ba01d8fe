#pragma once

#include "forms/framework/draw/larkdc.h"

#include <string>
#include <string_view>

// Removes the mnemonic markers of a caption: "&&" becomes "&", a single
// "&" marks the next character. Answers the marked character's index in the
// result, -1 when none.
int LarkStripMnemonic(std::string& text);
// The caption without markers, its marked character underlined.
void LarkTextOutMnemonic(ILarkDC& dc, PVInt32 x, PVInt32 y, PVUInt32 options, const LarkRect* rect,
                         std::string_view text);
// Underlines the character at the index of a text written at the point; nothing for an index outside it.
void LarkUnderlineCharacter(ILarkDC& dc, LarkPoint at, std::string_view text, int index);

// A button's 3D frame in the system colours: kLarkFrameOutline first draws a
// one-unit outline in the button-text colour, kLarkFramePressed the sunken
// form; highlight and shadow lines give the bevel's depth.
inline constexpr PVUInt32 kLarkFramePressed = 1u << 0;
inline constexpr PVUInt32 kLarkFrameOutline = 1u << 14;
void LarkDrawButtonFrame(ILarkDC& dc, const LarkRect& rect, PVUInt32 flags, int highlightLines = 1,
                         int shadowLines = 1);
// One of the two shaped button frames, raised or pressed by the flags:
// shape 0 with cut corners, 1 a doubled bevel inside an outline.
void LarkDrawShapedFrame(ILarkDC& dc, const LarkRect& rect, PVUInt32 flags, int shape);
