#include "model/pvdoccmdtarget.h"

#include <limits>

namespace {
void destroyNothing(PVOpHistory*) {}
}  // namespace

PVDocCmdTarget::PVDocCmdTarget(PVCmdTarget* parent) : PVCmdTarget(parent), history_(nullptr, destroyNothing) {
  SetHistoryHolder(this);
}

// The history goes first: its operations still refer to this target.
PVDocCmdTarget::~PVDocCmdTarget() { DropHistory(); }

void PVDocCmdTarget::SetHistory(HistoryPtr history) { history_ = std::move(history); }

PVInt32 PVDocCmdTarget::SetChangeCount(PVInt32 n) {
  changeCount_ = n < 0 ? 0 : n;
  return changeCount_;
}

void PVDocCmdTarget::AddChanges(PVInt32 delta) {
  const PVInt64 sum = static_cast<PVInt64>(changeCount_) + delta;
  changeCount_ = sum < 0 ? 0 : sum > std::numeric_limits<PVInt32>::max() ? std::numeric_limits<PVInt32>::max()
                                                                        : static_cast<PVInt32>(sum);
}
