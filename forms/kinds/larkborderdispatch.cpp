// The script interface of the border kind: every change refreshes the object.
#include "forms/framework/objects/larkdispatchtable.h"
#include "forms/kinds/larkborder.h"
#include "forms/kinds/larkkinddispatch.h"

namespace bordermembers {

// The new value is stored before Update runs, so the refresh already works with it.
void setHilite(CBorderOb& ob, LONG v) {
  ob.m_clrHilite = PVInt32(v);
  ob.Update(true, 0);
}
void setStyle(CBorderOb& ob, LONG v) {
  ob.m_nBorderStyle = PVInt32(v);
  ob.Update(true, 0);
}

}  // namespace bordermembers

std::span<const SLDispatchMember> CBorderOb::DispatchMap() const {
  using Ob = CBorderOb;
  // The table is built on the first call, the base class's members joined with these, and then
  // kept. Being static, it keeps the returned span valid after the call. A get and a put share one
  // name and id and differ by their flag.
  static const std::vector<SLDispatchMember> table = LarkJoinDispatch(
      CLarkDrawOb::DispatchMap(),
      {{u"HiliteColor", 1320, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_clrHilite>},
       {u"HiliteColor", 1320, kLarkPut, &LarkKindPutLong<Ob, &bordermembers::setHilite>},
       {u"BorderStyle", -504, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_nBorderStyle>},
       {u"BorderStyle", -504, kLarkPut, &LarkKindPutLong<Ob, &bordermembers::setStyle>}});
  return table;
}
