#pragma once

#include "platform/com/pvbstr.h"
#include "platform/script/vbscript/pvvbarrays.h"
#include "platform/script/vbscript/pvvbvalues.h"

#include <string>
#include <vector>

// The argument rules the built-in functions share.
using PVVbFunctionArguments = std::vector<PVVbVariant>;

// An optional argument left out (or past the end of the list).
inline bool pvVbIsMissing(const PVVbFunctionArguments& a, std::size_t i) {
  return i >= a.size() || (a[i].Type() == VT_ERROR && a[i].Get().scode == DISP_E_PARAMNOTFOUND);
}

// The value as text; 94 for Null.
inline std::u16string pvVbTextOf(const VARIANT& value) {
  const PVVbVariant text = pvVbToText(value);
  return std::u16string(pvBstrView(text.Get().bstrVal));
}
inline std::u16string pvVbTextArgument(const PVVbFunctionArguments& a, std::size_t i) { return pvVbTextOf(a[i].Get()); }

// The argument as a whole number, or the default where it is left out.
inline LONG pvVbLongArgument(const PVVbFunctionArguments& a, std::size_t i, LONG otherwise) {
  return pvVbIsMissing(a, i) ? otherwise : pvVbToLong(a[i].Get());
}

// A new array (from 0) of the values.
inline PVVbVariant pvVbArrayValue(std::vector<PVVbVariant> items) {
  SAFEARRAY* array = pvVbCreateArray({static_cast<LONG>(items.size()) - 1}, false);
  for (std::size_t i = 0; i < items.size(); ++i) static_cast<VARIANT*>(array->pvData)[i] = items[i].Release();
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_ARRAY | VT_VARIANT;
  v.parray = array;
  return PVVbVariant::Adopt(v);
}
