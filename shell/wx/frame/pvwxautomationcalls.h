#pragma once

#include "platform/com/remote/pvautomationserver.h"

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include <wx/timer.h>

// Other programs' automation calls on the toolkit's thread: each runs from
// the main loop between window messages, one at a time; while a dialog runs
// modally (or any loop other than the main one) they wait for its end.
class PVWxAutomationCalls final : public PVAutomationCallQueue {
public:
  PVWxAutomationCalls();
  PVWxAutomationCalls(const PVWxAutomationCalls&) = delete;
  PVWxAutomationCalls& operator=(const PVWxAutomationCalls&) = delete;
  ~PVWxAutomationCalls();

  // From any thread.
  void Post(std::function<void()> work) override;

private:
  class ModalDialogs;

  void RunWaiting();
  bool MayRunNow() const;

  std::mutex mutex_;
  std::deque<std::function<void()>> waiting_;
  bool running_ = false;
  wxTimer retry_;
  std::unique_ptr<ModalDialogs> modalDialogs_;
};
