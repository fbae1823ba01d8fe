// The script interface of the one-dimensional kinds and of the line.
#include "forms/framework/objects/larkdispatchtable.h"
#include "forms/kinds/larkkinddispatch.h"
#include "forms/kinds/shapes/larkline.h"

namespace linemembers {

// Follow-up of setting the arrowhead height: the height enters into GetInvalidRect, so the object
// is updated with recalculation.
void redraw(C1DOb& ob) { ob.Update(true, 0); }

// The id is a template argument because the handler passes only the object; each property gets its
// own instance of the one function.
template <PVUInt32 Dispid>
LONG getEnd(CLineOb& ob) {
  return ob.GetEndCoordinate(Dispid);
}

template <PVUInt32 Dispid>
void setEnd(CLineOb& ob, LONG value) {
  ob.SetEndCoordinate(Dispid, PVInt32(value));
}

// Takes x1, y1, x2 and y2 in that order. All four are converted before the line is touched, so a
// bad last argument cannot leave it half moved.
HRESULT setEndPoints(CSLCmdTarget& self, DISPPARAMS& params, VARIANT*) {
  LONG values[4] = {};
  for (unsigned i = 0; i < 4; ++i)
    if (const HRESULT hr = LarkToLong(LarkArgument(params, i), values[i]); FAILED(hr)) return hr;
  static_cast<CLineOb&>(self).SetEndPoints(PVInt32(values[0]), PVInt32(values[1]), PVInt32(values[2]),
                                           PVInt32(values[3]));
  return S_OK;
}

}  // namespace linemembers

std::span<const SLDispatchMember> C1DOb::DispatchMap() const {
  using Ob = C1DOb;
  // Getter and setter are separate entries under one id. Only the height names redraw as its
  // follow-up.
  static const std::vector<SLDispatchMember> table = LarkJoinDispatch(
      CLarkDrawOb::DispatchMap(),
      {{u"Arrowhead", 1329, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_nArrowhead>},
       {u"Arrowhead", 1329, kLarkPut, &LarkPutMemberLong<Ob, &Ob::m_nArrowhead>},
       {u"ArrowheadHeight", 1330, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_nArrowheadHeight>},
       {u"ArrowheadHeight", 1330, kLarkPut, &LarkPutMemberLong<Ob, &Ob::m_nArrowheadHeight, &linemembers::redraw>}});
  return table;
}

std::span<const SLDispatchMember> CLineOb::DispatchMap() const {
  using Ob = CLineOb;
  using namespace linemembers;
  // The ids have to agree with the cases in GetEndCoordinate and SetEndCoordinate. There 1348 is
  // the default branch, so an id without a case of its own would quietly act on Y2. The table is
  // built once, on the first call, behind the entries of C1DOb.
  static const std::vector<SLDispatchMember> table = LarkJoinDispatch(
      C1DOb::DispatchMap(), {{u"X1", 1345, kLarkGet, &LarkKindGetLong<Ob, &getEnd<1345>>},
                             {u"X1", 1345, kLarkPut, &LarkKindPutLong<Ob, &setEnd<1345>>},
                             {u"Y1", 1346, kLarkGet, &LarkKindGetLong<Ob, &getEnd<1346>>},
                             {u"Y1", 1346, kLarkPut, &LarkKindPutLong<Ob, &setEnd<1346>>},
                             {u"X2", 1347, kLarkGet, &LarkKindGetLong<Ob, &getEnd<1347>>},
                             {u"X2", 1347, kLarkPut, &LarkKindPutLong<Ob, &setEnd<1347>>},
                             {u"Y2", 1348, kLarkGet, &LarkKindGetLong<Ob, &getEnd<1348>>},
                             {u"Y2", 1348, kLarkPut, &LarkKindPutLong<Ob, &setEnd<1348>>},
                             {u"SetEndPoints", 1349, kLarkMethod, &setEndPoints}});
  return table;
}
