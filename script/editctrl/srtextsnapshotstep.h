#pragma once

#include "script/editctrl/srundomanager.h"

#include <string>

class CSRRichEditCtrl;

// An undo step that keeps the whole text and the selection from before a
// change the control itself makes; its first undo keeps those from after it.
class CSRTextSnapshotStep : public CSRUndoStep {
public:
  // Takes the control's text and ordered selection now.
  explicit CSRTextSnapshotStep(CSRRichEditCtrl& ctrl);

  bool Execute() override { return true; }
  bool Undo() override;
  bool Redo() override;

private:
  struct Snapshot {
    std::u16string text;
    int start = 0;
    int end = 0;
  };
  static Snapshot Take(const CSRRichEditCtrl& ctrl);
  // Puts the text back with the caret at one end of the selection.
  void Restore(const Snapshot& snapshot, int caret);

  CSRRichEditCtrl& m_ctrl;
  Snapshot m_before;
  Snapshot m_after;
};
