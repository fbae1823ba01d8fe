// The script interfaces of the edit box kinds.
#include "forms/framework/objects/larkdispatchtable.h"
#include "forms/kinds/larkedit.h"
#include "forms/kinds/larkkinddispatch.h"
#include "forms/kinds/larkmledit.h"

namespace editmembers {

using L0 = CEditCtrlL0;

std::string windowText(L0& ob) { return ob.GetWindowText(); }
void setWindowText(L0& ob, const std::string& text) { ob.SetWindowText(text); }
// Entered in the table directly, so it does itself what the adapters do for the functions around
// it: take the argument, convert it, cast the target. The SetWindowText method and the Text
// property both end in setWindowText.
HRESULT setWindowTextMethod(CSLCmdTarget& self, DISPPARAMS& params, VARIANT*) {
  std::string text;
  const HRESULT hr = LarkToText(LarkArgument(params, 0), text);
  // The box is touched only after the conversion has succeeded; otherwise the old text stays and
  // the script gets the conversion's error code. The static_cast has no run-time check and relies
  // on this entry standing only in tables of CEditCtrlL0 and the classes derived from it.
  if (SUCCEEDED(hr)) setWindowText(static_cast<L0&>(self), text);
  return hr;
}
// Reading Accelerator takes the field itself, but writing goes through SetAccelerator, so a put is
// not a plain store.
void setAccelerator(L0& ob, LONG character) { ob.SetAccelerator(character); }
void updateStyle(L0& ob) { ob.OnUpdateStyle(); }
void runChange(L0& ob) { ob.RunChange(); }
// Written by hand so that scripts receive a real VT_BOOL; the LONG adapters serve the properties
// that are numbers.
HRESULT getReadOnly(CSLCmdTarget& self, DISPPARAMS&, VARIANT* result) {
  // A caller that wants no result may pass null, and that still counts as success.
  if (!result) return S_OK;
  VariantInit(result);
  result->vt = VT_BOOL;
  // VARIANT_TRUE is -1, not 1, so the C++ bool has to be mapped and not just assigned.
  result->boolVal = static_cast<L0&>(self).GetReadOnly() ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}
// Any nonzero number means read-only, so both 1 and the -1 of VARIANT_TRUE switch it on.
void setReadOnly(L0& ob, LONG value) { ob.SetReadOnly(value != 0); }

LONG valueId(CEditCtrlOb& ob) { return ob.m_nValueID; }
// Goes through SetValueID because the id alone is not enough: the variable must be looked up
// again, or the box would stay tied to the one found for the old id.
void setValueId(CEditCtrlOb& ob, LONG id) { ob.SetValueID(id); }

// The limits are read from the bindings, not from m_nMinimum and m_nMaximum. Those fields are
// refreshed only when CheckLimits runs and may lag behind a limit that a script has just set.
LONG longMinimum(CEditLongOb& ob) { return ob.GetMinimumEq(); }
LONG longMaximum(CEditLongOb& ob) { return ob.GetMaximumEq(); }
void setLongMinimum(CEditLongOb& ob, LONG value) { ob.SetMinimumEq(value); }
void setLongMaximum(CEditLongOb& ob, LONG value) { ob.SetMaximumEq(value); }
double dblMinimum(CEditDblOb& ob) { return ob.GetMinimumEq(); }
double dblMaximum(CEditDblOb& ob) { return ob.GetMaximumEq(); }
void setDblMinimum(CEditDblOb& ob, double value) { ob.SetMinimumEq(value); }
void setDblMaximum(CEditDblOb& ob, double value) { ob.SetMaximumEq(value); }

using ML = CMLEditOb;
// Makes the same call as updateStyle but is typed for ML: a pointer to a function taking L0& does
// not convert to one taking ML&.
void mlUpdateStyle(ML& ob) { ob.OnUpdateStyle(); }
int currentLine(ML& ob) { return ob.GetCurrentLine(); }
void setCurrentLine(ML& ob, LONG line) { ob.SetCurrentLine(int(line)); }
int currentColumn(ML& ob) { return ob.GetCurrentColumn(); }
void setCurrentColumn(ML& ob, LONG column) { ob.SetCurrentColumn(int(column)); }
int lineCount(ML& ob) { return ob.GetLineCount(); }
std::string lineOfText(ML& ob, LONG line) { return ob.GetLineOfText(int(line)); }
std::string selectedText(ML& ob) { return ob.GetSelectedText(); }

}  // namespace editmembers


// Base members come first and this class's own are joined behind them. The base call is qualified
// on purpose: a plain DispatchMap() is virtual and would enter this function again while its table
// is still being built.
std::span<const SLDispatchMember> CEditCtrlL0::DispatchMap() const {
  using namespace editmembers;
  // Built once, on the first call. It must be static because the returned span only points into
  // it. A property has one entry for get and one for put under the same number. UseColors is
  // simply stored, while BorderDrawn also runs updateStyle, since the border is part of the window
  // style.
  static const std::vector<SLDispatchMember> table = LarkJoinDispatch(
      CLarkCtrl::DispatchMap(),
      {{u"GetWindowText", 1329, kLarkMethod, &LarkKindGetText<L0, &editmembers::windowText>},
       {u"SetWindowText", 1330, kLarkMethod, &editmembers::setWindowTextMethod},
       {u"Accelerator", 1331, kLarkGet, &LarkGetMemberLong<L0, &L0::m_nAccelerator>},
       {u"Accelerator", 1331, kLarkPut, &LarkKindPutLong<L0, &editmembers::setAccelerator>},
       {u"UseColors", 1332, kLarkGet, &LarkGetMemberLong<L0, &L0::m_nUseColors>},
       {u"UseColors", 1332, kLarkPut, &LarkPutMemberLong<L0, &L0::m_nUseColors>},
       {u"BorderDrawn", 1333, kLarkGet, &LarkGetMemberLong<L0, &L0::m_nBorder>},
       {u"BorderDrawn", 1333, kLarkPut, &LarkPutMemberLong<L0, &L0::m_nBorder, &editmembers::updateStyle>},
       {u"Text", 1334, kLarkGet, &LarkKindGetText<L0, &editmembers::windowText>},
       {u"Text", 1334, kLarkPut, &LarkKindPutText<L0, &editmembers::setWindowText>},
       {u"RunChange", 1335, kLarkMethod, &LarkKindMethod<L0, &editmembers::runChange>},
       {u"ReadOnly", 1337, kLarkGet, &editmembers::getReadOnly},
       {u"ReadOnly", 1337, kLarkPut, &LarkKindPutLong<L0, &editmembers::setReadOnly>}});
  return table;
}

