/*
 * Reads and writes one property through IDispatch::Invoke, the LONG pair wrapping the VARIANT
 * pair.
 */
#include "forms/framework/ocx/larkocxdispatch.h"

HRESULT LarkOcxGetProperty(IDispatch& control, DISPID id, VARTYPE type, VARIANT& out) {
  // out is overwritten, not freed, so whatever it held before must already be cleared.
  VariantInit(&out);
  VARIANT result;
  VariantInit(&result);
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  HRESULT hr = control.Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr);
  if (SUCCEEDED(hr)) hr = result.vt == type ? VariantCopy(&out, &result) : VariantChangeType(&out, &result, 0, type);
  VariantClear(&result);
  if (FAILED(hr)) VariantClear(&out);
  return hr;
}

HRESULT LarkOcxPutProperty(IDispatch& control, DISPID id, const VARIANT& value) {
  VARIANT argument = value;
  // A property put passes its one argument under the name DISPID_PROPERTYPUT; argument is a
  // shallow copy, so the caller still owns the value and nothing is cleared here.
  DISPID named = DISPID_PROPERTYPUT;
  DISPPARAMS params{&argument, &named, 1, 1};
  return control.Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYPUT, &params, nullptr, nullptr, nullptr);
}

HRESULT LarkOcxGetLong(IDispatch& control, DISPID id, LONG& out) {
  VARIANT value;
  const HRESULT hr = LarkOcxGetProperty(control, id, VT_I4, value);
  if (SUCCEEDED(hr)) out = value.lVal;
  return hr;
}

HRESULT LarkOcxPutLong(IDispatch& control, DISPID id, LONG value) { return LarkOcxPutProperty(control, id, pvVariantLong(value)); }
