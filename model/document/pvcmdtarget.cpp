#include "model/document/pvcmdtarget.h"

#include "base/core/pvfailure.h"
#include "base/commands/pvoperation.h"

void PVCmdTarget::ReportFailure(PVCommand&, Failure* failure) {
  if (failure) failure->Report();
}

void PVCmdTarget::EndUpdate() {
  // A bracket closed once too often is not allowed to push the depth below 0.
  if (updateDepth_ > 0) --updateDepth_;
  if (updateDepth_ == 0) OnUpdateDone();
}

PVOperation* pvHandledOperation() {
  static PVOperation handled(0, nullptr);
  return &handled;
}
