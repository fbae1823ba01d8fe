/*
 * Works out the colours and line segments of three-dimensional frames without drawing anything.
 * The frame builder collects up to two rings from the edge helpers, and each segment carries a
 * colour index that pv3DColor turns into a colour.
 */
#include "layout/display/pvdrawhelpers.h"

PVUInt32 pvColorAverage(PVUInt32 a, PVUInt32 b) {
  PVUInt32 result = 0;
  for (int shift = 0; shift < 24; shift += 8)
    result |= ((((a >> shift) & 0xFF) + ((b >> shift) & 0xFF)) >> 1) << shift;
  return result;
}

PVUInt32 pv3DColor(int index, const PVButtonColors& colors) {
  switch (index) {
    case 0: return colors.highlight;
    case 1: return pvColorAverage(colors.face, colors.highlight);
    case 2: return colors.face;
    case 3: return colors.shadow;
    case 4: return colors.darkShadow;
    default: return 255;
  }
}

void pvTopLeftEdge(PVInt32 left, PVInt32 top, PVInt32 right, PVInt32 bottom, PVInt32 inset, int index,
                   std::vector<PVLineSegment>& out) {
  const PVInt32 l = left + inset, t = top + inset;
  out.push_back({l, t, right - inset, t, index});
  out.push_back({l, t, l, bottom - inset, index});
}

void pvBottomRightEdge(PVInt32 left, PVInt32 top, PVInt32 right, PVInt32 bottom, PVInt32 inset, int index,
                       std::vector<PVLineSegment>& out) {
  const PVInt32 r = right - inset, b = bottom - inset;
  // With end points taken as not drawn, the extra step covers the corner that the top edge stops
  // short of.
  out.push_back({left + inset, b, r + 1, b, index});
  out.push_back({r, b, r, top + inset - 1, index});
}

std::vector<PVLineSegment> pv3DFrameEdges(PVInt32 left, PVInt32 top, PVInt32 right, PVInt32 bottom, int outerTopLeft,
                                          int outerBottomRight, int innerTopLeft, int innerBottomRight) {
  std::vector<PVLineSegment> edges;
  // Exclusive bounds become the last column and row inside: 0 to 10 puts the edges at 0 and 9.
  --right;
  --bottom;
  if (outerTopLeft != kNoEdge) {
    pvTopLeftEdge(left, top, right, bottom, 0, outerTopLeft, edges);
    pvBottomRightEdge(left, top, right, bottom, 0, outerBottomRight, edges);
  }
  if (innerTopLeft != kNoEdge) {
    pvTopLeftEdge(left, top, right, bottom, 1, innerTopLeft, edges);
    pvBottomRightEdge(left, top, right, bottom, 1, innerBottomRight, edges);
  }
  return edges;
}
