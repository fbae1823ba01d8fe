#include "model/editing/pveditfailure.h"

#include "base/core/pvmessages.h"

namespace {
constexpr PVUInt16 kReasonMessages[] = {9790, 9791, 9792, 9793, 9794};
}

const PVWChar* PVEditFailure::GetDescription() {
  return pvLoadMessage(kReasonMessages[reason_]);
}

void pvRefuseEdit(PVInt32 reason) {
  pvThrowFailure(new PVEditFailure(reason));
  throw gCurrentFailure;  // not reached: pvThrowFailure raises a non-null failure
}
