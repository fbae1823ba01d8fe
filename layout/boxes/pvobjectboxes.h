#pragma once

#include "layout/boxes/pvinlinebox.h"
#include "layout/boxes/pvtextstyle.h"

class PVLayoutObject;

// An image or another drawable object on a line. Its bottom sits on the
// line's baseline, raised by its node's vertical-align length (or, not
// baseline-aligned, on the line's bottom).
class PVObjectBox : public PVInlineBox {
public:
  explicit PVObjectBox(const PVLayoutObject* object) : object(object) {}
  PVInt32 BaselineAligned() const override { return baselineAligned; }
  PVInt32 BaselineShift() const override { return -raise; }
  PVInt32 GetHitKind(PVInt32) const override { return kHitObject; }
  void Paint(PVInt32 x, PVInt32 y, const PVLine& line, PVDisplay& display) override;

  PVTextStyle style;
  PVElementDecoration decoration;
  const PVLayoutObject* object;  // the record's, not owned
  PVInt32 baselineAligned = 1;
  PVInt32 raise = 0;  // pixels above the baseline
};

// An embedded control of fixed extent: it stands on the baseline and is
// one position wide.
class PVControlBox : public PVInlineBox {
public:
  explicit PVControlBox(const PVLayoutObject* control) : control(control) {}
  PVInt32 BaselineAligned() const override { return 1; }
  PVInt32 XToOffset(PVInt32, PVDisplay&) override { return 0; }
  PVInt32 GetHitKind(PVInt32) const override { return kHitObject; }
  // A structure view's head tells which of its parts the hit is on.
  bool NarrowHit(PVHitInfo& hit, PVInt32 x, bool onBox, PVDisplay& display) const override;
  void Paint(PVInt32 x, PVInt32 y, const PVLine& line, PVDisplay& display) override;

  const PVLayoutObject* control;  // the record's, not owned
};

// The extent an object takes in a display: its own, times the display's
// scales when the object scales.
PVInt32 pvObjectWidth(const PVLayoutObject& object, const PVDisplay& display);
PVInt32 pvObjectHeight(const PVLayoutObject& object, const PVDisplay& display);
PVInt32 pvObjectWidth(const PVLayoutObject& object, PVInt32 xScale);
PVInt32 pvObjectHeight(const PVLayoutObject& object, PVInt32 yScale);
// Draws an object into the rectangle it takes: a picture (an empty frame
// when none could be loaded), an icon item, the place of a control that
// this program cannot run, the marker of a float, the head of a line of the
// structure view.
void pvDrawLayoutObject(const PVLayoutObject& object, PVDisplay& display, PVInt32 left, PVInt32 top, PVInt32 width,
                        PVInt32 height);
