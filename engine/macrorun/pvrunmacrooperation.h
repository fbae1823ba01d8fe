#pragma once

#include "base/commands/pvoperation.h"

#include <optional>
#include <string>

class PVCommand;
class PVDocEditor;

// Running a macro: a prepared script (77), the macro bound to a key (340),
// a macro by name (341) or a macro of the macro files by name (342). The
// edits the macro makes in the current document become one undo step of
// that document; the macro's own commands are not recorded, this
// operation's statement stands for them. A macro that did not run leaves
// nothing behind and ends the command silently.
class PVRunMacroOperation : public PVOperation {
public:
  static constexpr PVInt32 kRunScript = 77;
  static constexpr PVInt32 kRunKeyedMacro = 340;
  static constexpr PVInt32 kRunMacro = 341;
  static constexpr PVInt32 kRunMacroFileMacro = 342;

  explicit PVRunMacroOperation(PVInt32 commandId, PVCmdTarget* target = nullptr);

  void ExecuteCommand(PVCommand& command) override;
  PVWChar* GetScriptText() override;
  void Do() override;

private:
  // Whether the macro ran.
  bool RunMacro();

  std::u16string keyText_;
  std::u16string macroName_;
  std::u16string argument1_;  // the script language
  std::u16string argument2_;  // the script text
  std::optional<std::u16string> statementText_;
};

