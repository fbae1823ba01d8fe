#pragma once

#include "base/core/pvtypes.h"
#include "sourceview/buffer/srceditcolourprofile.h"
#include "sourceview/layout/srceditmeasure.h"

#include <string_view>

// What painting the editor asks of a drawing device: the window paints on a
// buffered device context, tests record the calls.
class SrcEditSurface {
public:
  virtual ~SrcEditSurface() = default;
  virtual void Fill(const SrcEditRect& rect, SrcEditColour colour) = 0;
  // The margin's pattern, drawn in the colour over the background.
  virtual void MarginPattern(const SrcEditRect& rect, SrcEditColour colour) = 0;
  // A filled circle inside the bounds (a marked line's sign in the margin).
  virtual void Disc(const SrcEditRect& bounds, SrcEditColour colour) = 0;
  // Text with its top left at (x, y), clipped to the rectangle.
  virtual void TextRun(PVInt32 x, PVInt32 y, std::u16string_view text, SrcEditColour colour,
                       const SrcEditRect& clip) = 0;
};
