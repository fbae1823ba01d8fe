#include "shell/scripting/pvenginemacrosets.h"

#include "engine/macros/pvenginemacros.h"
#include "engine/macros/pvmacroset.h"
#include "base/commands/pvkeycombo.h"
#include "cmdbars/pvmacrokeys.h"
#include "layout/input/pvkeytable.h"
#include "platform/ui/pvuserinterface.h"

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

void PVMacroKeyTableSink::AddMacroKey(std::u16string_view text) {
  ReportIfTaken(text);
  pvAddMacroKey(text);
}

void PVMacroKeyTableSink::ReportIfTaken(std::u16string_view text) {
  if (!check_) return;
  const PVKeyCombo combo(text);
  if (!combo.IsValid() || told_.contains(combo.GetText())) return;
  const std::u16string taken =
      pvMacroKeyTakenText(check_(combo.HasAlt(), combo.HasCtrl(), combo.HasShift(), combo.GetKeyName()), combo.GetText());
  if (taken.empty()) return;
  told_.insert(combo.GetText());
  pvUserInterface().ShowStatusText(taken);
}
