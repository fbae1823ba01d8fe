#pragma once

#include "shell/pvcmdbarmodel.h"
#include "shell/bars/pvcommandstate.h"

#include <string>

// The command-bar manager: it keeps the application's set of bars (the
// frame's own bars joined with those of the application's command-bar file)
// and the macro chosen in the toolbars, and writes the set back to the
// user's copy of the file at close when it changed. Document-type sets,
// user commands and routing come with the rest of the command bars: until
// then preparation, load and show succeed and it routes nothing.
class PVCmdBarMgr {
public:
  virtual ~PVCmdBarMgr() = default;

  virtual void Initialise(void* /*mainFrame*/) {}
  virtual void Prepare(int code) { lastPrepareCode = code; }
  virtual bool LoadCommandBars() { return true; }
  virtual bool CreateAndShowBars() { return true; }
  virtual void TakeFrameMenu() { menuTaken = true; }
  virtual void DeleteQueuedObjects() {}
  virtual bool RouteCommand(int) { return false; }
  virtual bool RouteUpdate(int, PVCommandState&) { return false; }
  // The status prompt of a command; false when the bars have none.
  virtual bool GetPrompt(int, std::u16string&) { return false; }

  // The bars the frame shows.
  PVCmdBars& GetApplicationSet() { return applicationSet_; }
  // The application's command-bar file to read: the user's copy when there
  // is one, else the program's; empty when neither exists.
  std::u16string ApplicationReadPath() const;
  // The user's copy of the application's file, in the per-user folder;
  // empty without that folder.
  std::u16string ApplicationUserPath() const;
  // Reads the application's file into `set`, the program's own when the
  // user's copy cannot be read; false when neither can (the set then holds
  // what was read).
  bool ReadApplicationFile(PVCmdBars& set, int productCode) const;
  // The application set as read: nothing to write yet.
  void FinishLoading() { applicationSet_.ClearModified(); }
  // Writes the application set to the user's copy, whole or not at all,
  // when it changed; a failed write says so (message 7078) unless
  // `do_not_warn_user_if_tbr_is_readonly` is on. False when it failed.
  bool SaveCommandBars(int productCode);

  // The macro last chosen in the toolbars' macro combo; empty when none.
  const std::u16string& GetChosenMacro() const { return chosenMacro_; }
  void SetChosenMacro(std::u16string name) { chosenMacro_ = std::move(name); }

  bool firstRun = false;
  bool menuTaken = false;
  int lastPrepareCode = 0;

private:
  PVCmdBars applicationSet_;
  std::u16string chosenMacro_;
};
