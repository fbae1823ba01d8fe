#pragma once

#include <string>
#include <string_view>

// Texts of form objects are 8-bit Windows-1252 strings, as form files hold
// them; scripts and windows see them as UTF-16.
std::u16string LarkToUtf16(std::string_view text);
// "?" stands for a character Windows-1252 lacks.
std::string LarkFromUtf16(std::u16string_view text);

// The one comparison of form object names: without regard to case.
bool LarkEqualNoCase(std::string_view a, std::string_view b);

// The text without the characters a script identifier cannot hold: all but
// ASCII letters, "_" and, after the first place, digits.
std::string LarkMakeScriptIdentifier(std::string_view text);
// True when the script text holds only blanks, line ends and comment lines
// ("'", "Rem " or "//" first on the line).
bool LarkIsScriptTextEmpty(std::string_view text);
