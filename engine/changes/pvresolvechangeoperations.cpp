/*
 * Accepts or rejects one revision mark and takes that back again. ExecuteCommand settles which
 * mark is meant and copies the selection; Do, Undo and Redo then all go through the subclass's
 * Apply, which hands the editor the same mark and memento each time. Only Undo passes on the
 * copied selection.
 */
#include "engine/changes/pvresolvechangeoperations.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "base/core/pvmessages.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/operations/pvoperationmemento.h"
#include "model/nodes/pvnode.h"
#include "model/revisions/pvmarkchangeset.h"
#include "model/revisions/pvrevisionmark.h"
#include "platform/ui/pvmessageboxes.h"

namespace {
constexpr PVUInt16 kMsgCannotAccept = 3128;
constexpr PVUInt16 kMsgCannotReject = 3130;
}  // namespace

PVResolveChangeOperation::PVResolveChangeOperation(PVInt32 commandId, PVDocEditor* editor, PVUInt16 readOnlyMessage)
    : PVOperation(commandId, editor), editor_(editor), readOnlyMessage_(readOnlyMessage) {
  changesDocument = true;
  keptInHistory = true;
}

void PVResolveChangeOperation::ExecuteCommand(PVCommand& command) {
  PVCaretPos* selection = editor_->GetSelection();
  if (!selection) pvThrowFailure(&gDefaultFailure);
  auto* given = static_cast<PVRevisionMark*>(command.GetPointer());
  mark_ = given ? given : selection->GetCurrentMark();
  if (!editor_->HoldsMark(mark_)) pvThrowFailure(&gDefaultFailure);
  if (mark_->GetContainer()->IsInReadOnlyRegion()) {
    // A mark passed in by the command is refused without a box, so a caller stepping through many
    // marks does not raise one for each.
    if (!given) pvInfoBox(pvLoadMessage(readOnlyMessage_));
    pvThrowFailure(&gDefaultFailure);
  }
  // A copy, because the editor's own selection moves on before Undo needs this one.
  selection_.emplace(*selection);
}

void PVResolveChangeOperation::Do() {
  Apply(nullptr);
  PVOperation::Do();
}

void PVResolveChangeOperation::Undo() {
  Apply(selection_ ? &*selection_ : nullptr);
  PVOperation::Undo();
}

void PVResolveChangeOperation::Redo() {
  Apply(nullptr);
  PVOperation::Redo();
}

PVAcceptChangeOperation::PVAcceptChangeOperation(PVDocEditor* editor)
    : PVResolveChangeOperation(kCommandId, editor, kMsgCannotAccept) {}

// Defined here because the header only forward-declares the memento's type, and unique_ptr needs
// the complete type to delete it.
PVAcceptChangeOperation::~PVAcceptChangeOperation() = default;

void PVAcceptChangeOperation::Apply(const PVCaretPos* select) { editor_->AcceptChange(mark_, memento_, select); }

PVRejectChangeOperation::PVRejectChangeOperation(PVDocEditor* editor)
    : PVResolveChangeOperation(kCommandId, editor, kMsgCannotReject) {}

PVRejectChangeOperation::~PVRejectChangeOperation() = default;

void PVRejectChangeOperation::Apply(const PVCaretPos* select) { editor_->RejectChange(mark_, memento_, select); }
