#pragma once

#include "platform/com/pvdispatch.h"
#include "platform/script/vbscript/pvvbarguments.h"
#include "platform/script/vbscript/pvvbvariant.h"

#include <string>

// The value rules the evaluator shares with the built-ins. Each fails with
// the language's error (PVVbFailure).

// Puts the value into a variable or an element; error 10 while the array
// the variable holds is locked (an element of it is passed by reference).
void pvVbStore(VARIANT& slot, PVVbVariant value);

LONG pvVbToLong(const VARIANT& value);     // rounds half to even; 6 Overflow, 13, 94 for Null
bool pvVbToBoolean(const VARIANT& value);  // Null is False
PVVbVariant pvVbToText(const VARIANT& value);  // a BSTR; 94 for Null
// Converts to the type as the conversion functions do (CInt, CStr, ...).
PVVbVariant pvVbConvert(const VARIANT& value, VARTYPE type);

// A value of the object (one more reference to it).
PVVbVariant pvVbObjectValue(IDispatch* object);

// The object a value holds, or null; pvVbRequireObject fails with 424 for a
// value that is no object and with 91 for Nothing.
IDispatch* pvVbDispatchOf(const VARIANT& value);
IDispatch* pvVbRequireObject(const VARIANT& value);
// Is: the same object (Nothing is Nothing); 424 when a side is no object.
bool pvVbSameObject(const VARIANT& left, const VARIANT& right);

// A late-bound call of the member (empty name: the default member) with the
// arguments; putValue is the value of a property put.
PVVbVariant pvVbDispatchCall(IDispatch& object, const std::u16string& name, WORD flags, PVVbArguments& arguments,
                             const VARIANT* putValue);
// Turns what a dispatch call answered into the language's error.
void pvVbCheckCall(HRESULT hr, EXCEPINFO& exception, const std::u16string& name);
