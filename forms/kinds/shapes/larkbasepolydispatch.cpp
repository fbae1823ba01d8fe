// The script interface of the point-shaped objects: the number of points
// and single points read and set.
#include "forms/framework/larkdispargs.h"
#include "forms/framework/objects/larkdispatchtable.h"
#include "forms/kinds/larkkinddispatch.h"
#include "forms/kinds/shapes/larkbasepoly.h"

namespace polymembers {

LONG numberOfPoints(CBasePolyOb& ob) { return LONG(ob.GetPointCount()); }

// The sign is tested before the conversion, as a negative LONG would become a huge std::size_t.
// With 3 points the indexes 0, 1 and 2 pass, and with none every index fails.
bool inRange(const CBasePolyOb& ob, LONG index) { return index >= 0 && std::size_t(index) < ob.GetPointCount(); }

// An index out of range reads as 0, which a script cannot tell from a real coordinate of 0.
LONG pointX(CBasePolyOb& ob, LONG index) { return inRange(ob, index) ? ob.GetPointPos(std::size_t(index)).x : 0; }
LONG pointY(CBasePolyOb& ob, LONG index) { return inRange(ob, index) ? ob.GetPointPos(std::size_t(index)).y : 0; }

// Takes index, x and y. All three are converted before the object is touched, so a failed
// conversion leaves every point as it was.
HRESULT setPoint(CSLCmdTarget& self, DISPPARAMS& params, VARIANT*) {
  LONG values[3] = {};
  for (unsigned i = 0; i < 3; ++i)
    if (const HRESULT hr = LarkToLong(LarkArgument(params, i), values[i]); FAILED(hr)) return hr;
  auto& ob = static_cast<CBasePolyOb&>(self);
  if (!inRange(ob, values[0])) return S_OK;
  ob.SetPointPos(std::size_t(values[0]), {PVInt32(values[1]), PVInt32(values[2])});
  // Invalidated on both sides of the recalculation, because the rectangle before it and the one
  // after it can differ.
  ob.Invalidate();
  ob.RecalcRectFromPoints(true);
  ob.Invalidate();
  return S_OK;
}

}  // namespace polymembers

std::span<const SLDispatchMember> CBasePolyOb::DispatchMap() const {
  using Ob = CBasePolyOb;
  using namespace polymembers;
  // Built on the first call and kept. CLineOb uses the ids 1345 to 1348 for other members, so an
  // id has a meaning only together with the object's kind.
  static const std::vector<SLDispatchMember> table =
      LarkJoinDispatch(C1DOb::DispatchMap(), {{u"NumberOfPoints", 1345, kLarkGet, &LarkKindGetLong<Ob, &numberOfPoints>},
                                              {u"SetPoint", 1346, kLarkMethod, &setPoint},
                                              {u"GetPointX", 1347, kLarkMethod, &LarkKindWithLong<Ob, &pointX>},
                                              {u"GetPointY", 1348, kLarkMethod, &LarkKindWithLong<Ob, &pointY>}});
  return table;
}
