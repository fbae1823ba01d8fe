#pragma once

#include "base/core/pvtypes.h"
#include "sourceview/colour/srceditcolourtable.h"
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

// Paints display rows: the margin (its pattern, and the line number on a
// line's first row), the text area's background and the row's text in the
// colours of its characters' attributes; tabs show background only.
class SrcEditRowPainter {
public:
  SrcEditRowPainter(SrcEditSurface& surface, const SrcEditTextMeasurer& measurer, const SrcEditPaintSetup& setup)
      : surface_(surface), measurer_(measurer), setup_(setup) {}

  // lineNumber is 0 on the rows that continue a wrapped line; attributes
  // hold one byte per character of the row (none: the default colour).
  void PaintRow(PVInt32 y, std::u16string_view text, const PVUInt8* attributes, PVInt32 lineNumber,
                PVInt32 rowOffsetX = 0);
  // A row below the text: margin and background.
  void PaintEmptyRow(PVInt32 y);

private:
  void PaintMargin(PVInt32 y, PVInt32 lineNumber);
  SrcEditColour ColourOf(PVUInt8 attribute) const;

  SrcEditSurface& surface_;
  const SrcEditTextMeasurer& measurer_;
  SrcEditPaintSetup setup_;
};
