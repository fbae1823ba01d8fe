/*
 * Gives a Duktape heap some of the JScript surface: global functions that report the engine's name
 * and version, and the number and description properties on errors. DefineLanguageFunctions works
 * on the global object, AddErrorNumber on one error value at a time, and both leave the value
 * stack at the height they found it.
 */
#include "platform/script/jscript/pvjslanguage.h"

#include "platform/script/pvscriptversion.h"

#include <cstdint>
#include <string_view>

namespace pvjs {

namespace {

constexpr std::uint32_t kScriptFacility = 0x800A0000u;

struct ErrorKind {
  std::string_view name;
  int number;
};
constexpr ErrorKind kErrorKinds[] = {{"TypeError", 5007},   {"ReferenceError", 5009}, {"RangeError", 5029},
                                     {"SyntaxError", 1002}, {"URIError", 5025}};
// Stands for every name not in the table, such as a plain Error or a name the script made up.
constexpr int kOtherError = 5022;

int errorNumberOf(std::string_view name) {
  for (const ErrorKind& kind : kErrorKinds)
    if (kind.name == name) return kind.number;
  return kOtherError;
}

duk_ret_t scriptEngine(duk_context* ctx) { return duk_push_string(ctx, "JScript"), 1; }

// The value is a template argument because the function table holds plain function pointers that
// receive only the context.
template <int kValue>
duk_ret_t version(duk_context* ctx) {
  duk_push_int(ctx, kValue);
  return 1;
}

}  // namespace

void DefineLanguageFunctions(duk_context* ctx) {
  const duk_function_list_entry functions[] = {{"ScriptEngine", scriptEngine, 0},
                                               {"ScriptEngineMajorVersion", version<kPVScriptEngineMajorVersion>, 0},
                                               {"ScriptEngineMinorVersion", version<kPVScriptEngineMinorVersion>, 0},
                                               {"ScriptEngineBuildVersion", version<kPVScriptEngineBuildVersion>, 0},
                                               {nullptr, nullptr, 0}};
  duk_push_global_object(ctx);
  duk_put_function_list(ctx, -1, functions);
  duk_pop(ctx);
}

void AddErrorNumber(duk_context* ctx, duk_idx_t index) {
  // Made absolute because the pushes below shift negative indexes: after one push, -1 would be the
  // name and not the error.
  index = duk_normalize_index(ctx, index);
  // A number that is already there, even an inherited one, is kept, and description is then left
  // alone too.
  if (!duk_is_error(ctx, index) || duk_has_prop_string(ctx, index, "number")) return;
  duk_get_prop_string(ctx, index, "name");
  const char* name = duk_get_string(ctx, -1);
  // Worked out before the pop, since name points into the string on the stack.
  const int number = errorNumberOf(name ? name : "");
  duk_pop(ctx);
  // For a TypeError, 0x800A0000 | 5007 is 0x800A138F, which scripts see as the signed value
  // -2146823281.
  duk_push_int(ctx, static_cast<std::int32_t>(kScriptFacility | static_cast<std::uint32_t>(number)));
  duk_put_prop_string(ctx, index, "number");
  duk_get_prop_string(ctx, index, "message");
  duk_put_prop_string(ctx, index, "description");
}

}  // namespace pvjs
