#pragma once

#include <optional>
#include <string>
#include <string_view>

// The dialogs of the engine's macro commands, which the command bars build:
// the Macros dialog (20815) and the dialog that saves a recorded macro.
class PVMacroDialogs {
public:
  virtual ~PVMacroDialogs() = default;
  // The name of the macro the user picked to run; none when cancelled.
  virtual std::optional<std::u16string> ChooseMacro() = 0;
  // The user names the recorded macro, gives its key and picks its file; the
  // dialog adds it there (PVMacroFile::AddMacro).
  virtual void SaveRecordedMacro(std::u16string_view text) = 0;
};

// The dialogs in force (not owned); null: none, so the Macros command picks
// nothing and a recording's text is not kept.
PVMacroDialogs* pvMacroDialogs();
// Installs the dialogs (null removes them); returns the ones replaced.
PVMacroDialogs* pvSetMacroDialogs(PVMacroDialogs* dialogs);
