/*
 * Turns a scroll action into a position on one axis. Each action first proposes a raw target that
 * may lie outside the range, and one clamp at the end holds it in.
 */
#include "forms/designer/view/larkdesignscrolling.h"

#include <algorithm>

PVInt32 LarkScrollTarget(LarkScrollAction action, PVInt32 position, PVInt32 thumb, PVInt32 client, PVInt32 total,
                         PVInt32 line) {
  // A total of 200 in a client of 300 gives 0, not -100, so the clamp keeps a valid range.
  const PVInt32 last = std::max(0, total - client);
  PVInt32 target = position;
  switch (action) {
    case LarkScrollAction::Top: target = 0; break;
    case LarkScrollAction::Bottom: target = last; break;
    case LarkScrollAction::LineUp: target = position - line; break;
    case LarkScrollAction::LineDown: target = position + line; break;
    case LarkScrollAction::PageUp: target = position - client; break;
    case LarkScrollAction::PageDown: target = position + client; break;
    case LarkScrollAction::Thumb: target = thumb; break;
  }
  return std::clamp(target, 0, last);
}
