#pragma once

#include "base/core/pvtypes.h"

#include <optional>
#include <string>
#include <vector>

struct PVResourceAccel;

// What the combo-like controls ask of the application about commands: the
// enable state of a command (a command-UI update routed through the main
// window), its string (prompt, a newline, the short name), the main window's
// accelerators, the status bar and running a command. The window system
// installs it; without one every command is disabled.
class ICoolCommandHost {
public:
  // Enabled only when a handler answered the update and left it enabled.
  virtual bool IsCommandEnabled(PVUInt32 command) = 0;
  virtual std::optional<std::u16string> CommandString(PVUInt32 command) = 0;
  virtual std::vector<PVResourceAccel> Accelerators() = 0;
  // The name of a virtual key on this keyboard; empty when it has none.
  virtual std::u16string KeyName(PVUInt32 key) = 0;
  virtual void SetStatusText(const std::u16string& text) = 0;
  virtual void SetIdleStatus() = 0;
  // The command runs now, as from a control of the given owner.
  virtual void RunCommand(PVUInt32 command, const void* owner) = 0;

protected:
  ~ICoolCommandHost() = default;
};

void CoolSetCommandHost(ICoolCommandHost* host);
ICoolCommandHost* CoolCommandHost();

bool CoolIsCommandEnabled(PVUInt32 command);
void CoolSetStatusText(const std::u16string& text);
void CoolSetIdleStatusText();

// A command's string split at its first newline: the prompt before it, the
// item text after it; without a newline all of it is the item text.
struct CoolCommandTexts {
  std::u16string itemText;
  std::u16string prompt;
};
CoolCommandTexts CoolSplitCommandString(const std::u16string& text);
// The accelerator texts of a command appended to its item text: a tab, then
// "Alt+", "Ctrl+", "Shift+" as used and the key's name (a virtual key) or
// the character itself, for each accelerator of the command.
std::u16string CoolAppendAccelerators(std::u16string text, PVUInt32 command,
                                      const std::vector<PVResourceAccel>& accels, ICoolCommandHost& host);
