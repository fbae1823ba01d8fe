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

// Paging (301 "Selection.PageDown", 303 "Selection.PageUp"): the display
// scrolls a page, and the caret goes to the point (0, 5) of the display
// (normalised when tags are hidden and the point is the document's very
// start) and into view.
class PVPageOp : public PVOperation {
public:
  static constexpr PVInt32 kPageDown = 301, kPageUp = 303;
  static bool Handles(PVInt32 id) { return id == kPageDown || id == kPageUp; }
  PVPageOp(PVInt32 commandId, PVDocEditor& editor);
  void Do() override;
  bool WantsWaitCursor() override { return false; }

private:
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
