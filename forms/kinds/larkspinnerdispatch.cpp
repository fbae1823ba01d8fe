// The script interface of the spinners.
#include "forms/framework/objects/larkdispatchtable.h"
#include "forms/kinds/larkkinddispatch.h"
#include "forms/kinds/larkspinner.h"

#include <cstdio>

namespace spinnermembers {
using Ob = CSpinnerOb;
using Rt = CSpinnerRt;
// Enough for Orientation, WrapAround and EditBuddy, whose fields are merged into the window style
// as they stand.
void restyle(Ob& ob) { ob.OnUpdateStyle(); }
// The number base and the acceleration are no style bits: the live control takes them as well.
void restep(Ob& ob) {
  ob.OnUpdateStyle();
  // Fetches the control itself, so it works on whichever one exists after the style update and
  // does nothing if there is none.
  ob.ApplyStepping();
}
LONG accelerator(const Ob& ob) { return ob.m_nAccelerator; }
void setAccelerator(Ob& ob, LONG c) { ob.SetAcceleratorChar(PVInt32(c)); }
void runChange(Ob& ob) { ob.RunChange(); }
LONG valueId(const Rt& ob) { return ob.m_nValueID; }
void setValueId(Rt& ob, LONG id) { ob.SetValueID(PVInt32(id)); }
// Evaluates the equation as a whole number, where the slider's limits are doubles.
LONG minimum(Rt& ob) { return ob.m_bindMinimumEq.GetLong(0); }
LONG maximum(Rt& ob) { return ob.m_bindMaximumEq.GetLong(0); }
// The longest 64-bit value, -9223372036854775808, takes 20 characters and a terminator, so 24
// bytes are enough. The cast makes the argument match %ld however LONG is defined.
void setConstant(CLarkBinding& binding, LONG value) {
  char text[24];
  std::snprintf(text, sizeof text, "%ld", long(value));
  binding.SetConstant(CLarkBinding::kConstant, text);
}
// Replaces the equation with a constant, so -5 is kept as the text "-5"; m_nMinimum is not touched
// here.
void setMinimum(Rt& ob, LONG v) { setConstant(ob.m_bindMinimumEq, v); }
void setMaximum(Rt& ob, LONG v) { setConstant(ob.m_bindMaximumEq, v); }
}  // namespace spinnermembers

// The base class's map is called by its qualified name. A plain virtual call would come back into
// this function while its static table is still being built.
std::span<const SLDispatchMember> CSpinnerOb::DispatchMap() const {
  using namespace spinnermembers;
  // Pick the hook by where the field ends up: restyle for style bits, restep for DecimalBase and
  // IncrAccelerator, which ApplyStepping must load. A script's Orientation is stored as given, so
  // horizontal means the kHorizontal bit.
  static const std::vector<SLDispatchMember> table = LarkJoinDispatch(
      CLarkCtrl::DispatchMap(),
      {{u"Accelerator", 1329, kLarkGet, &LarkKindGetLong<Ob, &spinnermembers::accelerator>},
       {u"Accelerator", 1329, kLarkPut, &LarkKindPutLong<Ob, &spinnermembers::setAccelerator>},
       {u"Orientation", 1330, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_nOrientation>},
       {u"Orientation", 1330, kLarkPut, &LarkPutMemberLong<Ob, &Ob::m_nOrientation, &spinnermembers::restyle>},
       {u"WrapAround", 1331, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_nWrapAround>},
       {u"WrapAround", 1331, kLarkPut, &LarkPutMemberLong<Ob, &Ob::m_nWrapAround, &spinnermembers::restyle>},
       {u"EditBuddy", 1332, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_nEditBuddy>},
       {u"EditBuddy", 1332, kLarkPut, &LarkPutMemberLong<Ob, &Ob::m_nEditBuddy, &spinnermembers::restyle>},
       {u"DecimalBase", 1333, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_nDecimalBase>},
       {u"DecimalBase", 1333, kLarkPut, &LarkPutMemberLong<Ob, &Ob::m_nDecimalBase, &spinnermembers::restep>},
       {u"RunChange", 1334, kLarkMethod, &LarkKindMethod<Ob, &spinnermembers::runChange>},
       {u"IncrAccelerator", 1335, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_nIncrAccelerator>},
       {u"IncrAccelerator", 1335, kLarkPut, &LarkPutMemberLong<Ob, &Ob::m_nIncrAccelerator, &spinnermembers::restep>}});
  return table;
}

std::span<const SLDispatchMember> CSpinnerRt::DispatchMap() const {
  using namespace spinnermembers;
  // These numbers differ from the slider's: MinimumEq is 1346 here and 1347 there, so rows cannot
  // be copied between the two tables unchanged. The limits also use the Long functions instead of
  // the Double ones.
  static const std::vector<SLDispatchMember> table = LarkJoinDispatch(
      CSpinnerOb::DispatchMap(),
      {{u"ValueID", 1345, kLarkGet, &LarkKindGetLong<Rt, &spinnermembers::valueId>},
       {u"ValueID", 1345, kLarkPut, &LarkKindPutLong<Rt, &spinnermembers::setValueId>},
       {u"MinimumEq", 1346, kLarkGet, &LarkKindGetLong<Rt, &spinnermembers::minimum>},
       {u"MinimumEq", 1346, kLarkPut, &LarkKindPutLong<Rt, &spinnermembers::setMinimum>},
       {u"MaximumEq", 1347, kLarkGet, &LarkKindGetLong<Rt, &spinnermembers::maximum>},
       {u"MaximumEq", 1347, kLarkPut, &LarkKindPutLong<Rt, &spinnermembers::setMaximum>}});
  return table;
}
