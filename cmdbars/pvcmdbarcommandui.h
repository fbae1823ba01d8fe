#pragma once

// The update of one command as a command's handler sees it: the control,
// menu item or button that shows the command takes what the handler says.
class PVCmdBarCommandUI {
public:
  virtual ~PVCmdBarCommandUI() = default;
  virtual void Enable(bool on) = 0;
  virtual void SetCheck(bool on) = 0;
};
