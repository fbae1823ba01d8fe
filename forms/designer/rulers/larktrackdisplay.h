#pragma once

#include "forms/framework/larkgeometry.h"

// Where a design view shows the rectangle of what is being placed or
// dragged: the status bar shows it in form units (the grid cells while the
// grid is locked), the rulers mark its extent in the view window's pixels.
// The design frame implements it.
class ILarkTrackDisplay {
public:
  virtual ~ILarkTrackDisplay() = default;
  virtual void ShowStatusRect(const LarkRect& rect) = 0;
  // The horizontal ruler marks left … right, the vertical one top … bottom.
  virtual void MarkRulers(const LarkRect& device) = 0;
};
