#pragma once

#include <string_view>

class PVCmdBar;
class PVCmdBarMgr;

// What the command-bar automation objects need of the program beyond the
// model: the manager, new toolbar windows and the main frame's commands.
class PVCmdBarScriptHost {
public:
  virtual ~PVCmdBarScriptHost() = default;
  virtual PVCmdBarMgr& Manager() = 0;
  // A new toolbar of the author's under the name, entered in the active set
  // and docked as the position says (PVCBPosition: 1 left, 2 the top row,
  // 3 right, 4 bottom, 5 floating, other values the top); null when no
  // window can be made.
  virtual PVCmdBar* CreateToolbar(std::u16string_view name, int position) = 0;
  // Sends the command to the main frame as the menus do.
  virtual void SendCommand(int id) = 0;
};
