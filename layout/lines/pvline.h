#pragma once

#include "base/core/pvtypes.h"
#include "layout/boxes/pvinlinebox.h"

#include <memory>

class PVDisplay;
struct PVClipRect;

// One laid-out line: a chain of inline boxes and an optional list marker.
// Every field is 32 bits wide: a printed line at high resolution easily
// exceeds 32767 device units.
struct PVLine : PVBoxMemory {
  explicit PVLine(PVInt32 startOffset = 0) : startOffset(startOffset) {}
  PVLine(PVLine&&) = default;
  PVLine& operator=(PVLine&&) = default;
  ~PVLine() { Clear(); }

  void Clear();
  void AppendBoxes(std::unique_ptr<PVInlineBox> chain);
  // Replaces the marker (a different previous one is deleted).
  void SetMarker(std::unique_ptr<PVInlineBox> box, PVInt32 edge);
  PVInlineBox* LastBox() const;
  PVInt32 FreeWidth() const;
  bool HasVisibleContent() const;
  PVInt32 StartPosition() const;
  PVInt32 EndPosition(PVDisplay& display) const;
  // Where a point beside the content stands: the end, but inside the blocks
  // whose hidden end tags close the line (right of a paragraph's last line
  // is the paragraph's end, not the place after it).
  PVInt32 ContentEnd(PVDisplay& display) const;

  // Stores the width, aligns the content and measures the height and baseline.
  void Finish(PVInt32 minHeight, PVInt32 minDepth, PVInt32 availableWidth, PVInt32 indent, PVInt32 alignment,
              PVDisplay& display, PVWChar alignChar, PVInt32 alignOffset);
  void Align(PVInt32 indent, PVInt32 alignment, PVDisplay& display, PVWChar alignChar, PVInt32 alignOffset);
  void Measure(PVInt32 minHeight, PVInt32 minDepth);
  // The top of a box relative to the line's top.
  PVInt32 BoxTop(const PVInlineBox& box) const;

  struct Point {
    PVInt32 x = 0, y = 0, caretHeight = 0;
  };
  Point OffsetToPoint(PVInt32 offset, PVDisplay& display) const;
  PVInt32 PointToOffset(PVInt32 x, PVInt32 y, bool* atEnd, PVHitInfo* hit, PVDisplay& display) const;
  // Paints the line with its top-left corner at (x, y) inside a clip rectangle.
  void Paint(PVInt32 x, PVInt32 y, const PVClipRect& clip, PVDisplay& display) const;

  // The marker and the x of its right edge; null without one.
  PVInlineBox* MarkerBox() const { return marker_ ? marker_->box.get() : nullptr; }
  PVInt32 MarkerEdge() const { return marker_ ? marker_->edge : 0; }

  std::unique_ptr<PVInlineBox> firstBox;
  PVInt32 startOffset = 0;
  PVInt32 width = 0;
  PVInt32 contentOffset = 0;
  PVInt32 height = 0;
  PVInt32 baseline = 0;
  PVUInt8 changed = 0;

private:
  // Apart from the line: only a list item's first line has a marker, and a
  // document holds lines by the hundred thousand.
  struct Marker : PVBoxMemory {
    std::unique_ptr<PVInlineBox> box;
    PVInt32 edge = 0;
  };
  std::unique_ptr<Marker> marker_;
};
