#pragma once

#include <string>
#include <string_view>
#include <vector>

class PVMacroSets;

// The toolbar's macro combo chooses the macro that "run the chosen macro"
// runs; every macro combo shows the one chosen name.

// The names it lists: the active document's macros and the application's,
// sorted ignoring case, each once. Without macro sets none.
std::vector<std::u16string> pvMacroComboNames(const PVMacroSets* macros);

// The entry to select in the list: the chosen name's (ignoring case) when
// listed, else the first, whose text then becomes the chosen name unless the
// two are equal ignoring case. -1 for an empty list.
int pvSelectChosenMacro(const std::vector<std::u16string>& names, std::u16string& chosen);

// The combo's text was accepted: true when it names another macro than the
// chosen one (ignoring case); it then becomes the chosen name.
bool pvAcceptChosenMacro(std::u16string_view text, std::u16string& chosen);
