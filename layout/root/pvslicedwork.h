#pragma once

#include <chrono>
#include <cstddef>
#include <exception>
#include <functional>

// Work run in slices on the calling thread, on a stack of its own: each
// Resume runs it until a slice point it reaches after the slice's time is
// up, or to its end, so that the caller can serve other events between
// slices. Past the first part of a slice the caller may also end it early,
// at the next slice point after it says that other work waits. Work not
// ended when the object goes is unwound at a slice point (its destructors
// run, nothing after that point does).
class PVSlicedWork {
public:
  explicit PVSlicedWork(std::function<void()> work);
  PVSlicedWork(const PVSlicedWork&) = delete;
  PVSlicedWork& operator=(const PVSlicedWork&) = delete;
  ~PVSlicedWork();

  // Runs the work for about a slice (zero: to its end); true once it has
  // ended. Once the slice's first part is spent, `othersWait` (when given)
  // is asked every so often, and the slice ends when it says yes. What the
  // work threw is thrown from here when it ends so.
  bool Resume(std::chrono::nanoseconds slice, std::function<bool()> othersWait = {});
  bool HasEnded() const { return ended_; }
  // Where the work may pause: called from inside it, pauses once the slice
  // is spent; does nothing outside sliced work or in a slice without limit.
  static void SlicePoint();

private:
  struct Stack;
  static void Enter(unsigned high, unsigned low);
  void Run();
  void SwitchIn();
  void SwitchOut();
  bool TimeIsUp();

  std::function<void()> work_;
  Stack* stack_ = nullptr;
  std::exception_ptr failure_;
  std::function<bool()> othersWait_;
  std::chrono::steady_clock::time_point deadline_{}, nextAsk_{};
  bool unlimited_ = false;
  bool started_ = false, ended_ = false, abandoning_ = false;
  unsigned countdown_ = 0;
  PVSlicedWork* outer_ = nullptr;
};
