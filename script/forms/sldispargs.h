#pragma once

#include "platform/com/pvbstr.h"
#include "platform/com/pvdispatch.h"

#include <string>

// The arguments of a dispatch call in call order (the parameters hold them last first).
inline const VARIANT* slDispArgument(const DISPPARAMS& params, UINT index) {
  return index < params.cArgs ? &params.rgvarg[params.cArgs - 1 - index] : nullptr;
}

inline HRESULT slDispLong(const DISPPARAMS& params, UINT index, LONG& out) {
  const VARIANT* value = slDispArgument(params, index);
  if (!value) return DISP_E_BADPARAMCOUNT;
  VARIANT converted;
  VariantInit(&converted);
  const HRESULT hr = VariantChangeType(&converted, value, 0, VT_I4);
  if (SUCCEEDED(hr)) out = converted.lVal;
  return hr;
}

inline HRESULT slDispText(const DISPPARAMS& params, UINT index, std::u16string& out) {
  const VARIANT* value = slDispArgument(params, index);
  if (!value) return DISP_E_BADPARAMCOUNT;
  VARIANT converted;
  VariantInit(&converted);
  const HRESULT hr = VariantChangeType(&converted, value, 0, VT_BSTR);
  if (FAILED(hr)) return hr;
  out.assign(pvBstrView(converted.bstrVal));
  VariantClear(&converted);
  return S_OK;
}
