/*
 * Pauses the calling thread until a fixed end on the steady clock, so slices that oversleep do not
 * add up and a change of the system time has no effect.
 */
#include "macrodialogs/methods/pvsleep.h"

#include <algorithm>
#include <chrono>
#include <thread>

bool pvSleepInSlices(long delay, const std::function<bool()>& stopRequested) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(std::max(delay, 0L));
  for (;;) {
    const Clock::duration left = end - Clock::now();
    // Tested before the callback, so a delay of zero or less returns true without asking it.
    if (left <= Clock::duration::zero()) return true;
    if (stopRequested && stopRequested()) return false;
    // A delay of 250 ms sleeps about 100, 100 and 50 ms.
    std::this_thread::sleep_for(std::min<Clock::duration>(left, std::chrono::milliseconds(kPVSleepSliceMs)));
  }
}
