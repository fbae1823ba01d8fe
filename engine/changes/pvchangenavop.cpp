/*
 * Finds a tracked change from a starting position, selects it and scrolls to it. ExecuteCommand
 * fixes the starting position, and Do searches from it. When the search finds nothing, the user
 * may agree to continue from the opposite end, which sends the same command through the dispatcher
 * again with an explicit position.
 */
#include "engine/changes/pvchangenavop.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "base/core/pvformat.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditordisplay.h"
#include "engine/host/pvenginealerts.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvnode.h"
#include "platform/ui/pvmessageboxes.h"
#include "platform/ui/pvmsgbox.h"

#include <string>

namespace {
constexpr PVUInt16 kMsgContinueFromStart = 6367;
constexpr PVUInt16 kMsgContinueFromEnd = 6368;
}  // namespace

PVChangeNavOp::PVChangeNavOp(PVInt32 commandId, PVDocEditor* editor) : PVOperation(commandId, editor), editor_(editor) {}

void PVChangeNavOp::ExecuteCommand(PVCommand& command) {
  if (const auto* given = static_cast<const PVCaretPos*>(command.GetPointer())) {
    // The position is copied, so the search does not depend on the command's object. A position
    // supplied this way also marks the search as wrapped, which suppresses the question if nothing
    // is found.
    from_.emplace(*given);
    wrapped_ = true;
  } else if (const PVCaretPos* selection = editor_->GetSelection()) {
    from_.emplace(*selection);
  } else {
    pvThrowFailure(&gDefaultFailure);
  }
}

void PVChangeNavOp::Do() {
  if (SelectFound()) {
    if (PVEditorDisplay* display = editor_->GetMainDisplay()) display->ScrollCaretIntoView();
  } else if (!wrapped_) {
    // A search that began at an end already saw the whole document: asking
    // again would repeat the question for as long as the author says yes.
    OfferWrapAround();
  }
  PVOperation::Do();
}

bool PVChangeNavOp::SelectFound() {
  return Forward() ? editor_->SelectNextChange(&*from_) : editor_->SelectPreviousChange(&*from_);
}

void PVChangeNavOp::OfferWrapAround() {
  std::u16string question;
  pvFormatMessageString(question, Forward() ? kMsgContinueFromStart : kMsgContinueFromEnd,
                        pvGetMessageCaption().c_str());
  if (pvMessageBox(question.c_str(), pvmb::kYesNo | pvmb::kIconQuestion, pvGetMessageCaption().c_str()) != pvid::kYes)
    return;
  PVNode* root = editor_->GetDocument()->GetRoot();
  // In a root of length 12, a forward search restarts at 0 and a backward one at 12.
  const PVUInt32 end = Forward() ? 0 : root->GetLength();
  PVCaretPos restart(PVSpan(root, end, end), editor_, false);
  // Passing restart as the command's pointer is what sets wrapped_ in the new run and so ends the
  // chain after one repeat.
  PVCommand again(GetCommandId(), &restart, nullptr);
  pvDispatchCommand(*editor_, again);
}
