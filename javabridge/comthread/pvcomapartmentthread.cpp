/*
 * Hands work from any thread to a single worker and waits for its result. The caller stores a
 * pointer to its work, sets request_ and sleeps on done_; the worker runs it, stores the result
 * and sets done_. The worker must not call Run itself, because callers_ stays locked until the
 * work is finished.
 */
#include "javabridge/comthread/pvcomapartmentthread.h"

#include <pthread.h>

#include <system_error>

PVComApartmentThread::PVComApartmentThread(Initializer initialize) : initialize_(std::move(initialize)) {}

PVComApartmentThread::~PVComApartmentThread() { Shutdown(); }

HRESULT PVComApartmentThread::Run(const std::function<HRESULT()>& work) {
  std::lock_guard lock(callers_);
  if (!EnsureStarted()) return kUnavailable;
  done_.Reset();
  // Only the address is kept; the function outlives its use because this caller waits below.
  pending_ = &work;
  request_.Set();
  done_.Wait();
  return pendingResult_;
}

bool PVComApartmentThread::EnsureStarted() {
  if (refused_ || ended_) return false;
  if (!worker_.joinable()) {
    done_.Reset();
    try {
      worker_ = std::thread([this] { Work(); });
    } catch (const std::system_error&) {
      return false;  // the next request tries again
    }
    // Readiness that comes later is seen by a later request.
    done_.WaitFor(kStartWait);
  }
  if (refused_) {
    if (worker_.joinable()) worker_.join();
    return false;
  }
  return ready_;
}

void PVComApartmentThread::Work() {
  pthread_setname_np(pthread_self(), kThreadName);
  if (initialize_ && FAILED(initialize_())) {
    // Set before the signal, so that the starter sees the refusal on waking.
    refused_ = true;
    done_.Set();
  } else {
    ready_ = true;
    done_.Set();
    Serve();
  }
  ended_ = true;
  endedEvent_.Set();
}

void PVComApartmentThread::Serve() {
  for (;;) {
    if (!request_.WaitFor(kIdleTimeout)) continue;  // idle: nothing to do meanwhile
    if (quit_) break;
    if (pending_) {
      pendingResult_ = (*pending_)();
      pending_ = nullptr;
      done_.Set();
    }
  }
}

void PVComApartmentThread::Shutdown() {
  // Waits for a request in progress to finish. A second call finds nothing to join and returns.
  std::lock_guard lock(callers_);
  if (!worker_.joinable()) return;
  do {
    quit_ = true;
    request_.Set();
  } while (!endedEvent_.WaitFor(kEndWait));
  worker_.join();
}
