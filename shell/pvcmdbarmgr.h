#pragma once

#include "shell/pvcommandstate.h"

#include <string>

// The command-bar manager as start-up and routing use it, until the command
// bars are built: its preparation, load and show succeed, it routes nothing
// and keeps no bars.
class PVCmdBarMgr {
public:
  virtual ~PVCmdBarMgr() = default;

  virtual void Initialise(void* /*mainFrame*/) {}
  virtual void Prepare(int code) { lastPrepareCode = code; }
  virtual bool LoadCommandBars() { return true; }
  virtual bool CreateAndShowBars() { return true; }
  virtual void TakeFrameMenu() { menuTaken = true; }
  virtual void SaveCommandBars() {}
  virtual void DeleteQueuedObjects() {}
  virtual bool RouteCommand(int) { return false; }
  virtual bool RouteUpdate(int, PVCommandState&) { return false; }
  // The status prompt of a command; false when the bars have none.
  virtual bool GetPrompt(int, std::u16string&) { return false; }
  // The macro last chosen in the command bars; empty when none.
  virtual std::u16string GetChosenMacro() const { return {}; }

  bool firstRun = false;
  bool menuTaken = false;
  int lastPrepareCode = 0;
};
