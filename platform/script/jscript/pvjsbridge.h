#pragma once

#include "platform/com/pvdispatch.h"
#include "platform/script/duktape/pvduktape.h"

#include <string>
#include <string_view>

// The bridge between Duktape's values and automation values.
//
// Duktape throws by a long jump, which skips C++ destructors: a function
// that Duktape calls does its work in a helper whose C++ objects are gone
// before it throws (the helper pushes the error, the caller throws it), and
// every call from C++ into script code is a protected call.

namespace pvjs {

// An error object for a failed automation call (its `number` the HRESULT),
// pushed onto the stack; the caller throws it.
void PushError(duk_context* ctx, HRESULT hr, std::u16string_view description);
// The description of a failed call: the exception's text when there is one.
std::u16string DescribeFailure(HRESULT hr, const EXCEPINFO& exception);

// Pushes the script value of an automation value: numbers for the numeric
// types, strings, booleans, dates, undefined and null, a proxy for an object,
// an opaque value for an array (what `new VBArray(x)` opens).
void PushVariant(duk_context* ctx, const VARIANT& value);
// The automation value of a script value; false for a value that cannot be
// passed (a script object or function).
bool ToVariant(duk_context* ctx, duk_idx_t index, VARIANT& out);

// Pushes a proxy over the object (null for none); the proxy keeps a reference
// until it is collected.
void PushDispatch(duk_context* ctx, IDispatch* object);
// The object behind a proxy at the index, borrowed; null for other values.
IDispatch* DispatchOf(duk_context* ctx, duk_idx_t index);

// Defines ActiveXObject, GetObject, VBArray and Enumerator on the global object.
void DefineBuiltins(duk_context* ctx);

std::string ToUtf8(std::u16string_view text);
std::u16string FromUtf8(duk_context* ctx, duk_idx_t index);

}  // namespace pvjs
