/*
 * Draws a float's border, padding background and laid-out content inside the rectangle it is
 * given. The frame supplies margins, border and colours, and everything is clipped to the
 * rectangle. Fills use the display's background colour, which is put back after each use.
 */
#include "layout/pvfloatedcontent.h"

#include "layout/pvdisplay.h"

PVFloatedContent::PVFloatedContent(const PVNode* node, PVInt32 contentWidth, const PVFloatFrame& frame)
    : node_(node), frame_(frame) {
  block_.availableWidth = contentWidth;
}

void PVFloatedContent::Draw(PVInt32 x, PVInt32 y, PVInt32 width, PVInt32 height, PVDisplay& display) {
  const PVClipRect clip{x, y, width, height};
  // The border box lies inside the margins.
  const PVInt32 left = x + frame_.margin[0], top = y + frame_.margin[1];
  // Margins run left, top, right, bottom: a width of 100 with side margins of 10 and 5 leaves 85,
  // and a border of 2 leaves 81 inside it.
  const PVInt32 boxWidth = width - frame_.margin[0] - frame_.margin[2];
  const PVInt32 boxHeight = height - frame_.margin[1] - frame_.margin[3];
  const PVInt32 b = frame_.border;
  if (b > 0 && frame_.borderColor != PVFloatFrame::kNoColor) {
    const PVUInt16 previous = display.SetBackgroundColor(frame_.borderColor);
    pvFillClipped(display, clip, left, top, boxWidth, b);
    pvFillClipped(display, clip, left, top + boxHeight - b, boxWidth, b);
    pvFillClipped(display, clip, left, top, b, boxHeight);
    pvFillClipped(display, clip, left + boxWidth - b, top, b, boxHeight);
    display.SetBackgroundColor(previous);
  }
  // Inside the border: the padding in the float's background, then the
  // content, whose blocks fill what lies beside their lines with it.
  PVClipRect inner;
  // Leaves before the background colour is changed, so nothing needs restoring when no inner area
  // is visible.
  if (!clip.Intersect(left + b, top + b, boxWidth - 2 * b, boxHeight - 2 * b, &inner)) return;
  const bool ownBackground = frame_.background != PVFloatFrame::kNoColor;
  const PVUInt16 previous = ownBackground ? display.SetBackgroundColor(frame_.background) : 0;
  if (ownBackground) display.FillBackground(inner.x, inner.y, inner.width, inner.height);
  block_.Paint(x + frame_.Inset(0), y + frame_.Inset(1), inner, inner, display);
  if (ownBackground) display.SetBackgroundColor(previous);
}
