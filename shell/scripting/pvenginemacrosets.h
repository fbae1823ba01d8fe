#pragma once

#include "engine/macros/pvmacrosource.h"
#include "shell/scripting/pvmacrosets.h"

#include <functional>
#include <set>
#include <string>

// The macro sets of the program: the engine's (the application's and the
// active document's); their macros run through the engine's script run host.
class PVEngineMacroSets : public PVMacroSets {
public:
  bool RunMacro(std::u16string_view name, int scope) override;
  bool HasMacro(std::u16string_view name, bool document) const override;
  std::vector<std::u16string> MacroNames(bool document) const override;
};

// The keyed macros' bindings go to the display's keyed-macro table. A key
// that a command's shortcut holds too is told once, the first time a macros
// file binds it.
class PVMacroKeyTableSink : public PVMacroKeySink {
public:
  // The conflict code of pvCheckShortcutConflict for a combination.
  using ConflictCheck = std::function<int(bool alt, bool ctrl, bool shift, std::u16string_view keyName)>;

  PVMacroKeyTableSink() = default;
  explicit PVMacroKeyTableSink(ConflictCheck check) : check_(std::move(check)) {}

  void ResetMacroKeys() override;
  void AddMacroKey(std::u16string_view text) override;

private:
  void ReportIfTaken(std::u16string_view text);

  ConflictCheck check_;
  std::set<std::u16string> told_;
};
