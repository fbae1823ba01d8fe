#pragma once

#include "javabridge/comthread/pvautoresetevent.h"
#include "platform/com/pvcomtypes.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>

// The one thread on which the bridge makes every call into a COM object, so
// that the objects are always used from the apartment that made or received
// them. It starts at the first request and runs until it is shut down;
// callers are served one at a time, each waiting until its work is done.
class PVComApartmentThread {
public:
  // Prepares the worker for COM; a failure ends the worker, and every
  // request from then on fails at once.
  using Initializer = std::function<HRESULT()>;

  // What a request answers when the thread cannot run it.
  static constexpr HRESULT kUnavailable = pvHResult(0x800401F0);  // COM is not initialised
  static constexpr std::chrono::milliseconds kIdleTimeout{500};
  static constexpr std::chrono::milliseconds kStartWait{1000};
  static constexpr std::chrono::milliseconds kEndWait{1000};

  explicit PVComApartmentThread(Initializer initialize = {});
  PVComApartmentThread(const PVComApartmentThread&) = delete;
  PVComApartmentThread& operator=(const PVComApartmentThread&) = delete;
  ~PVComApartmentThread();

  // Runs work on the thread and answers its result, or kUnavailable when the
  // thread could not be started or can't initialise COM.
  HRESULT Run(const std::function<HRESULT()>& work);
  // Asks the worker to end and waits, a bounded wait at a time, until it has.
  void Shutdown();

  bool IsRunning() const { return ready_ && !ended_; }
  // The name the worker carries in the system's thread list.
  static constexpr const char* kThreadName = "pv-com-apt";

private:
  bool EnsureStarted();
  void Work();
  void Serve();

  Initializer initialize_;
  std::mutex callers_;  // admits one caller at a time
  std::thread worker_;
  PVAutoResetEvent request_;
  PVAutoResetEvent done_;
  PVAutoResetEvent endedEvent_;
  const std::function<HRESULT()>* pending_ = nullptr;
  HRESULT pendingResult_ = S_OK;
  bool quit_ = false;
  std::atomic<bool> ready_{false};
  std::atomic<bool> refused_{false};  // the worker could not initialise COM
  std::atomic<bool> ended_{false};
};
