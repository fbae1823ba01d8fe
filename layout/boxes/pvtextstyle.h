#pragma once

#include "base/core/pvtypes.h"
#include "layout/boxes/pvshareddecoration.h"

class PVDisplay;
struct PVStyleState;

// The font, decorations and colour a box draws its text with.
struct PVTextStyle {
  PVUInt16 fontFamily = 0;
  PVUInt16 fontStyle = 4;
  PVSharedDecoration decoration;
  PVInt16 fontSize = 0;  // whole points; 10 % smaller for small caps
  PVUInt8 smallCaps = 0;
  PVUInt16 textColor = 0;

  void SetFromState(const PVStyleState& state);
  // The state's font at its full size, without the small-caps form (the
  // characters of a small-caps run that are not lower case).
  void SetFullSize(const PVStyleState& state);
  // Makes the font current in the font cache and, when asked, in the
  // display's drawing context.
  void Select(PVDisplay& display, bool intoContext) const;
  void ApplyColor(PVDisplay& display) const;
  PVInt32 MeasureText(PVDisplay& display, const PVWChar* text, PVInt32 count) const;
  // Draws a run at a baseline in chunks, blanks in place of white space,
  // fills the rest of the width with blanks and draws the decoration.
  void DrawText(const PVWChar* text, PVInt32 count, PVInt32 x, PVInt32 baseline, PVDisplay& display,
                PVInt32 widthToFill) const;
};

// White space in the XML sense: tab, line feed, carriage return, space.
inline bool pvIsXmlSpace(PVWChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }
