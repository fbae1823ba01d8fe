#pragma once

#include <functional>

// A one-shot timer for work that may wait: once its time has come it fires
// only when the main loop has no input to deliver and no paint to make, so
// that work run in a chain of ticks (the rest of a layout, in slices) never
// holds back the keys, clicks and paints the author waits for. A timer of
// the toolkit fires before those: the toolkit holds input back from the
// start of a frame until its paint, which would wait behind every tick.
class PVWxBackgroundTimer {
public:
  explicit PVWxBackgroundTimer(std::function<void()> onTick);
  PVWxBackgroundTimer(const PVWxBackgroundTimer&) = delete;
  PVWxBackgroundTimer& operator=(const PVWxBackgroundTimer&) = delete;
  ~PVWxBackgroundTimer();

  // Starts (or starts again) the wait; the tick comes once, after it.
  void StartOnce(int milliseconds);
  void Stop();
  bool IsRunning() const { return source_ != 0; }
  // Whether the window system holds events not delivered yet (a key, a
  // click, an exposure): a tick of long work ends early for them.
  static bool EventsWaiting();

private:
  static int Fire(void* self);

  std::function<void()> onTick_;
  unsigned source_ = 0;
};
