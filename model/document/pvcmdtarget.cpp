/*
 * Counts update brackets down to the outermost close, keeps the marked command ids in a list
 * without duplicates, and supplies the shared object that stands for a command already carried
 * out.
 */
#include "model/document/pvcmdtarget.h"

#include "base/core/pvfailure.h"
#include "base/commands/pvoperation.h"

#include <algorithm>

void PVCmdTarget::ReportFailure(PVCommand&, Failure* failure) {
  if (failure) failure->Report();
}

void PVCmdTarget::EndUpdate() {
  // A bracket closed once too often is not allowed to push the depth below 0.
  if (updateDepth_ > 0) --updateDepth_;
  if (updateDepth_ == 0) OnUpdateDone();
}

void PVCmdTarget::MarkCommand(PVInt32 id, bool on) {
  const auto at = std::find(markedIds_.begin(), markedIds_.end(), id);
  // Marking an id again keeps its first place in the order, and unmarking an absent one changes
  // nothing.
  if (on && at == markedIds_.end()) markedIds_.push_back(id);
  if (!on && at != markedIds_.end()) markedIds_.erase(at);
}

bool PVCmdTarget::HasMark(PVInt32 id) const {
  return std::find(markedIds_.begin(), markedIds_.end(), id) != markedIds_.end();
}

PVOperation* pvHandledOperation() {
  static PVOperation handled(0, nullptr);
  return &handled;
}
