#pragma once

#include <functional>

// A script's pause: `delay` milliseconds on the calling thread, in slices of
// at most 100 ms, ended early when `stopRequested` answers true between
// slices (the running script was asked to stop). Returns whether it slept
// the whole delay.
inline constexpr int kPVSleepSliceMs = 100;
bool pvSleepInSlices(long delay, const std::function<bool()>& stopRequested);
