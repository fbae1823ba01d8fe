#pragma once

#include "platform/script/duktape/pvduktape.h"

// What the language answers beyond the ECMAScript of its interpreter.
namespace pvjs {

// ScriptEngine(), ScriptEngineMajorVersion(), ScriptEngineMinorVersion()
// and ScriptEngineBuildVersion() as global functions.
void DefineLanguageFunctions(duk_context* ctx);

// An error object just made (at the index) without a number of its own gets
// the language's: 0x800A0000 with the error number of its kind (TypeError
// 5007 "Object expected", ReferenceError 5009, RangeError 5029, SyntaxError
// 1002, URIError 5025, any other 5022), and its message as `description`.
void AddErrorNumber(duk_context* ctx, duk_idx_t index);

}  // namespace pvjs
