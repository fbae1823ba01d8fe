#pragma once

#include "platform/script/vbscript/pvvbvariant.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

// The functions of the language that need no interpreter: the type tests,
// the conversions, Chr, the array functions and, in files of their own, the
// other families. (Err, Eval, Execute and
// ExecuteGlobal are the interpreter's own.)
struct PVVbBuiltin {
  const char16_t* name;
  std::size_t minArguments;
  std::size_t maxArguments;
  bool takesObjects;  // objects are passed as themselves, not as their default values
  PVVbVariant (*call)(std::vector<PVVbVariant>& arguments);
};

// The families of functions, each in a file of its own.
std::span<const PVVbBuiltin> pvVbObjectFunctions();
std::span<const PVVbBuiltin> pvVbStringFunctions();
std::span<const PVVbBuiltin> pvVbMathFunctions();
std::span<const PVVbBuiltin> pvVbDateFunctions();
std::span<const PVVbBuiltin> pvVbFormatFunctions();
std::span<const PVVbBuiltin> pvVbEscapeFunctions();
std::span<const PVVbBuiltin> pvVbDialogFunctions();

// The function of the name key (lower case), or null.
const PVVbBuiltin* pvVbFindBuiltin(const std::u16string& key);
