/*
 * Converts between the VARIANTs of a dispatch call and plain C++ values. Incoming values pass
 * through convert, which leaves the caller's output untouched on failure; outgoing ones are
 * written only when the caller supplied a result.
 */
#include "forms/framework/larkdispargs.h"

#include "forms/framework/larktext.h"
#include "forms/framework/larkvariant.h"
#include "platform/com/pvbstr.h"

const VARIANT* LarkArgument(const DISPPARAMS& params, UINT index) {
  // DISPPARAMS holds arguments in reverse order: with three arguments, index 0 reads rgvarg[2].
  return index < params.cArgs ? &params.rgvarg[params.cArgs - 1 - index] : nullptr;
}

namespace {

HRESULT convert(const VARIANT* value, VARTYPE type, LarkVariant& out) {
  // A missing argument arrives here as null, so each LarkTo and LarkTake function reports it with
  // this code.
  if (!value) return DISP_E_BADPARAMCOUNT;
  return VariantChangeType(out.Put(), value, 0, type);
}

}  // namespace

HRESULT LarkToLong(const VARIANT* value, LONG& out) {
  LarkVariant converted;
  const HRESULT hr = convert(value, VT_I4, converted);
  if (SUCCEEDED(hr)) out = converted.Get().lVal;
  return hr;
}

HRESULT LarkToDouble(const VARIANT* value, double& out) {
  LarkVariant converted;
  const HRESULT hr = convert(value, VT_R8, converted);
  if (SUCCEEDED(hr)) out = converted.Get().dblVal;
  return hr;
}

HRESULT LarkToText(const VARIANT* value, std::string& out) {
  LarkVariant converted;
  const HRESULT hr = convert(value, VT_BSTR, converted);
  if (SUCCEEDED(hr)) out = LarkFromUtf16(pvBstrView(converted.Get().bstrVal));
  return hr;
}

HRESULT LarkTakeLong(const DISPPARAMS& params, LONG& out) { return LarkToLong(LarkPutValue(params), out); }

HRESULT LarkTakeText(const DISPPARAMS& params, std::string& out) { return LarkToText(LarkPutValue(params), out); }

HRESULT LarkGiveLong(VARIANT* result, LONG value) {
  if (result) *result = pvVariantLong(value);
  return S_OK;
}

HRESULT LarkGiveDouble(VARIANT* result, double value) {
  if (result) *result = pvVariantDouble(value);
  return S_OK;
}

HRESULT LarkGiveText(VARIANT* result, const std::string& text) {
  if (!result) return S_OK;
  // Earlier contents are overwritten, not released; the new string passes to the caller.
  VariantInit(result);
  result->vt = VT_BSTR;
  result->bstrVal = pvAllocBstr(LarkToUtf16(text));
  return S_OK;
}

HRESULT LarkGiveVariant(VARIANT* result, const VARIANT& value) {
  if (!result) return S_OK;
  // VariantCopy clears its destination first, so an uninitialised result must be made empty before
  // the call.
  VariantInit(result);
  return VariantCopy(result, &value);
}
