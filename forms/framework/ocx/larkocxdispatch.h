#pragma once

#include "platform/com/pvvariant.h"

// Reading and writing a hosted control's properties through its dispatch
// interface, the way its property items and its object do.

// The property's value converted to the type; the control's failure, or
// the conversion's, otherwise (out is then empty).
HRESULT LarkOcxGetProperty(IDispatch& control, DISPID id, VARTYPE type, VARIANT& out);
// The value as the property's new value.
HRESULT LarkOcxPutProperty(IDispatch& control, DISPID id, const VARIANT& value);
// The same for a 32-bit value.
HRESULT LarkOcxGetLong(IDispatch& control, DISPID id, LONG& out);
HRESULT LarkOcxPutLong(IDispatch& control, DISPID id, LONG value);
