#include "engine/operations/pvgroupscope.h"

#include "base/commands/pvmacrorecorder.h"

#include "engine/editor/pvdoceditor.h"
#include "engine/operations/pvgroupoperation.h"
#include "engine/operations/pvophistory.h"

namespace {
constexpr PVInt32 kUnlimitedGroup = 0x7FFFFFFF;
}

PVGroupScope::PVGroupScope(PVDocEditor& editor, PVGroupOperation& operation)
    : editor_(editor), operation_(operation), group_(editor.BeginGroup(kUnlimitedGroup)) {}

PVGroupScope::~PVGroupScope() {
  operation_.SetHistory(static_cast<PVOpHistory*>(group_));
  editor_.EndGroup(&operation_);
}

void pvTakeBackGroupSteps(PVGroupOperation& operation) {
  PVOpHistory* steps = operation.GetHistory();
  if (!steps) return;
  const PVRecordingPause pause;
  steps->Undo(PVOpHistory::kAllSteps);
}
