/*
 * Deletes a span handed over by pointer instead of the user's selection. The span is copied into
 * the inherited place, the editor is asked for permission, and the inherited steps then change the
 * tree. The caret is set after those steps, from that same place.
 */
#include "engine/operations/pvdeleterangeoperation.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginealerts.h"
#include "model/document/pvspan.h"

namespace {
// Permission is asked under the id of the ordinary delete, not under this operation's own 9.
constexpr PVInt32 kDeleteCommand = 40;
}

PVDeleteRangeOperation::PVDeleteRangeOperation(PVDocEditor* editor)
    : PVInsertOperation(kCommandId, editor), editor_(editor) {}

void PVDeleteRangeOperation::TakeArguments(PVCommand& command) {
  const auto* span = static_cast<const PVSpan*>(command.GetPointer());
  if (!span || !span->GetContainer()) pvThrowFailure(&gDefaultFailure);
  GetPlace().Set(span->GetStart(), span->GetEnd(), span->GetContainer());
}

PVInt32 PVDeleteRangeOperation::Perform() {
  const PVInt32 answer = editor_->MayDeleteSelection(GetPlace(), kDeleteCommand, true);
  if (answer != PVDocTarget::kRefused) return answer;
  pvBeep();
  pvThrowFailure(&gDefaultFailure);
  return kFailed;
}

void PVDeleteRangeOperation::CaretAtStart() {
  const PVSpan& place = GetPlace();
  PVCaretPos caret(PVSpan(place.GetContainer(), place.GetStart(), place.GetStart()), editor_, false);
  editor_->NormalizeCaret(caret, false);
  editor_->SetSelection(caret);
}

void PVDeleteRangeOperation::Do() {
  PVInsertOperation::Do();
  CaretAtStart();
}

void PVDeleteRangeOperation::Redo() {
  PVInsertOperation::Redo();
  CaretAtStart();
}

void PVDeleteRangeOperation::Undo() {
  PVInsertOperation::Undo();
  const PVSpan& place = GetPlace();
  // For a place of 3 to 7 the caret returns to 7, without normalising; Do and Redo start from 3
  // and normalise it.
  editor_->SetSelection(PVCaretPos(PVSpan(place.GetContainer(), place.GetEnd(), place.GetEnd()), editor_, false));
}
