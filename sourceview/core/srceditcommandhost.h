#pragma once

#include "base/core/pvtypes.h"

#include <string>
#include <string_view>
#include <vector>

// What the editor window asks of the document it shows: its commands carried
// out by the document's command target, the typing run that turns keystrokes
// into one undoable step, and the facts its menus and clicks depend on.
class SrcEditCommandHost {
public:
  virtual ~SrcEditCommandHost() = default;

  // The command, without an operation, through the document's command
  // target; false when no target carried it out.
  virtual bool DispatchCommand(PVInt32 commandId) = 0;
  // Runs the macro bound to a key, named by the key's text ("Ctrl+Alt+P");
  // false when no macro ran.
  virtual bool RunKeyedMacro(std::u16string_view) { return false; }
  // Drag and drop, each one undoable step: the selection moved to a place
  // in the same text (450); the dragged selection deleted when it went to
  // another window (451); a dropped text inserted at the caret (452).
  virtual bool MoveSelectionTo(PVInt32 line, PVInt32 offset) = 0;
  virtual bool DeleteDraggedText() = 0;
  virtual bool InsertDroppedText(const std::u16string& text) = 0;
  // Files dropped from the desktop go in as links and image references, one
  // undoable step; only where the program takes files there (its HTML
  // product mode).
  virtual bool TakesDroppedFiles() const { return false; }
  virtual bool InsertDroppedFiles(const std::vector<std::u16string>&) { return false; }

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
  // Whether there is a search text for find next to look for.
  virtual bool HasSearchText() const { return false; }
};
