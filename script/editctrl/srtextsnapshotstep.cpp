/*
 * Undoes and redoes a change by putting back the whole text and selection, as taken before it and
 * at the moment of undo, so Redo needs an earlier Undo.
 */
#include "script/editctrl/srtextsnapshotstep.h"

#include "script/editctrl/srricheditctrl.h"

CSRTextSnapshotStep::CSRTextSnapshotStep(CSRRichEditCtrl& ctrl) : m_ctrl(ctrl), m_before(Take(ctrl)) {}

CSRTextSnapshotStep::Snapshot CSRTextSnapshotStep::Take(const CSRRichEditCtrl& ctrl) {
  Snapshot snapshot;
  ctrl.GetText(snapshot.text);
  ctrl.GetSel(snapshot.start, snapshot.end, true);
  return snapshot;
}

void CSRTextSnapshotStep::Restore(const Snapshot& snapshot, int caret) {
  m_ctrl.SetText(snapshot.text);
  // Collapsed to the caret first, so that ScrollCaret shows that end; the full selection follows.
  m_ctrl.SetSel(caret, caret);
  m_ctrl.ScrollCaret();
  m_ctrl.SetSel(snapshot.start, snapshot.end);
}

bool CSRTextSnapshotStep::Undo() {
  // Taken at undo time, so that edits which joined this step after it was made are redone too.
  m_after = Take(m_ctrl);
  Restore(m_before, m_before.end);
  return true;
}

bool CSRTextSnapshotStep::Redo() {
  Restore(m_after, m_after.start);
  return true;
}
