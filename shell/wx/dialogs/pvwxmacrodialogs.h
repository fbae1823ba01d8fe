#pragma once

#include "engine/macros/pvmacrodialogs.h"

// Plain windowed faces of the Macros dialog and of the dialog that saves a
// recorded macro, until the command bars bring their own: a list of the
// macros to run, and the name, key and macros file of a recording.
class PVWxMacroDialogs : public PVMacroDialogs {
public:
  std::optional<std::u16string> ChooseMacro() override;
  void SaveRecordedMacro(std::u16string_view text) override;
};

// Installs the program's faces.
void pvInstallWxMacroDialogs();
