// The frame's script interface: every change redraws the object.
#include "forms/framework/objects/larkdispatchtable.h"
#include "forms/kinds/larkkinddispatch.h"
#include "forms/kinds/pictures/larkrectob.h"

namespace rectmembers {

// Shared by the put entries below, which otherwise differ only in the member they are bound to.
void update(CRectOb& ob) { ob.Update(true, 0); }

}  // namespace rectmembers

// The frame's members join those of QFDataBoundOb. Text is entered a second time under
// DISPID_VALUE, so a script that names only the frame reads or sets its caption.
std::span<const SLDispatchMember> CRectOb::DispatchMap() const {
  using Ob = CRectOb;
  using rectmembers::update;
  // A property's get and put must keep the same id. The id -504 is OLE's stock number for a border
  // style. The table is static because the span handed out points into it and has to outlive the
  // call.
  static const std::vector<SLDispatchMember> table = LarkJoinDispatch(
      QFDataBoundOb::DispatchMap(),
      {{u"HiliteColor", 1329, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_clrHilite>},
       {u"HiliteColor", 1329, kLarkPut, &LarkPutMemberLong<Ob, &Ob::m_clrHilite, &update>},
       {u"BorderStyle", -504, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_nBorderStyle>},
       {u"BorderStyle", -504, kLarkPut, &LarkPutMemberLong<Ob, &Ob::m_nBorderStyle, &update>},
       {u"Text", 1331, kLarkGet, &LarkGetMemberText<Ob, &Ob::m_strText>},
       {u"Text", 1331, kLarkPut, &LarkPutMemberText<Ob, &Ob::m_strText, &update>},
       {u"BorderColor", 1332, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_clrFore>},
       {u"BorderColor", 1332, kLarkPut, &LarkPutMemberLong<Ob, &Ob::m_clrFore, &update>},
       {u"Alignment", 1333, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_nAlignment>},
       {u"Alignment", 1333, kLarkPut, &LarkPutMemberLong<Ob, &Ob::m_nAlignment, &update>},
       {u"BorderWidth", 1335, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_nBorderWidth>},
       {u"BorderWidth", 1335, kLarkPut, &LarkPutMemberLong<Ob, &Ob::m_nBorderWidth, &update>},
       {u"Text", DISPID_VALUE, kLarkGet, &LarkGetMemberText<Ob, &Ob::m_strText>},
       {u"Text", DISPID_VALUE, kLarkPut, &LarkPutMemberText<Ob, &Ob::m_strText, &update>}});
  return table;
}
