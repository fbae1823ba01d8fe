/*
 * Gives the automation methods shared ways to report an error, send a command and read optional
 * arguments. The argument readers write to their out parameter only on success with a given
 * argument, so a caller sets its default there beforehand.
 */
#include "automation/pvautomationsupport.h"

#include "base/commands/pvcommand.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pverrorinfo.h"

HRESULT pvReportAutomationError(const char16_t* text) {
  PVComPtr<ICreateErrorInfo> create;
  // Error info is an extra: if it cannot be made, the method still returns E_FAIL, only without
  // the text.
  if (SUCCEEDED(CreateErrorInfo(create.Put()))) {
    create->SetGUID(GUID_NULL);
    create->SetDescription(const_cast<LPOLESTR>(text));
    PVComPtr<IErrorInfo> info;
    if (SUCCEEDED(create->QueryInterface(IID_IErrorInfo, info.PutVoid()))) SetErrorInfo(0, info.Get());
  }
  return E_FAIL;
}

HRESULT pvAutomationDispatch(PVCmdTarget* target, PVCommand& command) {
  if (target) pvDispatchCommand(*target, command);
  return S_OK;
}

HRESULT pvAutomationDispatchId(PVCmdTarget* target, int id) {
  if (id == 0 || !target) return S_OK;
  PVCommand command(id, nullptr);
  return pvAutomationDispatch(target, command);
}

bool IsOptionalArgPresent(const VARIANT& v) {
  if (v.vt == VT_NULL) return false;
  return !(v.vt == VT_ERROR && v.scode == DISP_E_PARAMNOTFOUND);
}

HRESULT pvVariantToLong(VARIANT& v, LONG& out) {
  if (!IsOptionalArgPresent(v)) return S_OK;
  // The caller's variant itself changes: the string "12" becomes the long 12. An Empty one counts
  // as given and becomes 0.
  if (v.vt != VT_I4 && FAILED(VariantChangeType(&v, &v, 0, VT_I4))) return E_INVALIDARG;
  out = v.lVal;
  return S_OK;
}

HRESULT pvOptionalText(const VARIANT& v, std::u16string& out) {
  if (!IsOptionalArgPresent(v)) return S_OK;
  if (v.vt != VT_BSTR) return E_INVALIDARG;
  out = std::u16string(pvBstrView(v.bstrVal));
  return S_OK;
}
