#pragma once

#include <string>
#include <string_view>
#include <vector>

// The names of the procedures a script text declares, in text order:
// VBScript's Sub and Function, JScript's named functions.
std::vector<std::u16string> pvProcedureNames(std::u16string_view language, std::u16string_view text);
