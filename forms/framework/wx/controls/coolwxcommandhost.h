#pragma once

#include "forms/framework/controls/coolcommands.h"

// The application's commands for the combo-like controls: enable states from
// a command-UI update through the top window, strings from the message
// catalog or else the main menu's item (help, a newline, its text), the main frame's accelerator table (128), the frame's status bar,
// and commands run through the top window.
class CoolWxCommandHost : public ICoolCommandHost {
public:
  bool IsCommandEnabled(PVUInt32 command) override;
  std::optional<std::u16string> CommandString(PVUInt32 command) override;
  std::vector<PVResourceAccel> Accelerators() override;
  std::u16string KeyName(PVUInt32 key) override;
  void SetStatusText(const std::u16string& text) override;
  void SetIdleStatus() override;
  void RunCommand(PVUInt32 command, const void* owner) override;
};

// Installs the toolkit's host unless one is installed.
void CoolWxInstallCommandHost();
