#pragma once

#include "platform/script/pvactivescript.h"

#include <string>

// One script error as the site reports it (built for each report).
struct SLSCRIPTERROR {
  BOOL parsing = 0;      // the error arose while text was parsed: a syntax error
  DWORD sourceContext = 0;   // the script block's cookie; 0 without a debugger
  ULONG line = 0;            // from 0, as the engine gives it
  LONG characterPosition = 0;
  std::u16string sourceLineText;
  std::u16string description;
  IActiveScriptError* error = nullptr;  // borrowed for the report
};

// The message of a record: where (with the module's name when there is
// one; the line as the engine gives it, the character counted from 1), the
// source line and the description, each left out when empty.
std::u16string slFormatScriptError(const SLSCRIPTERROR& record, std::u16string_view moduleName);
