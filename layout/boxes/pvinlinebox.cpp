/*
 * Default measuring and hit reporting for the boxes of a line, the copying of a style state into
 * text-like boxes, and the drawing of single characters.
 */
#include "layout/boxes/pvinlinebox.h"

#include "layout/display/pvdisplay.h"
#include "layout/lines/pvline.h"
#include "layout/flow/pvstylestate.h"

PVInt32 PVInlineBox::TrimTrailingSpace() {
  const PVInt32 trimmed = GetTrailingSpaceWidth();
  width -= trimmed;
  return trimmed;
}

PVInt32 PVInlineBox::OffsetToX(PVInt32 offset, PVDisplay&) { return offset <= 0 ? 0 : width; }

// The box counts as one position, split at its middle: with width 10, x 5 gives 0 and x 6 gives 1.
// Length relies on this by asking at width + 1.
PVInt32 PVInlineBox::XToOffset(PVInt32 x, PVDisplay&) { return 2 * x > width ? 1 : 0; }

void PVInlineBox::FillHitInfo(PVInt32 x, PVInt32 offset, PVHitInfo* hit) const {
  hit->kind = GetHitKind(x);
  hit->x = x;
  hit->offset = offset;
  hit->width = width;
  hit->height = height;
  hit->node = GetHitNode();
}

PVSharedMetrics pvMetricsOf(const PVStyleState& state) {
  return PVSharedMetrics({PVInt32(state.lineHeight), PVInt32(state.descent), state.baselineShift});
}

void PVStyledBox::SetFromState(const PVStyleState& state) {
  style.SetFromState(state);
  height = PVInt32(state.lineHeight);
  background = PVUInt16(state.backgroundColor);
  metrics = pvMetricsOf(state);
}

void PVCharBox::Paint(PVInt32 x, PVInt32 y, const PVLine& line, PVDisplay& display) {
  if (code > 0xFFFF) return;
  const auto c = PVWChar(code);
  style.DrawText(&c, 1, x, y + line.baseline + BaselineShift(), display, width);
}
