#pragma once

#include "engine/macros/pvmacrosource.h"
#include "shell/scripting/pvmacrosets.h"

// The macro sets of the program: the engine's (the application's and the
// active document's); their macros run through the engine's script run host.
class PVEngineMacroSets : public PVMacroSets {
public:
  bool RunMacro(std::u16string_view name, int scope) override;
  bool HasMacro(std::u16string_view name, bool document) const override;
  std::vector<std::u16string> MacroNames(bool document) const override;
};

// The keyed macros' bindings go to the display's keyed-macro table.
class PVMacroKeyTableSink : public PVMacroKeySink {
public:
  void ResetMacroKeys() override;
  void AddMacroKey(std::u16string_view text) override;
};
