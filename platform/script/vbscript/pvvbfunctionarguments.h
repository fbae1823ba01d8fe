#pragma once

#include "platform/com/pvbstr.h"
#include "platform/script/vbscript/pvvbvalues.h"

#include <string>
#include <vector>

// The argument rules the built-in functions share.
using PVVbFunctionArguments = std::vector<PVVbVariant>;

// An optional argument left out (or past the end of the list).
inline bool pvVbIsMissing(const PVVbFunctionArguments& a, std::size_t i) {
  return i >= a.size() || (a[i].Type() == VT_ERROR && a[i].Get().scode == DISP_E_PARAMNOTFOUND);
}

// The argument as text; 94 for Null.
inline std::u16string pvVbTextArgument(const PVVbFunctionArguments& a, std::size_t i) {
  const PVVbVariant text = pvVbToText(a[i].Get());
  return std::u16string(pvBstrView(text.Get().bstrVal));
}

// The argument as a whole number, or the default where it is left out.
inline LONG pvVbLongArgument(const PVVbFunctionArguments& a, std::size_t i, LONG otherwise) {
  return pvVbIsMissing(a, i) ? otherwise : pvVbToLong(a[i].Get());
}
