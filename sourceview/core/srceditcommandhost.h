#pragma once

#include "base/core/pvtypes.h"

// What the editor window asks of the document it shows: its commands carried
// out by the document's command target, the typing run that turns keystrokes
// into one undoable step, and the facts its menus and clicks depend on.
class SrcEditCommandHost {
public:
  virtual ~SrcEditCommandHost() = default;

  // The command, without an operation, through the document's command
  // target; false when no target carried it out.
  virtual bool DispatchCommand(PVInt32 commandId) = 0;
  // The command carrying an operation made by the window (drags, drops);
  // the target takes the operation over either way.
  virtual bool DispatchOperation(PVInt32 commandId, void* operation) = 0;

  // The typing run: opened once through the command target, fed with every
  // character typed or taken by Backspace, closed by anything else.
  virtual bool OpenTypingRun() = 0;
  virtual void AddTyped(PVWChar c) = 0;
  virtual void AddDeleted(PVWChar c) = 0;
  virtual void CloseTypingRun() = 0;
  virtual bool IsTyping() const = 0;

  virtual bool CanUndo() const = 0;
  virtual bool CanRedo() const = 0;
  // While a macro is recorded the mouse does not edit.
  virtual bool IsRecordingMacro() const = 0;
  // The window took the focus: the document's view is this one.
  virtual void ViewActivated() {}
};
