// What the form's scripts call on their view; the members that reach the
// control do nothing, and answer 0 or null, once it has gone.
#include "forms/framework/larkdispargs.h"
#include "forms/framework/larkdispmember.h"
#include "forms/framework/larktext.h"
#include "forms/runtime/hosted/qft/qftrunview.h"
#include "forms/runtime/server/qftform.h"
#include "platform/com/pvbstr.h"

namespace lark_qft_dispatch {

// The cast is unchecked: it holds because this map is handed out by CQftRunView::DispatchMap, so
// self must be a CQftRunView.
CQftRunView& view(CSLCmdTarget& self) { return static_cast<CQftRunView&>(self); }

// Scripts get a 16-bit integer, so the LONG is narrowed: -1 stays -1, while a value beyond the
// SHORT range would not survive. A caller that passes no result is no error.
HRESULT giveShort(VARIANT* result, LONG value) {
  if (!result) return S_OK;
  VariantInit(result);
  result->vt = VT_I2;
  result->iVal = static_cast<SHORT>(value);
  return S_OK;
}

// A dispatch argument: null for a missing, empty or null one.
IDispatch* dispatchArgument(const DISPPARAMS& params, UINT index) {
  // The pointer that comes back is borrowed from the caller's arguments. No reference is added, so
  // it must not be released here or kept after the call.
  const VARIANT* value = LarkArgument(params, index);
  if (!value) return nullptr;
  if (value->vt == VT_DISPATCH) return value->pdispVal;
  // A script variable passed by reference arrives as a pointer to the interface pointer, so it
  // takes one more step to reach the object.
  if (value->vt == (VT_DISPATCH | VT_BYREF) && value->ppdispVal) return *value->ppdispVal;
  return nullptr;
}

// The answer starts at -1, which is what the script gets when the view has no owner to ask.
HRESULT doModal(CSLCmdTarget& self, DISPPARAMS&, VARIANT* result) {
  LONG answer = -1;
  if (CQFTForm* owner = view(self).GetOwner()) owner->DoModal(&answer);
  return giveShort(result, answer);
}

// Shared by the members that take one text. A text that cannot be read returns its error before
// the view is touched.
HRESULT textCall(CSLCmdTarget& self, DISPPARAMS& params, void (CQftRunView::*member)(const std::u16string&)) {
  std::string text;
  if (const HRESULT hr = LarkTakeText(params, text); FAILED(hr)) return hr;
  (view(self).*member)(LarkToUtf16(text));
  return S_OK;
}

HRESULT setAlert(CSLCmdTarget& self, DISPPARAMS& params, VARIANT*) {
  return textCall(self, params, &CQftRunView::SetAlert);
}
HRESULT runQuentaMacro(CSLCmdTarget& self, DISPPARAMS& params, VARIANT*) {
  return textCall(self, params, &CQftRunView::RunQuentaMacro);
}
HRESULT readFromXMLDoc(CSLCmdTarget& self, DISPPARAMS&, VARIANT*) {
  view(self).ReadFromXMLDoc();
  return S_OK;
}
HRESULT saveToXMLDoc(CSLCmdTarget& self, DISPPARAMS&, VARIANT*) {
  view(self).SaveToXMLDoc();
  return S_OK;
}

// The path is argument 0 and the optional dispatch object is argument 1. Without an owner the
// script still gets a dispatch result, holding null.
HRESULT getNodeByXPath(CSLCmdTarget& self, DISPPARAMS& params, VARIANT* result) {
  std::string path;
  if (const HRESULT hr = LarkTakeText(params, path); FAILED(hr)) return hr;
  IDispatch* node = nullptr;
  if (CQFTForm* owner = view(self).GetOwner()) {
    // The BSTR belongs to this function for the length of the call and is freed whatever
    // GetNodeByXPath answers, as its result is not looked at.
    BSTR text = pvAllocBstr(LarkToUtf16(path));
    owner->GetNodeByXPath(text, dispatchArgument(params, 1), &node);
    SysFreeString(text);
  }
  // The node's reference passes to the result, and the caller gives it up by clearing the VARIANT.
  // With no result to carry it, it must be released here or the node leaks.
  if (!result) {
    if (node) node->Release();
    return S_OK;
  }
  VariantInit(result);
  result->vt = VT_DISPATCH;
  result->pdispVal = node;
  return S_OK;
}

// Without an owner the answer stays 0, the same as a check that found a node missing.
HRESULT checkAllNodesExist(CSLCmdTarget& self, DISPPARAMS& params, VARIANT* result) {
  LONG all = 0;
  if (CQFTForm* owner = view(self).GetOwner()) owner->CheckAllNodesExist(dispatchArgument(params, 0), &all);
  return giveShort(result, all);
}

HRESULT setAutoMap(CSLCmdTarget& self, DISPPARAMS& params, VARIANT*) {
  if (CQFTForm* owner = view(self).GetOwner()) owner->SetAutoMap(dispatchArgument(params, 0));
  return S_OK;
}

// Scripts may bind by number as well as by name, so a member's number has to stay with its name
// when entries are added or moved.
constexpr SLDispatchMember kQftRunViewMap[] = {
    {u"DoModal", 1552, kLarkMethod, &doModal},
    {u"SetAlert", 1553, kLarkMethod, &setAlert},
    {u"ReadFromXMLDoc", 1554, kLarkMethod, &readFromXMLDoc},
    {u"SaveToXMLDoc", 1555, kLarkMethod, &saveToXMLDoc},
    {u"RunQuentaMacro", 1556, kLarkMethod, &runQuentaMacro},
    {u"GetNodeByXPath", 1557, kLarkMethod, &getNodeByXPath},
    {u"CheckAllNodesExist", 1558, kLarkMethod, &checkAllNodesExist},
    {u"SetAutoMap", 1559, kLarkMethod, &setAutoMap},
};

}  // namespace lark_qft_dispatch

// The span points at a constant array with static storage, so it stays valid after the view has
// gone.
std::span<const SLDispatchMember> CQftRunView::DispatchMap() const { return lark_qft_dispatch::kQftRunViewMap; }
