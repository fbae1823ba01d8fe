// The script interface of the arc kind: a changed value updates the arc.
#include "forms/framework/objects/larkdispatchtable.h"
#include "forms/kinds/larkkinddispatch.h"
#include "forms/kinds/shapes/larkarc.h"

#include <cmath>

namespace arcmembers {

void setWedge(CArcOb& ob, LONG v) {
  if (ob.m_nWedge == PVInt32(v)) return;
  ob.m_nWedge = PVInt32(v);
  ob.Update(true, 0);
}

// An angle that is not a finite number is refused.
template <double CArcOb::*Angle>
HRESULT putAngle(CSLCmdTarget& self, DISPPARAMS& params, VARIANT*) {
  double value = 0;
  const HRESULT hr = LarkToDouble(LarkPutValue(params), value);
  if (FAILED(hr)) return hr;
  if (!std::isfinite(value)) return E_INVALIDARG;
  auto& ob = static_cast<CArcOb&>(self);
  if (ob.*Angle == value) return S_OK;
  ob.*Angle = value;
  ob.Update(true, 0);
  return S_OK;
}

}  // namespace arcmembers

std::span<const SLDispatchMember> CArcOb::DispatchMap() const {
  using Ob = CArcOb;
  static const std::vector<SLDispatchMember> table = LarkJoinDispatch(
      CLarkDrawOb::DispatchMap(),
      {{u"Wedge", 1329, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_nWedge>},
       {u"Wedge", 1329, kLarkPut, &LarkKindPutLong<Ob, &arcmembers::setWedge>},
       {u"StartAngle", 1330, kLarkGet, &LarkGetMemberDouble<Ob, &Ob::m_dStartAngle>},
       {u"StartAngle", 1330, kLarkPut, &arcmembers::putAngle<&Ob::m_dStartAngle>},
       {u"EndAngle", 1331, kLarkGet, &LarkGetMemberDouble<Ob, &Ob::m_dEndAngle>},
       {u"EndAngle", 1331, kLarkPut, &arcmembers::putAngle<&Ob::m_dEndAngle>}});
  return table;
}
