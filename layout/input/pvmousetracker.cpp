/*
 * Passes capture events to Track while running_ is set; a false answer or the release ends the
 * run.
 */
#include "layout/input/pvmousetracker.h"

bool PVCaptureTracker::Run(PVInt32 x, PVInt32 y) {
  running_ = true;
  if (!Track(x, y, 0)) running_ = false;
  return running_;
}

void PVCaptureTracker::OnMotion(PVInt32 x, PVInt32 y) {
  if (running_ && !Track(x, y, 1)) Stop();
}

void PVCaptureTracker::OnRelease(PVInt32 x, PVInt32 y) {
  if (!running_) return;
  Track(x, y, 2);
  Stop();
}
