#pragma once

#include <span>
#include <string_view>

// VBScript's built-in functions with their declarations as the language's
// documentation writes them. The formatter offers them to the editor; the
// VBScript engine binds the same names.
struct SLBuiltinFunction {
  std::u16string_view name;
  std::u16string_view signature;
};

std::span<const SLBuiltinFunction> slVBScriptBuiltinFunctions();
