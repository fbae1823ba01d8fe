// The script interface of the sliders.
#include "forms/framework/objects/larkdispatchtable.h"
#include "forms/kinds/larkkinddispatch.h"
#include "forms/kinds/larkslider.h"

#include <cstdio>

namespace slidermembers {
using Ob = CSliderOb;
using Rt = CSliderRt;
// The put entries for Orientation, TickStyle, AutoTicks and TickFrequency name this as their hook,
// so a script write to those plain fields also runs OnUpdateStyle.
void restyle(Ob& ob) { ob.OnUpdateStyle(); }
LONG accelerator(const Ob& ob) { return ob.m_nAccelerator; }
void setAccelerator(Ob& ob, LONG c) { ob.SetAcceleratorChar(PVInt32(c)); }
void runChange(Ob& ob) { ob.RunChange(); }
double value(Rt& ob) { return ob.GetValue(); }
void setValue(Rt& ob, double v) { ob.SetValue(v); }
LONG valueId(const Rt& ob) { return ob.m_nValueID; }
// Goes through the setter because SetValueID also resolves the bindings again; writing m_nValueID
// alone would leave the slider on the variable found before.
void setValueId(Rt& ob, LONG id) { ob.SetValueID(PVInt32(id)); }
LONG displayId(const Rt& ob) { return ob.m_nDisplayID; }
void setDisplayId(Rt& ob, LONG id) { ob.SetDisplayID(PVInt32(id)); }
// Evaluates the equation, so a script reads the number it yields and not its text, while a write
// replaces the whole equation with a constant.
double minimum(Rt& ob) { return ob.m_bindMinimumEq.GetDouble(0); }
double maximum(Rt& ob) { return ob.m_bindMaximumEq.GetDouble(0); }
// The format keeps six decimals: 2.5 is stored as "2.500000" and 0.1234567 as "0.123457".
void setConstant(CLarkBinding& binding, double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%lf", value);
  binding.SetConstant(CLarkBinding::kConstant, text);
}
void setMinimum(Rt& ob, double v) { setConstant(ob.m_bindMinimumEq, v); }
void setMaximum(Rt& ob, double v) { setConstant(ob.m_bindMaximumEq, v); }
}  // namespace slidermembers

// The table is built on the first call and shared by later ones, so a row may hold function
// pointers but nothing that belongs to one object. The static keeps the vector alive, and with it
// the returned span.
std::span<const SLDispatchMember> CSliderOb::DispatchMap() const {
  using namespace slidermembers;
  // A property takes two rows with one number, told apart by kLarkGet and kLarkPut. Numbers hold
  // for one kind only: 1333 is RunChange here but DecimalBase in the spinner's table.
  static const std::vector<SLDispatchMember> table = LarkJoinDispatch(
      CLarkCtrl::DispatchMap(),
      {{u"Accelerator", 1329, kLarkGet, &LarkKindGetLong<Ob, &slidermembers::accelerator>},
       {u"Accelerator", 1329, kLarkPut, &LarkKindPutLong<Ob, &slidermembers::setAccelerator>},
       {u"Orientation", 1330, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_nOrientation>},
       {u"Orientation", 1330, kLarkPut, &LarkPutMemberLong<Ob, &Ob::m_nOrientation, &slidermembers::restyle>},
       {u"TickStyle", 1331, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_nTickStyle>},
       {u"TickStyle", 1331, kLarkPut, &LarkPutMemberLong<Ob, &Ob::m_nTickStyle, &slidermembers::restyle>},
       {u"AutoTicks", 1332, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_nAutoTicks>},
       {u"AutoTicks", 1332, kLarkPut, &LarkPutMemberLong<Ob, &Ob::m_nAutoTicks, &slidermembers::restyle>},
       {u"RunChange", 1333, kLarkMethod, &LarkKindMethod<Ob, &slidermembers::runChange>},
       {u"TickFrequency", 1334, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_nTickFrequency>},
       {u"TickFrequency", 1334, kLarkPut, &LarkPutMemberLong<Ob, &Ob::m_nTickFrequency, &slidermembers::restyle>}});
  return table;
}

std::span<const SLDispatchMember> CSliderRt::DispatchMap() const {
  using namespace slidermembers;
  // Value is listed under 1345 and again under 0, the number Automation reserves for an object's
  // default member. Both pairs use the same functions, so change them together.
  static const std::vector<SLDispatchMember> table = LarkJoinDispatch(
      CSliderOb::DispatchMap(),
      {{u"Value", 1345, kLarkGet, &LarkKindGetDouble<Rt, &slidermembers::value>},
       {u"Value", 1345, kLarkPut, &LarkKindPutDouble<Rt, &slidermembers::setValue>},
       {u"Value", 0, kLarkGet, &LarkKindGetDouble<Rt, &slidermembers::value>},
       {u"Value", 0, kLarkPut, &LarkKindPutDouble<Rt, &slidermembers::setValue>},
       {u"ValueID", 1346, kLarkGet, &LarkKindGetLong<Rt, &slidermembers::valueId>},
       {u"ValueID", 1346, kLarkPut, &LarkKindPutLong<Rt, &slidermembers::setValueId>},
       {u"MinimumEq", 1347, kLarkGet, &LarkKindGetDouble<Rt, &slidermembers::minimum>},
       {u"MinimumEq", 1347, kLarkPut, &LarkKindPutDouble<Rt, &slidermembers::setMinimum>},
       {u"MaximumEq", 1348, kLarkGet, &LarkKindGetDouble<Rt, &slidermembers::maximum>},
       {u"MaximumEq", 1348, kLarkPut, &LarkKindPutDouble<Rt, &slidermembers::setMaximum>},
       {u"DisplayID", 1349, kLarkGet, &LarkKindGetLong<Rt, &slidermembers::displayId>},
       {u"DisplayID", 1349, kLarkPut, &LarkKindPutLong<Rt, &slidermembers::setDisplayId>}});
  return table;
}
