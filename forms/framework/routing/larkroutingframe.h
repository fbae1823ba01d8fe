#pragma once

#include "forms/framework/larkgeometry.h"

#include <vector>

// What the connector router reads of a form's view, in logical units.
struct LarkRoutingFrame {
  const void* view = nullptr;  // the view's identity; never followed
  bool snapping = false;       // objects snap to the grid (both grid options 4 and 8)
  // The form (0, 0, width, height) of a scaled view, else the client area.
  LarkRect base;
  // Taken off the base on each side: left, top, right, bottom.
  LarkRect margins;
  // The view's grid steps, as it reports them.
  PVInt32 stepX = 10;
  PVInt32 stepY = 10;
  // One rectangle per object that carries anchors, the last object first.
  std::vector<LarkRect> obstacles;

  LarkRect Area() const {
    return {base.left + margins.left, base.top + margins.top, base.right - margins.right,
            base.bottom - margins.bottom};
  }
};
