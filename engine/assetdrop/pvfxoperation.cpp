/*
 * Runs a prepared command list as one undo group and rolls the document back when the list reports
 * failure or throws. ExecuteCommand stores the borrowed argument, which must still be alive when
 * Do hands it to RunCommands. Do then closes the group first and the display and update brackets
 * after it, in reverse order of opening.
 */
#include "engine/assetdrop/pvfxoperation.h"

#include "base/commands/pvcommand.h"
#include "base/commands/pvmacrorecorder.h"
#include "base/core/pvfailure.h"
#include "engine/assetdrop/pvfxdropcommands.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditordisplay.h"
#include "engine/macrorun/pvmacrogroupoperation.h"
#include "engine/operations/pvophistory.h"

#include <memory>
#include <optional>

namespace {

constexpr PVInt32 kUnlimitedGroup = 0x7FFFFFFF;

void scrollCaretIntoView(PVDocEditor& editor) {
  if (PVEditorDisplay* display = editor.GetMainDisplay()) display->ScrollCaretIntoView();
}

}  // namespace

PVFxOperation::PVFxOperation(PVDocEditor* editor) : PVOperation(kCommandId, editor), editor_(editor) {}

void PVFxOperation::ExecuteCommand(PVCommand& command) {
  if (command.GetValueKind() == PVCommand::kPointer)
    argument_ = static_cast<const PVFxDropArgument*>(command.GetPointer());
}

bool PVFxOperation::RunCommands() {
  if (!argument_ || !argument_->commands) return true;
  const PVRecordingPause recording;
  return argument_->commands->Run(argument_->span);
}

void PVFxOperation::Do() {
  PVDocEditor& editor = *editor_;
  editor.EndTypingRun();
  // A copy by value, because the editor's own selection can move while the commands run.
  std::optional<PVCaretPos> selectionBefore;
  if (const PVCaretPos* selection = editor.GetSelection()) selectionBefore.emplace(*selection);
  const PVInt32 changeCountBefore = editor.GetChangeCount();
  auto* steps = static_cast<PVOpHistory*>(editor.BeginGroup(kUnlimitedGroup));
  auto group = std::make_unique<PVMacroGroupOperation>(&editor);
  editor.BeginViewUpdate();
  editor.BeginUpdate();
  editor.LockDisplay();

  bool ran = false;
  bool thrown = false;
  try {
    ran = RunCommands();
  } catch (...) {
    thrown = true;
  }
  // An exception leaves ran false, so it takes the same rollback as a refused command.
  if (!ran) {
    const PVRecordingPause recording;
    if (steps) steps->Undo(PVOpHistory::kAllSteps);
    if (selectionBefore) editor.SelectSpan(*selectionBefore);
  }
  // Success resets the count here too, but only a failed run resets it again after EndGroup.
  editor.SetChangeCount(changeCountBefore);
  editor.EndGroup(group.get());
  // Undone edits are no change.
  if (!ran) editor.SetChangeCount(changeCountBefore);
  // Without a history the group was not taken over, and the unique_ptr deletes it.
  if (group->GetHistory()) {
    group->SetSelectionAfter();
    group.release();  // the history holds it now
  }

  scrollCaretIntoView(editor);
  editor.UnlockDisplay();
  editor.EndUpdate();
  editor.EndViewUpdate(true);
  // Raised only now, so that the display is unlocked and the updates are closed on failure too.
  // The default failure replaces whatever the commands threw.
  if (!ran || thrown) pvThrowFailure(&gDefaultFailure);
  PVOperation::Do();
}
