// The graph's script interface: every change redraws the object.
#include "forms/framework/objects/larkdispatchtable.h"
#include "forms/kinds/charts/larkgraph.h"
#include "forms/kinds/larkkinddispatch.h"

namespace graphmembers {

// Passed to put below as a template argument, so storing a member and the redraw that goes with it
// stay in one place.
void update(CGraphOb& ob) { ob.Update(true, 0); }
void runChange(CGraphOb& ob) { ob.FireClick(); }

// A table entry holds a plain function address, so the member is a template argument and each
// property gets its own instance.
template <PVInt32 CGraphOb::*Member>
HRESULT put(CSLCmdTarget& self, DISPPARAMS& params, VARIANT* result) {
  return LarkPutMemberLong<CGraphOb, Member, &update>(self, params, result);
}

// Gives the double the drawing works with, as last stored by TakeRanges or a zoom click, and not
// the binding's own content.
template <double CGraphOb::*Range>
double getRange(CGraphRt& ob) { return ob.*Range; }
// Goes through the binding because PumpData refills the doubles from the bindings; a value written
// to the double alone would be lost at the next pump.
template <CLarkBinding CGraphRt::*Binding>
void setRange(CGraphRt& ob, double value) { ob.SetRangeConstant(ob.*Binding, value); }

}  // namespace graphmembers

std::span<const SLDispatchMember> CGraphOb::DispatchMap() const {
  using Ob = CGraphOb;
  using namespace graphmembers;
  // Static because the returned span points into the vector, which must outlive the call. The get
  // and put of one property share their id.
  static const std::vector<SLDispatchMember> table = LarkJoinDispatch(
      QFDataBoundOb::DispatchMap(),
      {{u"PointColor", 1329, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_clrPoint>},
       {u"PointColor", 1329, kLarkPut, &put<&Ob::m_clrPoint>},
       {u"ConnectPoints", 1330, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_bConnectPoints>},
       {u"ConnectPoints", 1330, kLarkPut, &put<&Ob::m_bConnectPoints>},
       {u"Clockwise", 1331, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_bClockwise>},
       {u"Clockwise", 1331, kLarkPut, &put<&Ob::m_bClockwise>},
       {u"RunChange", 1332, kLarkMethod, &LarkCallMethod<Ob, &runChange>},
       {u"PointWidth", 1333, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_nPointWidth>},
       {u"PointWidth", 1333, kLarkPut, &put<&Ob::m_nPointWidth>},
       {u"XDivisions", 1334, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_nXDivisions>},
       {u"XDivisions", 1334, kLarkPut, &put<&Ob::m_nXDivisions>},
       {u"YDivisions", 1335, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_nYDivisions>},
       {u"YDivisions", 1335, kLarkPut, &put<&Ob::m_nYDivisions>}});
  return table;
}

std::span<const SLDispatchMember> CGraphRt::DispatchMap() const {
  using Ob = CGraphRt;
  using namespace graphmembers;
  // These four sit here and not in CGraphOb because a put needs a binding, which the base lacks.
  // Each pair must name the double and the binding of the same end of the same axis, or a script
  // would read back another limit than it set.
  static const std::vector<SLDispatchMember> table = LarkJoinDispatch(
      CGraphOb::DispatchMap(),
      {{u"XMinEq", 1345, kLarkGet, &LarkKindGetDouble<Ob, &getRange<&CGraphOb::m_dXMin>>},
       {u"XMinEq", 1345, kLarkPut, &LarkKindPutDouble<Ob, &setRange<&Ob::m_bindXMin>>},
       {u"XMaxEq", 1346, kLarkGet, &LarkKindGetDouble<Ob, &getRange<&CGraphOb::m_dXMax>>},
       {u"XMaxEq", 1346, kLarkPut, &LarkKindPutDouble<Ob, &setRange<&Ob::m_bindXMax>>},
       {u"YMinEq", 1347, kLarkGet, &LarkKindGetDouble<Ob, &getRange<&CGraphOb::m_dYMin>>},
       {u"YMinEq", 1347, kLarkPut, &LarkKindPutDouble<Ob, &setRange<&Ob::m_bindYMin>>},
       {u"YMaxEq", 1348, kLarkGet, &LarkKindGetDouble<Ob, &getRange<&CGraphOb::m_dYMax>>},
       {u"YMaxEq", 1348, kLarkPut, &LarkKindPutDouble<Ob, &setRange<&Ob::m_bindYMax>>}});
  return table;
}
