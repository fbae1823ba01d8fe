/*
 * Turns plain values and failures into automation results, and reads optional arguments out of
 * variants.
 */
#include "wordimport/model/pvwordcomobject.h"

#include "platform/com/pvbstr.h"
#include "platform/com/pverrorinfo.h"
#include "platform/text/pvmessagetexts.h"

HRESULT pvWordFail(HRESULT code, int message, std::u16string_view insert) {
  return pvWordFailWith(code, pvMessageWith(static_cast<std::uint16_t>(message), std::u16string(insert)));
}

HRESULT pvWordFailWith(HRESULT code, const std::u16string& text) {
  PVComPtr<ICreateErrorInfo> create;
  if (SUCCEEDED(CreateErrorInfo(create.Put()))) {
    create->SetGUID(GUID_NULL);
    create->SetSource(const_cast<LPOLESTR>(u"Word.Application"));
    create->SetDescription(const_cast<LPOLESTR>(text.c_str()));
    PVComPtr<IErrorInfo> info;
    // SetErrorInfo takes its own reference, so info may go out of scope. If no error object can be
    // made, the caller still gets the code.
    if (SUCCEEDED(create->QueryInterface(IID_IErrorInfo, info.PutVoid()))) SetErrorInfo(0, info.Get());
  }
  return code;
}

HRESULT pvGiveWordText(PVInvokeArgs& args, std::u16string_view text) {
  BSTR value = pvAllocBstr(text);
  return value ? args.GiveString(S_OK, value) : E_OUTOFMEMORY;
}

HRESULT pvGiveWordFlag(PVInvokeArgs& args, bool on) { return args.GiveBool(S_OK, on ? VARIANT_TRUE : VARIANT_FALSE); }

HRESULT pvGiveWordFloat(PVInvokeArgs& args, float number) {
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_R4;
  value.fltVal = number;
  return args.GiveVariant(S_OK, value);
}

bool pvWordHasArgument(const VARIANT& value) {
  // Automation marks an omitted optional argument with this error code; an empty variant counts as
  // omitted too.
  return !(value.vt == VT_ERROR && value.scode == DISP_E_PARAMNOTFOUND) && value.vt != VT_EMPTY;
}

bool pvWordLongArgument(const VARIANT& value, LONG& out) {
  // Strings are refused even when they hold a number, so that "2" can serve as a name. out changes
  // only on success.
  if (!pvWordHasArgument(value) || value.vt == VT_BSTR) return false;
  VARIANT converted;
  VariantInit(&converted);
  if (FAILED(VariantChangeType(&converted, &value, 0, VT_I4))) return false;
  out = converted.lVal;
  return true;
}
