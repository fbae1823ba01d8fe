/*
 * Switches view options of the editor, pages the display and scrolls the caret into view, all
 * without counting as a document change. The toggles share one step, Flip, which is its own
 * inverse and so serves Do, Undo and Redo alike. Each operation does its work first and calls the
 * base class last, so a failed page scroll is not passed on as done.
 */
#include "engine/operations/pvdisplaytoggles.h"

#include "base/core/pvfailure.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditordisplay.h"
#include "model/document/pvcmdtarget.h"
#include "model/nodes/pvnode.h"

PVDisplayToggleOp::PVDisplayToggleOp(PVInt32 commandId, PVDocEditor& editor)
    : PVOperation(commandId, &editor), editor_(editor) {
  changesDocument = false;
  keptInHistory = commandId != kFreezeDisplay;
}

// Nothing records the earlier state: each call reverses whatever is set now. Undo is therefore
// right only if Flip runs exactly once per step.
void PVDisplayToggleOp::Flip() {
  PVViewOptions& options = editor_.GetViewOptions();
  switch (GetCommandId()) {
    case kFormatTags: {
      options.formatTags = !options.formatTags;
      // The option is flipped even while tags are hidden, so undo stays in step; only the rebuild
      // is left out.
      if (!options.tagsShown) return;
      const PVUpdateBracket bracket(&editor_);
      editor_.RebuildAllAndRefresh();
      return;
    }
    case kEntityDisplay: {
      options.expandEntities = !options.expandEntities;
      const PVUpdateBracket bracket(&editor_);
      editor_.RebuildAllAndRefresh();
      return;
    }
    case kFreezeDisplay:
      // Only lifting the freeze rebuilds the display, and the flag is cleared before that rebuild
      // starts.
      if (editor_.IsDrawFrozen()) {
        editor_.ClearDrawFrozen();
        editor_.RebuildAllAndRefresh();
      } else {
        editor_.SetDrawFrozen();
      }
      return;
  }
}

void PVDisplayToggleOp::Do() {
  Flip();
  PVOperation::Do();
}

void PVDisplayToggleOp::Undo() {
  Flip();
  PVOperation::Undo();
}

void PVDisplayToggleOp::Redo() {
  Flip();
  PVOperation::Redo();
}

PVPageOp::PVPageOp(PVInt32 commandId, PVDocEditor& editor) : PVOperation(commandId, &editor), editor_(editor) {
  changesDocument = false;
}

void PVPageOp::Do() {
  PVEditorDisplay* display = editor_.GetMainDisplay();
  if (!display || !display->ScrollPage(GetCommandId() == kPageDown)) pvThrowFailure(&gDefaultFailure);
  constexpr PVInt32 kCaretX = 0, kCaretY = 5;
  PVNode* node = nullptr;
  PVUInt32 offset = 0;
  // When no position lies at that point, the caret stays where it was and the page scroll still
  // counts as done.
  if (display->PointToPosition(kCaretX, kCaretY, &node, &offset)) {
    PVCaretPos caret(PVSpan(node, offset, offset), &editor_, false);
    if (!editor_.GetViewOptions().tagsShown && !node->GetParent() && offset == 0) editor_.NormalizeCaret(caret, false);
    editor_.SetSelection(caret);
    display->ScrollCaretIntoView();
  }
  PVOperation::Do();
}

PVScrollToSelectionOp::PVScrollToSelectionOp(PVDocEditor& editor) : PVOperation(kCommandId, &editor), editor_(editor) {
  changesDocument = false;
}

void PVScrollToSelectionOp::Do() {
  // Without a main display there is nothing to scroll, and the operation still completes.
  if (PVEditorDisplay* display = editor_.GetMainDisplay()) display->ScrollCaretIntoView();
  PVOperation::Do();
}

// Nothing to take back; a recording notes the undo.
void PVScrollToSelectionOp::Undo() { PVOperation::Undo(); }
