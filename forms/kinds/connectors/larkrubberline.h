#pragma once

#include "forms/kinds/shapes/larkline.h"

// The line that stands for a connector while one of its ends is dragged:
// its feedback is the path the router gives between the tracked ends,
// each snapped onto an anchor within reach, so that the author sees the
// way the connector will take.
class CLarkRubberLine : public CLineOb {
public:
  static CLarkRubberLine* Make() { return new CLarkRubberLine; }

  bool DrawTrackFeedback(const LarkRect& rect, ILarkDC& dc, bool erase) override;

private:
  CLarkRubberLine() = default;
};
