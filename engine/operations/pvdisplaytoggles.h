#pragma once

#include "base/commands/pvoperation.h"

class PVDocEditor;

// The display toggles of a document window: formatted tags (147), entity
// references shown by name or content (114), and the frozen display
// (20205). 147 and 114 are kept in the history, so undo flips them back;
// 20205 is not. Menu texts follow the flags (the editor's command states).
class PVDisplayToggleOp : public PVOperation {
public:
  static constexpr PVInt32 kFormatTags = 147, kEntityDisplay = 114, kFreezeDisplay = 20205;
  static bool Handles(PVInt32 id) { return id == kFormatTags || id == kEntityDisplay || id == kFreezeDisplay; }

  PVDisplayToggleOp(PVInt32 commandId, PVDocEditor& editor);
  PVWChar* GetScriptText() override { return nullptr; }
  bool WantsWaitCursor() override { return false; }
  void Do() override;
  void Undo() override;
  void Redo() override;

private:
  void Flip();

  PVDocEditor& editor_;
};

// Command 20113 ("ActiveDocument.ScrollToSelection"): the caret scrolls into view.
class PVScrollToSelectionOp : public PVOperation {
public:
  static constexpr PVInt32 kCommandId = 20113;
  explicit PVScrollToSelectionOp(PVDocEditor& editor);
  void Do() override;
  void Undo() override;
  bool WantsWaitCursor() override { return false; }

private:
  PVDocEditor& editor_;
};
