#pragma once

#include "base/core/pvtypes.h"

class CLarkOb;

// Form coordinates are logical units of the form's view.
struct LarkPoint {
  PVInt32 x = 0;
  PVInt32 y = 0;
  bool operator==(const LarkPoint&) const = default;
};

struct LarkRect {
  PVInt32 left = 0;
  PVInt32 top = 0;
  PVInt32 right = 0;
  PVInt32 bottom = 0;

  bool IsEmpty() const { return right <= left || bottom <= top; }
  void Offset(PVInt32 dx, PVInt32 dy) { left += dx, right += dx, top += dy, bottom += dy; }
  bool operator==(const LarkRect&) const = default;
};

// The selection and resize record of a form object: its rectangle, kept
// here so that the tracker and the object agree on it. The tracker's
// behaviour (hit tests, handles, cursors) belongs to the designer.
struct CLarkObGeometry {
  static constexpr PVInt32 kHandleSize = 7;
  static constexpr PVInt32 kMinimumSize = 10;

  PVUInt32 m_nStyle = 0;
  LarkRect m_rect{0, 0, 50, 50};
  PVInt32 m_nMinWidth = kMinimumSize;
  PVInt32 m_nMinHeight = kMinimumSize;
  PVInt32 m_nHandleSize = kHandleSize;
  LarkRect m_rcFrame;       // the unrotated rectangle, while the angle is not 0
  CLarkOb* m_pOwner = nullptr;
  double m_dAngle = 0.0;    // degrees; 0 is not rotated
};
