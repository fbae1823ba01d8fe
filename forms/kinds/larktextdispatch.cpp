// The script interface of the text kind: every change refreshes the object.
#include "forms/framework/objects/larkdispatchtable.h"
#include "forms/kinds/larkkinddispatch.h"
#include "forms/kinds/larktextob.h"

namespace textmembers {

using Ob = CTextOb;

std::string text(const Ob& ob) { return ob.m_strText; }
// Update comes after the assignment because CTextOb::Update measures m_strText to grow the object.
void setText(Ob& ob, const std::string& value) {
  ob.m_strText = value;
  ob.Update(true, 0);
}
void setAlignment(Ob& ob, LONG value) {
  ob.m_nAlignment = PVInt32(value);
  ob.Update(true, 0);
}
LONG orientation(const Ob& ob) { return ob.GetOrientation(); }
// Tenths of a degree, 900 being a quarter turn; SetOrientation does its own Update, so none is
// added here.
void setOrientation(Ob& ob, LONG value) { ob.SetOrientation(PVInt32(value)); }

}  // namespace textmembers

std::span<const SLDispatchMember> CTextOb::DispatchMap() const {
  using namespace textmembers;
  // Built once, on the first call, and static because the returned span points into it. The two
  // entries of a property share its number and differ in get or put.
  static const std::vector<SLDispatchMember> table = LarkJoinDispatch(
      CBorderOb::DispatchMap(),
      {{u"Text", 1329, kLarkGet, &LarkKindGetText<Ob, &textmembers::text>},
       {u"Text", 1329, kLarkPut, &LarkKindPutText<Ob, &textmembers::setText>},
       {u"Alignment", 1330, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_nAlignment>},
       {u"Alignment", 1330, kLarkPut, &LarkKindPutLong<Ob, &textmembers::setAlignment>},
       {u"Orientation", 1331, kLarkGet, &LarkKindGetLong<Ob, &textmembers::orientation>},
       {u"Orientation", 1331, kLarkPut, &LarkKindPutLong<Ob, &textmembers::setOrientation>}});
  return table;
}
