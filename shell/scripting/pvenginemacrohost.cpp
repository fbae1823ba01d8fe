#include "shell/scripting/pvenginemacrohost.h"

#include "engine/macros/pvenginemacros.h"
#include "engine/macros/pvmacroset.h"
#include "layout/input/pvkeytable.h"
#include "platform/text/pvutf.h"

#include <cstdio>

bool PVEngineMacroHost::RunMacro(std::u16string_view name, int scope) {
  PVEngineMacros* macros = pvEngineMacros();
  return macros && macros->RunMacro(name, scope);
}

bool PVEngineMacroHost::HasMacro(std::u16string_view name, bool document) const {
  const PVEngineMacros* macros = pvEngineMacros();
  if (!macros) return false;
  return document ? macros->HasMacro(name, nullptr) : macros->HasAppMacro(name);
}

std::vector<std::u16string> PVEngineMacroHost::MacroNames(bool document) const {
  const PVEngineMacros* macros = pvEngineMacros();
  const PVMacroSet* set = !macros ? nullptr : document ? macros->GetDocMacroSet(nullptr) : macros->GetAppMacroSet();
  std::vector<std::u16string> names;
  if (set)
    for (const PVMacro* macro = set->NextVisibleMacro(nullptr); macro; macro = set->NextVisibleMacro(macro))
      names.push_back(macro->GetName());
  return names;
}

bool PVEngineMacroHost::MacroFilesAllowClose() {
  PVEngineMacros* macros = pvEngineMacros();
  return !macros || macros->QuerySaveMacroFiles();
}

bool PVNoScriptEngine::Run(const PVScriptRequest& request) {
  if (!reported_) {
    std::fprintf(stderr, "quenta4: no script engine: macro \"%s\" and later macros are not run\n",
                 pvToUtf8(request.macroName).c_str());
    reported_ = true;
  }
  return false;
}

void PVMacroKeyTableSink::ResetMacroKeys() { pvResetMacroKeys(); }

void PVMacroKeyTableSink::AddMacroKey(std::u16string_view text) { pvAddMacroKey(text); }
