#pragma once

#include "platform/com/pvdispatch.h"
#include "platform/forms2/pvfmobject.h"

#include <string>

// The arguments of a dispatch call in call order (the parameters hold them last first).
inline const VARIANT* slDispArgument(const DISPPARAMS& params, UINT index) {
  return index < params.cArgs ? &params.rgvarg[params.cArgs - 1 - index] : nullptr;
}

inline HRESULT slDispLong(const DISPPARAMS& params, UINT index, LONG& out) {
  const VARIANT* value = slDispArgument(params, index);
  return value ? pvFmArgLong(*value, out) : DISP_E_BADPARAMCOUNT;
}

inline HRESULT slDispText(const DISPPARAMS& params, UINT index, std::u16string& out) {
  const VARIANT* value = slDispArgument(params, index);
  return value ? pvFmArgText(*value, out) : DISP_E_BADPARAMCOUNT;
}
