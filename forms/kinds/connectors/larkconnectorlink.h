#pragma once

#include "forms/framework/larkconnection.h"

class CBasePolyOb;

// The link record of a connector: the ends are the first and the last
// point of its point list (end 0 and end 1), not corners of its box, so
// it has no orientation of its own to keep.
class CLarkConnectorLink : public CLarkConnection {
public:
  explicit CLarkConnectorLink(CBasePolyOb* owner);

  // The path's box follows its points: nothing to orient.
  void UpdateOrientation(bool /*apply*/) override {}
  // The first and the last point (positions 0 and 2: the box's corners they stand for).
  void GetEndPoints(LarkPoint& start, LarkPoint& end, bool reversed, int& startPos, int& endPos) const override;
  // The first point goes to points[0], the last to points[1]; the box follows.
  bool SetFromEndPoints(const LarkPoint points[2], const int positions[2]) override;

  // The number of ends joined to no object.
  int CountLooseEnds() const { return int(m_ends[0].IsFree()) + int(m_ends[1].IsFree()); }

private:
  CBasePolyOb* m_pPath;
};
