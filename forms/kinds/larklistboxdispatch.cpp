// The script interfaces of the list box kinds.
#include "forms/framework/objects/larkdispatchtable.h"
#include "forms/kinds/larkkinddispatch.h"
#include "forms/kinds/larklistbox.h"

namespace listboxmembers {

using Ob = CListBoxOb;

std::string value(const Ob& ob) { return ob.m_strValue; }
std::string itemText(Ob& ob, LONG index) { return ob.GetItemText(int(index)); }
void setAccelerator(Ob& ob, LONG v) { ob.SetAccelerator(v); }
int addString(Ob& ob, const std::string& text) { return ob.AddString(text); }
int deleteString(Ob& ob, LONG index) { return ob.DeleteString(int(index)); }
void resetContent(Ob& ob) { ob.ResetContent(); }
int curSel(const Ob& ob) { return ob.GetCurSel(); }
void setSelection(Ob& ob, LONG index) { ob.SetCurSel(int(index)); }
int setCurSel(Ob& ob, LONG index) { return ob.SetCurSel(int(index)); }
void runChange(Ob& ob) { ob.RunChange(); }
int count(const Ob& ob) { return ob.GetCount(); }

// A style member: stored, then the window is made again with it.
template <PVInt32 Ob::*Member>
HRESULT putStyle(CSLCmdTarget& self, DISPPARAMS& params, VARIANT*) {
  LONG value = 0;
  const HRESULT hr = LarkTakeLong(params, value);
  if (FAILED(hr)) return hr;
  auto& ob = static_cast<Ob&>(self);
  ob.*Member = PVInt32(value);
  ob.OnUpdateStyle();
  return S_OK;
}

// InsertString(index, text): the new item's index, -1 without a window.
HRESULT insertString(CSLCmdTarget& self, DISPPARAMS& params, VARIANT* result) {
  LONG index = 0;
  std::string text;
  HRESULT hr = LarkToLong(LarkArgument(params, 0), index);
  if (SUCCEEDED(hr)) hr = LarkToText(LarkArgument(params, 1), text);
  return FAILED(hr) ? hr : LarkGiveLong(result, static_cast<Ob&>(self).InsertString(int(index), text));
}

}  // namespace listboxmembers

std::span<const SLDispatchMember> CListBoxOb::DispatchMap() const {
  using namespace listboxmembers;
  static const std::vector<SLDispatchMember> table = LarkJoinDispatch(
      CLarkCtrl::DispatchMap(),
      {{u"Value", 1329, kLarkGet, &LarkKindGetText<Ob, &listboxmembers::value>},
       {u"GetText", 1330, kLarkMethod, &LarkKindWithLong<Ob, &listboxmembers::itemText>},
       {u"Accelerator", 1331, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_nAccelerator>},
       {u"Accelerator", 1331, kLarkPut, &LarkKindPutLong<Ob, &listboxmembers::setAccelerator>},
       {u"UseColors", 1332, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_nUseColors>},
       {u"UseColors", 1332, kLarkPut, &LarkPutMemberLong<Ob, &Ob::m_nUseColors>},
       {u"Sort", 1333, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_nSortStyle>},
       {u"Sort", 1333, kLarkPut, &putStyle<&Ob::m_nSortStyle>},
       {u"HorizontalScroll", 1334, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_nHorzScroll>},
       {u"HorizontalScroll", 1334, kLarkPut, &putStyle<&Ob::m_nHorzScroll>},
       {u"VerticalScroll", 1335, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_nVertScroll>},
       {u"VerticalScroll", 1335, kLarkPut, &putStyle<&Ob::m_nVertScroll>},
       {u"UseTabstops", 1336, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_nTabStops>},
       {u"UseTabstops", 1336, kLarkPut, &putStyle<&Ob::m_nTabStops>},
       {u"WantKeyInput", 1337, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_nKeyInput>},
       {u"WantKeyInput", 1337, kLarkPut, &putStyle<&Ob::m_nKeyInput>},
       {u"AddString", 1338, kLarkMethod, &LarkKindWithText<Ob, &listboxmembers::addString>},
       {u"DeleteString", 1339, kLarkMethod, &LarkKindWithLong<Ob, &listboxmembers::deleteString>},
       {u"ResetContent", 1340, kLarkMethod, &LarkKindMethod<Ob, &listboxmembers::resetContent>},
       {u"Selection", 1341, kLarkGet, &LarkKindGetLong<Ob, &listboxmembers::curSel>},
       {u"Selection", 1341, kLarkPut, &LarkKindPutLong<Ob, &listboxmembers::setSelection>},
       {u"RunChange", 1342, kLarkMethod, &LarkKindMethod<Ob, &listboxmembers::runChange>},
       {u"BorderDrawn", 1343, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_nBorderStyle>},
       {u"BorderDrawn", 1343, kLarkPut, &putStyle<&Ob::m_nBorderStyle>},
       {u"GetNumItems", 1345, kLarkMethod | kLarkGet, &LarkKindGetLong<Ob, &listboxmembers::count>},
       {u"InsertString", 1346, kLarkMethod, &listboxmembers::insertString},
       {u"GetCurSel", 1347, kLarkMethod | kLarkGet, &LarkKindGetLong<Ob, &listboxmembers::curSel>},
       {u"SetCurSel", 1348, kLarkMethod, &LarkKindWithLong<Ob, &listboxmembers::setCurSel>},
       {u"GetCount", 1349, kLarkMethod | kLarkGet, &LarkKindGetLong<Ob, &listboxmembers::count>}});
  return table;
}

namespace listboxmembers {
LONG listId(const CListBoxRt& ob) { return ob.m_nListID; }
void setListId(CListBoxRt& ob, LONG id) { ob.SetListID(id); }
LONG valueId(const CListBoxRt& ob) { return ob.m_nValueID; }
void setValueId(CListBoxRt& ob, LONG id) { ob.SetValueID(id); }
}  // namespace listboxmembers

std::span<const SLDispatchMember> CListBoxRt::DispatchMap() const {
  using namespace listboxmembers;
  using Rt = CListBoxRt;
  static const std::vector<SLDispatchMember> table = LarkJoinDispatch(
      CListBoxOb::DispatchMap(),
      {{u"RemoveSelection", 1361, kLarkGet, &LarkGetMemberLong<Rt, &Rt::m_nRemoveSelection>},
       {u"RemoveSelection", 1361, kLarkPut, &LarkPutMemberLong<Rt, &Rt::m_nRemoveSelection>},
       {u"DoLBN_CHANGE", 1362, kLarkGet, &LarkGetMemberLong<Rt, &Rt::m_nReportChanges>},
       {u"DoLBN_CHANGE", 1362, kLarkPut, &LarkPutMemberLong<Rt, &Rt::m_nReportChanges>},
       {u"ListID", 1363, kLarkGet, &LarkKindGetLong<Rt, &listboxmembers::listId>},
       {u"ListID", 1363, kLarkPut, &LarkKindPutLong<Rt, &listboxmembers::setListId>},
       {u"ValueID", 1364, kLarkGet, &LarkKindGetLong<Rt, &listboxmembers::valueId>},
       {u"ValueID", 1364, kLarkPut, &LarkKindPutLong<Rt, &listboxmembers::setValueId>}});
  return table;
}
