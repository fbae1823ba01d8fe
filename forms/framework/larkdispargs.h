#pragma once

#include "platform/com/pvdispatch.h"

#include <string>

// Arguments and results of the form objects' dispatch members.

// The argument in call order (a property put's value is the last); null when missing.
const VARIANT* LarkArgument(const DISPPARAMS& params, UINT index);
// The value of a property put: the last argument.
inline const VARIANT* LarkPutValue(const DISPPARAMS& params) {
  return params.cArgs ? &params.rgvarg[0] : nullptr;
}

HRESULT LarkToLong(const VARIANT* value, LONG& out);
HRESULT LarkToDouble(const VARIANT* value, double& out);
// The text in Windows-1252.
HRESULT LarkToText(const VARIANT* value, std::string& out);

HRESULT LarkTakeLong(const DISPPARAMS& params, LONG& out);
HRESULT LarkTakeText(const DISPPARAMS& params, std::string& out);

HRESULT LarkGiveLong(VARIANT* result, LONG value);
HRESULT LarkGiveDouble(VARIANT* result, double value);
HRESULT LarkGiveText(VARIANT* result, const std::string& text);
// A copy of the value.
HRESULT LarkGiveVariant(VARIANT* result, const VARIANT& value);
