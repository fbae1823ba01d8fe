/*
 * Runs a composite command inside a history group and undoes its steps when it fails. The group
 * reaches the operation only when PVGroupScope ends, so taking steps back has to wait until then.
 */
#include "engine/operations/pvgroupscope.h"

#include "base/commands/pvmacrorecorder.h"
#include "base/core/pvfailure.h"
#include "model/document/pvcmdtarget.h"

#include "engine/editor/pvdoceditor.h"
#include "engine/operations/pvgroupoperation.h"
#include "engine/operations/pvophistory.h"

namespace {
constexpr PVInt32 kUnlimitedGroup = 0x7FFFFFFF;
}

PVGroupScope::PVGroupScope(PVDocEditor& editor, PVGroupOperation& operation)
    : editor_(editor), operation_(operation), group_(editor.BeginGroup(kUnlimitedGroup)) {}

PVGroupScope::~PVGroupScope() {
  // The operation must own its steps before EndGroup receives it.
  operation_.SetHistory(static_cast<PVOpHistory*>(group_));
  editor_.EndGroup(&operation_);
}

void pvTakeBackGroupSteps(PVGroupOperation& operation) {
  PVOpHistory* steps = operation.GetHistory();
  if (!steps) return;
  const PVRecordingPause pause;
  steps->Undo(PVOpHistory::kAllSteps);
}

bool pvRunCompound(PVDocEditor& editor, PVGroupOperation& operation, const std::function<void()>& body) {
  const PVInt32 changeCount = editor.GetChangeCount();
  bool failed = false;
  {
    PVGroupScope group(editor, operation);
    editor.BeginViewUpdate();
    {
      // The inner block closes the bracket before the selection is resynchronised and the views
      // are released.
      const PVUpdateBracket bracket(&editor);
      try {
        body();
      } catch (Failure* failure) {
        failure->Report();
        pvDiscardFailure(failure);
        failed = true;
      }
    }
    editor.ResyncSelection();
    editor.EndViewUpdate(true);
  }
  // The single steps raised the count; undoing them may change it again, hence the second reset
  // below.
  editor.SetChangeCount(changeCount);
  if (failed) {
    pvTakeBackGroupSteps(operation);
    editor.SetChangeCount(changeCount);
  }
  return !failed;
}
