#include "shell/scripting/pvenginemacrosets.h"

#include "engine/macros/pvenginemacros.h"
#include "engine/macros/pvmacroset.h"
#include "layout/input/pvkeytable.h"

bool PVEngineMacroSets::RunMacro(std::u16string_view name, int scope) {
  PVEngineMacros* macros = pvEngineMacros();
  return macros && macros->RunMacro(name, scope);
}

bool PVEngineMacroSets::HasMacro(std::u16string_view name, bool document) const {
  const PVEngineMacros* macros = pvEngineMacros();
  if (!macros) return false;
  return document ? macros->HasMacro(name, nullptr) : macros->HasAppMacro(name);
}

std::vector<std::u16string> PVEngineMacroSets::MacroNames(bool document) const {
  const PVEngineMacros* macros = pvEngineMacros();
  const PVMacroSet* set = !macros ? nullptr : document ? macros->GetDocMacroSet(nullptr) : macros->GetAppMacroSet();
  std::vector<std::u16string> names;
  if (set)
    for (const PVMacro* macro = set->NextVisibleMacro(nullptr); macro; macro = set->NextVisibleMacro(macro))
      names.push_back(macro->GetName());
  return names;
}

void PVMacroKeyTableSink::ResetMacroKeys() { pvResetMacroKeys(); }

void PVMacroKeyTableSink::AddMacroKey(std::u16string_view text) { pvAddMacroKey(text); }
