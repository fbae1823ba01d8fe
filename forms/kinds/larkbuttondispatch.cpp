// The script interface of the push buttons.
#include "forms/framework/objects/larkdispatchtable.h"
#include "forms/kinds/larkbutton.h"
#include "forms/kinds/larkkinddispatch.h"

namespace buttonmembers {
using Ob = CBtnCtrlOb;
std::string text(const Ob& ob) { return ob.m_strText; }
// Goes through SetCaption and not straight to the member, so that an existing window gets the text
// too.
void setText(Ob& ob, const std::string& v) { ob.SetCaption(v); }
std::string bitmap(const Ob& ob) { return ob.GetBitmapName(); }
void setBitmap(Ob& ob, const std::string& path) { ob.SetBitmapFile(path); }
// Default is part of what GetWindowStyle answers, so its change goes through a style update, where
// the properties below settle for a refresh.
void restyle(Ob& ob) { ob.OnUpdateStyle(); }
void update(Ob& ob) { ob.Refresh(true); }
// The member templates call back with the class they were given, so the derived button has its own
// function beside update.
void updateRt(CBtnRteOb& ob) { ob.Refresh(true); }
void runClick(CBtnRteOb& ob) { ob.RunClick(); }
}  // namespace buttonmembers

std::span<const SLDispatchMember> CBtnCtrlOb::DispatchMap() const {
  using namespace buttonmembers;
  // The base class's entries are joined with the button's own on the first call, and the static
  // table keeps the returned span valid. Text and Bitmap go through functions because a put does
  // more than store a value. The plain numbers are written straight to their members, and the
  // function named last in the put entry is the one that makes the change take effect.
  static const std::vector<SLDispatchMember> table = LarkJoinDispatch(
      CLarkCtrl::DispatchMap(),
      {{u"Text", 1329, kLarkGet, &LarkKindGetText<Ob, &buttonmembers::text>},
       {u"Text", 1329, kLarkPut, &LarkKindPutText<Ob, &buttonmembers::setText>},
       {u"Bitmap", 1330, kLarkGet, &LarkKindGetText<Ob, &buttonmembers::bitmap>},
       {u"Bitmap", 1330, kLarkPut, &LarkKindPutText<Ob, &buttonmembers::setBitmap>},
       {u"Default", 1331, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_nDefault>},
       {u"Default", 1331, kLarkPut, &LarkPutMemberLong<Ob, &Ob::m_nDefault, &buttonmembers::restyle>},
       {u"ButtonShape", 1332, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_nButtonShape>},
       {u"ButtonShape", 1332, kLarkPut, &LarkPutMemberLong<Ob, &Ob::m_nButtonShape, &buttonmembers::update>},
       {u"Layout", 1333, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_nLayout>},
       {u"Layout", 1333, kLarkPut, &LarkPutMemberLong<Ob, &Ob::m_nLayout, &buttonmembers::update>},
       {u"Alignment", 1335, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_nAlignment>},
       {u"Alignment", 1335, kLarkPut, &LarkPutMemberLong<Ob, &Ob::m_nAlignment, &buttonmembers::update>},
       {u"SpacerWidth", 1336, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_nSpacerWidth>},
       {u"SpacerWidth", 1336, kLarkPut, &LarkPutMemberLong<Ob, &Ob::m_nSpacerWidth, &buttonmembers::update>}});
  return table;
}

std::span<const SLDispatchMember> CBtnRteOb::DispatchMap() const {
  using namespace buttonmembers;
  using Rt = CBtnRteOb;
  // Joins onto the table of CBtnCtrlOb, which already holds that of CLarkCtrl, so a new entry
  // there reaches this button as well.
  static const std::vector<SLDispatchMember> table = LarkJoinDispatch(
      CBtnCtrlOb::DispatchMap(),
      {{u"ButtonType", 1344, kLarkGet, &LarkGetMemberLong<Rt, &Rt::m_nButtonType>},
       {u"ButtonType", 1344, kLarkPut, &LarkPutMemberLong<Rt, &Rt::m_nButtonType, &buttonmembers::updateRt>},
       {u"RunClick", 1346, kLarkMethod, &LarkKindMethod<Rt, &buttonmembers::runClick>}});
  return table;
}
