/*
 * Merges two lists of macro names for the combo and keeps the chosen name in step with it. The
 * chosen string belongs to the caller and is changed in place.
 */
#include "shell/bars/pvmacrocombo.h"

#include "platform/text/pvcase.h"
#include "shell/scripting/pvmacrosets.h"

#include <algorithm>

namespace {

bool lessNoCase(const std::u16string& a, const std::u16string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char16_t x, char16_t y) { return pvToLower(x) < pvToLower(y); });
}

}  // namespace

std::vector<std::u16string> pvMacroComboNames(const PVMacroSets* macros) {
  if (!macros) return {};
  std::vector<std::u16string> names = macros->MacroNames(true);
  for (std::u16string& name : macros->MacroNames(false)) names.push_back(std::move(name));
  // Ties ignoring case keep their own order so that equal names meet.
  std::sort(names.begin(), names.end(), [](const std::u16string& a, const std::u16string& b) {
    // For example run, Run, run sorts to Run, run, run, since R comes before r; unique then drops
    // the second run. Names that differ only in case both stay.
    return lessNoCase(a, b) || (!lessNoCase(b, a) && a < b);
  });
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

int pvSelectChosenMacro(const std::vector<std::u16string>& names, std::u16string& chosen) {
  if (names.empty()) return -1;
  // A chosen name that is empty or no longer listed normally matches nothing and gives way to the
  // first entry.
  const auto found = std::find_if(names.begin(), names.end(),
                                  [&](const std::u16string& name) { return pvEqualNoCase(name, chosen); });
  if (found != names.end()) return static_cast<int>(found - names.begin());
  if (!pvEqualNoCase(names.front(), chosen)) chosen = names.front();
  return 0;
}

bool pvAcceptChosenMacro(std::u16string_view text, std::u16string& chosen) {
  // A change of case alone keeps the old spelling.
  if (pvEqualNoCase(text, chosen)) return false;
  chosen = std::u16string(text);
  return true;
}
