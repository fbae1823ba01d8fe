/*
 * Resolves the document's tracked changes as one group by dispatching the single-change command
 * for each mark. ExecuteCommand saves the selection, Do runs the steps with the display locked,
 * and Undo brings that selection back. Accepting and rejecting share this path and differ in the
 * command ids and the message about skipped marks.
 */
#include "engine/changes/pvresolveallchanges.h"

#include "base/commands/pvcommand.h"
#include "base/commands/pvmacrorecorder.h"
#include "base/core/pvfailure.h"
#include "base/core/pvmessages.h"
#include "engine/changes/pvresolvechangeoperations.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/dispatch/pvrulescheckingpause.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditordisplay.h"
#include "engine/operations/pvgroupscope.h"
#include "model/nodes/pvnode.h"
#include "model/revisions/pvrevisionmark.h"
#include "platform/ui/pvmessageboxes.h"

namespace {
constexpr PVUInt16 kMsgSomeNotAccepted = 3129;
constexpr PVUInt16 kMsgSomeNotRejected = 3131;

// Ties the lock to a scope, so the display is also unlocked when a step throws. Copying is
// disabled because a second destructor would unlock once too often.
class DisplayLock {
public:
  explicit DisplayLock(PVDocEditor& editor) : editor_(editor) { editor_.LockDisplay(); }
  ~DisplayLock() { editor_.UnlockDisplay(); }
  DisplayLock(const DisplayLock&) = delete;
  DisplayLock& operator=(const DisplayLock&) = delete;

private:
  PVDocEditor& editor_;
};
}  // namespace

PVResolveAllOperation::PVResolveAllOperation(PVInt32 commandId, PVDocEditor* editor, PVInt32 stepCommand,
                                             PVUInt16 skippedMessage)
    : PVGroupOperation(commandId, editor, nullptr),
      editor_(editor),
      stepCommand_(stepCommand),
      skippedMessage_(skippedMessage) {
  changesDocument = true;
  SetState(kNew);
}

void PVResolveAllOperation::ExecuteCommand(PVCommand&) {
  const PVCaretPos* selection = editor_->GetSelection();
  if (!selection) pvThrowFailure(&gDefaultFailure);
  selection_.emplace(*selection);
}

// Walks a list collected before the first step and returns how many steps succeeded. With five
// marks, one gone and one in a read-only region, at most three are dispatched; the read-only one
// sets skipped, the vanished one does not.
int PVResolveAllOperation::ResolveEach(bool& skipped) {
  int resolved = 0;
  for (PVRevisionMark* mark : editor_->CollectMarks()) {
    // Gone with content that an earlier step took away.
    if (!editor_->HoldsMark(mark)) continue;
    // This must come after the HoldsMark test, since a mark the editor no longer holds must not be
    // dereferenced.
    if (mark->GetContainer()->IsInReadOnlyRegion()) {
      skipped = true;
      continue;
    }
    PVCommand step(stepCommand_, mark, nullptr);
    if (pvDispatchCommand(*editor_, step)) ++resolved;
  }
  return resolved;
}

void PVResolveAllOperation::Do() {
  bool skipped = false;
  int resolved = 0;
  bool done = false;
  {
    // These guards last until the inner block closes, so the repaint and the message box below run
    // with the display unlocked.
    const PVRecordingPause recording;
    const PVRulesCheckingPause rules;
    const DisplayLock lock(*editor_);
    done = pvRunCompound(*editor_, *this, [&] { resolved = ResolveEach(skipped); });
  }
  // The displays were held: the changes told them of their start alone.
  editor_->RepaintAll();
  if (skipped) pvInfoBox(pvLoadMessage(skippedMessage_));
  // A run that resolved nothing counts as failed even if the compound completed. When every mark
  // is read-only, the user sees the message first, and then the group's steps are taken back and
  // the command fails.
  if (!done || resolved == 0) {
    pvTakeBackGroupSteps(*this);
    pvThrowFailure(&gDefaultFailure);
  }
  ScrollCaretIntoView();
  PVGroupOperation::Do();
}

void PVResolveAllOperation::Undo() {
  {
    const DisplayLock lock(*editor_);
    PVGroupOperation::Undo();
    // The group's own undo runs first, so the saved position is applied to the restored content,
    // still under the lock.
    if (selection_) editor_->SetSelection(*selection_);
  }
  editor_->RepaintAll();
  ScrollCaretIntoView();
}

void PVResolveAllOperation::Redo() {
  {
    const DisplayLock lock(*editor_);
    PVGroupOperation::Redo();
  }
  editor_->RepaintAll();
  ScrollCaretIntoView();
}

void PVResolveAllOperation::ScrollCaretIntoView() {
  if (PVEditorDisplay* display = editor_->GetMainDisplay()) display->ScrollCaretIntoView();
}

PVAcceptAllOperation::PVAcceptAllOperation(PVDocEditor* editor)
    : PVResolveAllOperation(kCommandId, editor, PVAcceptChangeOperation::kCommandId, kMsgSomeNotAccepted) {}

PVRejectAllOperation::PVRejectAllOperation(PVDocEditor* editor)
    : PVResolveAllOperation(kCommandId, editor, PVRejectChangeOperation::kCommandId, kMsgSomeNotRejected) {}
