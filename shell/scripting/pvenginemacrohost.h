#pragma once

#include "engine/macros/pvscriptrequest.h"
#include "shell/scripting/pvscripthost.h"

#include <set>
#include <string>

// The script host of the program: macros are looked up in the engine's macro
// sets (the application's and the active document's) and run through the
// engine's script run host.
class PVEngineMacroHost : public PVScriptHost {
public:
  void AddNamedItem(std::u16string_view) override {}
  void AddScriptEngine(std::u16string_view) override {}
  bool RunMacro(std::u16string_view name, int scope) override;
  bool HasMacro(std::u16string_view name, bool document) const override;
  std::vector<std::u16string> MacroNames(bool document) const override;
  // Every changed macro file is offered for saving first.
  bool MacroFilesAllowClose() override;
  bool CanCloseNow() const override { return true; }
};

// The run host while the program has no script engine: no macro runs. The
// first macro found says so once on standard error; the others are skipped
// silently, so that event macros cost nothing.
class PVNoScriptEngine : public PVScriptRunHost {
public:
  bool Run(const PVScriptRequest& request) override;
  bool HasReported() const { return reported_; }

private:
  bool reported_ = false;
};

// The keyed macros' bindings go to the display's keyed-macro table.
class PVMacroKeyTableSink : public PVMacroKeySink {
public:
  void ResetMacroKeys() override;
  void AddMacroKey(std::u16string_view text) override;
};