std::span<const SLDispatchMember> CEditCtrlOb::DispatchMap() const {
  using namespace editmembers;
  // The put entry uses setValueId and not a member adapter, so a script that assigns ValueID also
  // gets the new variable's text into the box.
  static const std::vector<SLDispatchMember> table =
      LarkJoinDispatch(CEditCtrlL0::DispatchMap(), {{u"ValueID", 1343, kLarkGet, &LarkKindGetLong<CEditCtrlOb, &editmembers::valueId>},
                                                    {u"ValueID", 1343, kLarkPut, &LarkKindPutLong<CEditCtrlOb, &editmembers::setValueId>}});
  return table;
}

std::span<const SLDispatchMember> CEditLongOb::DispatchMap() const {
  using namespace editmembers;
  using Ob = CEditLongOb;
  // Joined to the map of CEditCtrlOb because CEditNumberOb, the class between, declares no map of
  // its own. The numbers 1345 and 1346 return in the decimal and ML tables with other types or
  // meanings; that works because none of these three tables is joined to another.
  static const std::vector<SLDispatchMember> table =
      LarkJoinDispatch(CEditCtrlOb::DispatchMap(), {{u"MinimumEq", 1345, kLarkGet, &LarkKindGetLong<Ob, &editmembers::longMinimum>},
                                                    {u"MinimumEq", 1345, kLarkPut, &LarkKindPutLong<Ob, &editmembers::setLongMinimum>},
                                                    {u"MaximumEq", 1346, kLarkGet, &LarkKindGetLong<Ob, &editmembers::longMaximum>},
                                                    {u"MaximumEq", 1346, kLarkPut, &LarkKindPutLong<Ob, &editmembers::setLongMaximum>}});
  return table;
}

std::span<const SLDispatchMember> CEditDblOb::DispatchMap() const {
  using namespace editmembers;
  using Ob = CEditDblOb;
  // Same names and numbers as in the integer box, but through the double adapters, so a script can
  // set a limit such as 2.5 here.
  static const std::vector<SLDispatchMember> table =
      LarkJoinDispatch(CEditCtrlOb::DispatchMap(), {{u"MinimumEq", 1345, kLarkGet, &LarkKindGetDouble<Ob, &editmembers::dblMinimum>},
                                                    {u"MinimumEq", 1345, kLarkPut, &LarkKindPutDouble<Ob, &editmembers::setDblMinimum>},
                                                    {u"MaximumEq", 1346, kLarkGet, &LarkKindGetDouble<Ob, &editmembers::dblMaximum>},
                                                    {u"MaximumEq", 1346, kLarkPut, &LarkKindPutDouble<Ob, &editmembers::setDblMaximum>}});
  return table;
}

std::span<const SLDispatchMember> CMLEditOb::DispatchMap() const {
  using namespace editmembers;
  // The two scroll properties store a style value and then restyle the control. GetLineCount and
  // GetSelectedText carry both flags, so a script can call them as methods or read them as
  // properties; they have no put entry.
  static const std::vector<SLDispatchMember> table = LarkJoinDispatch(
      CEditCtrlOb::DispatchMap(),
      {{u"HorizontalScroll", 1345, kLarkGet, &LarkGetMemberLong<ML, &ML::m_nHScroll>},
       {u"HorizontalScroll", 1345, kLarkPut, &LarkPutMemberLong<ML, &ML::m_nHScroll, &editmembers::mlUpdateStyle>},
       {u"VerticalScroll", 1346, kLarkGet, &LarkGetMemberLong<ML, &ML::m_nVScroll>},
       {u"VerticalScroll", 1346, kLarkPut, &LarkPutMemberLong<ML, &ML::m_nVScroll, &editmembers::mlUpdateStyle>},
       {u"CurrLine", 1347, kLarkGet, &LarkKindGetLong<ML, &editmembers::currentLine>},
       {u"CurrLine", 1347, kLarkPut, &LarkKindPutLong<ML, &editmembers::setCurrentLine>},
       {u"CurrCol", 1348, kLarkGet, &LarkKindGetLong<ML, &editmembers::currentColumn>},
       {u"CurrCol", 1348, kLarkPut, &LarkKindPutLong<ML, &editmembers::setCurrentColumn>},
       {u"GetLineCount", 1349, kLarkMethod | kLarkGet, &LarkKindGetLong<ML, &editmembers::lineCount>},
       {u"GetLineOfText", 1350, kLarkMethod, &LarkKindWithLong<ML, &editmembers::lineOfText>},
       {u"GetSelectedText", 1351, kLarkMethod | kLarkGet, &LarkKindGetText<ML, &editmembers::selectedText>}});
  return table;
}
