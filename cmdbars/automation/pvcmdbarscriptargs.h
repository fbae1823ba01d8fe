#pragma once

#include "platform/com/pvvariant.h"

#include <optional>
#include <string>

// The argument rules of the command-bar automation objects.

// An optional argument is missing as VT_ERROR with DISP_E_PARAMNOTFOUND or
// as VT_NULL.
bool pvIsMissingArg(const VARIANT& value);
// A missing argument gives `missing`, VT_I2 or VT_I4 their value; other
// types none (E_INVALIDARG for the caller).
std::optional<LONG> pvOptionalLongArg(const VARIANT& value, LONG missing);
// A missing argument is false, VT_BOOL true only for VARIANT_TRUE; other
// types none.
std::optional<bool> pvOptionalBoolArg(const VARIANT& value);
// A missing argument gives the empty text, VT_BSTR its text; other types none.
std::optional<std::u16string> pvOptionalTextArg(const VARIANT& value);

// An item index: a name, a 1-based position, or neither when the value
// cannot be had as either. A reference to a variant is read through; other
// types are converted to VT_I2 in place.
struct PVItemIndex {
  std::optional<std::u16string> name;
  std::optional<LONG> position;
};
PVItemIndex pvItemIndexArg(VARIANT& value);
