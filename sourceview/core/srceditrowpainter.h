#pragma once

#include "base/core/pvtypes.h"
#include "sourcesettings/srceditcolourtable.h"
#include "sourceview/core/srceditsurface.h"

#include <string_view>

class SrcEditTextMeasurer;

// The geometry and colours of one paint.
struct SrcEditPaintSetup {
  PVInt32 textOrigin = 20;  // the margin's width
  PVInt32 clientWidth = 0;
  PVInt32 lineHeight = 1;
  PVInt32 scrollX = 0;
  bool lineNumbers = false;
  PVInt32 lineCount = 1;  // the reference the line numbers align to
  SrcEditColour marginColour = 0xC0C0C0;
  SrcEditColour marginText = 0;
  SrcEditColour background = 0xFFFFFF;
  const SrcEditColourTable* colours = nullptr;
};

// The colours of the view around the text's own.
struct SrcEditPaintColours {
  SrcEditColour margin = 0xC0C0C0;
  SrcEditColour marginText = 0x000000;
  SrcEditColour highlight = 0x3399FF;
  SrcEditColour highlightText = 0xFFFFFF;
  // The selection is highlighted only while the window has the focus.
  bool showSelection = true;
};

// Paints display rows: the margin (its pattern, and the line number on a
// line's first row), the text area's background and the row's text in the
// colours of its characters' attributes; tabs show background only.
class SrcEditRowPainter {
public:
  SrcEditRowPainter(SrcEditSurface& surface, const SrcEditTextMeasurer& measurer, const SrcEditPaintSetup& setup)
      : surface_(surface), measurer_(measurer), setup_(setup) {}

  // lineNumber is 0 on the rows that continue a wrapped line; attributes
  // hold one byte per character of the row (none: the default colour). A
  // marked line's first row shows a blue disc in the margin.
  void PaintRow(PVInt32 y, std::u16string_view text, const PVUInt8* attributes, PVInt32 lineNumber,
                PVInt32 rowOffsetX = 0, bool marked = false);
  // The disc of a marked line: 2 from the margin's left, as wide as the
  // margin's even width less 4 but never taller than the row, centred in it.
  static SrcEditRect MarkBounds(PVInt32 y, PVInt32 marginWidth, PVInt32 lineHeight);
  // A row below the text: margin and background.
  void PaintEmptyRow(PVInt32 y);
  // The selected part of a painted row: the area filled in the highlight
  // colour and the row's text drawn over it in the highlight text colour.
  void PaintHighlight(PVInt32 y, std::u16string_view text, PVInt32 rowOffsetX, const SrcEditRect& area,
                      SrcEditColour fill, SrcEditColour textColour);

private:
  void PaintMargin(PVInt32 y, PVInt32 lineNumber, bool marked = false);
  SrcEditColour ColourOf(PVUInt8 attribute) const;
  // Calls draw(start, end, left, right) for each run of characters that
  // are not tabs and share a colour, x from the row's left.
  template <typename Draw>
  void ForEachRun(std::u16string_view text, const PVUInt8* attributes, PVInt32 x0, Draw draw) const;

  SrcEditSurface& surface_;
  const SrcEditTextMeasurer& measurer_;
  SrcEditPaintSetup setup_;
};
