// The indicators' script interface: every change redraws the object.
#include "forms/framework/objects/larkdispatchtable.h"
#include "forms/kinds/charts/larkupdown.h"
#include "forms/kinds/larkkinddispatch.h"

namespace updownmembers {

// Serves as the after-change hook of the ShowExtra setter and does the same redraw that
// setOrientation does itself.
void update(CUpDownOb& ob) { ob.Update(true, 0); }
void runClick(CUpDownOb& ob) { ob.FireClick(); }
// The cast keeps the low 16 bits of the script's number, so 65538 is stored as 2.
void setOrientation(CUpDownOb& ob, LONG value) {
  ob.m_nOrientation = PVUInt16(value);
  ob.Update(true, 0);
}

// Reads the binding's constant, not the percentage worked out from it. One template serves
// Minimum, Maximum and Value, with the member pointer choosing the binding.
template <CLarkBinding CUpDownRt::*Binding>
double constantOf(CUpDownRt& ob) { return (ob.*Binding).m_dValue; }
template <CLarkBinding CUpDownRt::*Binding>
void setConstant(CUpDownRt& ob, double value) { ob.SetConstantValue(ob.*Binding, value); }

}  // namespace updownmembers

// The table is built on the first call and shared by all objects. Being static, it outlives every
// span returned here.
std::span<const SLDispatchMember> CUpDownOb::DispatchMap() const {
  using Ob = CUpDownOb;
  using namespace updownmembers;
  static const std::vector<SLDispatchMember> table = LarkJoinDispatch(
      QFDataBoundOb::DispatchMap(),
      {{u"ShowExtra", 1329, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_bShowExtra>},
       {u"ShowExtra", 1329, kLarkPut, &LarkPutMemberLong<Ob, &Ob::m_bShowExtra, &update>},
       {u"RunClick", 1330, kLarkMethod, &LarkCallMethod<Ob, &runClick>},
       {u"Orientation", 1331, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_nOrientation>},
       {u"Orientation", 1331, kLarkPut, &LarkKindPutLong<Ob, &setOrientation>}});
  return table;
}

std::span<const SLDispatchMember> CUpDownRt::DispatchMap() const {
  using Ob = CUpDownRt;
  using namespace updownmembers;
  // The parent's table is called by its qualified name. A virtual call would come back to this
  // function while its static table is still being built.
  static const std::vector<SLDispatchMember> table = LarkJoinDispatch(
      CUpDownOb::DispatchMap(),
      {{u"Minimum", 1337, kLarkGet, &LarkKindGetDouble<Ob, &constantOf<&Ob::m_bindMinimum>>},
       {u"Minimum", 1337, kLarkPut, &LarkKindPutDouble<Ob, &setConstant<&Ob::m_bindMinimum>>},
       {u"Maximum", 1338, kLarkGet, &LarkKindGetDouble<Ob, &constantOf<&Ob::m_bindMaximum>>},
       {u"Maximum", 1338, kLarkPut, &LarkKindPutDouble<Ob, &setConstant<&Ob::m_bindMaximum>>},
       {u"Value", 1339, kLarkGet, &LarkKindGetDouble<Ob, &constantOf<&Ob::m_bindValue>>},
       {u"Value", 1339, kLarkPut, &LarkKindPutDouble<Ob, &setConstant<&Ob::m_bindValue>>}});
  return table;
}
