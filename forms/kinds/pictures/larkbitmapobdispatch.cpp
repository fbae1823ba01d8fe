// The bitmap object's script interface: every change redraws the object.
#include "forms/framework/objects/larkdispatchtable.h"
#include "forms/kinds/larkkinddispatch.h"
#include "forms/kinds/pictures/larkbitmapob.h"

namespace bitmapmembers {

// The hook of the Layout put entry alone; Bitmap and TransparentColor go through setters of their
// own.
void update(CBitmapOb& ob) { ob.Update(true, 0); }
std::string name(CBitmapOb& ob) { return ob.GetBitmapName(); }
void setName(CBitmapOb& ob, const std::string& text) { ob.SetBitmapName(text); }
LONG transparent(CBitmapOb& ob) { return ob.m_picture.m_clrTransparent; }
void setTransparent(CBitmapOb& ob, LONG colour) {
  // The colour belongs to the picture, not to the object, so no member entry can reach it and the
  // redraw has to be asked for here.
  ob.m_picture.m_clrTransparent = LarkColor(colour);
  ob.Update(true, 0);
}

}  // namespace bitmapmembers

// Each property takes two entries under one id, one to get and one to put. Bitmap comes again
// under DISPID_VALUE, so a script that names only the object reads or sets the picture's name.
std::span<const SLDispatchMember> CBitmapOb::DispatchMap() const {
  using Ob = CBitmapOb;
  using namespace bitmapmembers;
  // Built on the first call and kept until the program ends, so the returned span stays valid.
  static const std::vector<SLDispatchMember> table = LarkJoinDispatch(
      CLarkDrawOb::DispatchMap(),
      {{u"Layout", 1329, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_nLayout>},
       {u"Layout", 1329, kLarkPut, &LarkPutMemberLong<Ob, &Ob::m_nLayout, &update>},
       {u"Bitmap", 1330, kLarkGet, &LarkKindGetText<Ob, &name>},
       {u"Bitmap", 1330, kLarkPut, &LarkKindPutText<Ob, &setName>},
       {u"TransparentColor", 1332, kLarkGet, &LarkKindGetLong<Ob, &transparent>},
       {u"TransparentColor", 1332, kLarkPut, &LarkKindPutLong<Ob, &setTransparent>},
       {u"Bitmap", DISPID_VALUE, kLarkGet, &LarkKindGetText<Ob, &name>},
       {u"Bitmap", DISPID_VALUE, kLarkPut, &LarkKindPutText<Ob, &setName>}});
  return table;
}
