/*
 * Tests of the worker thread that runs COM requests, each on a PVComApartmentThread of its own.
 * They pass lambdas to Run and compare the HRESULT that comes back, using kUnavailable as the sign
 * that a request was not served. Some tests give the constructor a start function, which lets them
 * make the start fail or hold it back.
 */
#include "javabridge/comthread/pvcomapartmentthread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

TEST(ComApartmentThread, RunsEveryRequestOnOneThreadStartedAtFirstUse) {
  PVComApartmentThread thread;
  EXPECT_FALSE(thread.IsRunning());
  std::thread::id first, second;
  EXPECT_EQ(thread.Run([&] {
    first = std::this_thread::get_id();
    // S_FALSE rather than S_OK, to show that the lambda's own result is handed back unchanged.
    return S_FALSE;
  }), S_FALSE);
  EXPECT_TRUE(thread.IsRunning());
  thread.Run([&] {
    second = std::this_thread::get_id();
    return S_OK;
  });
  // Reading the ids here relies on Run returning only after the lambda has finished.
  EXPECT_EQ(first, second);
  EXPECT_NE(first, std::this_thread::get_id());
}

TEST(ComApartmentThread, CallersAreServedOneAtATimeAndEachGetsItsOwnResult) {
  PVComApartmentThread thread;
  std::atomic<int> inside{0}, most{0};
  std::vector<std::thread> callers;
  std::atomic<int> wrong{0};
  for (int caller = 0; caller < 4; ++caller)
    callers.emplace_back([&, caller] {
      for (int i = 0; i < 200; ++i) {
        // Different for each request: caller 2 at round 5 expects 2005. With i below 200 the
        // callers' ranges never meet, so a result delivered to the wrong caller shows up.
        const HRESULT expected = caller * 1000 + i;
        const HRESULT got = thread.Run([&] {
          // With requests run one at a time the count is 1 here each time; a second one running at
          // the same moment could raise it to 2.
          const int now = ++inside;
          if (now > most) most = now;
          --inside;
          return expected;
        });
        if (got != expected) ++wrong;
      }
    });
  for (std::thread& caller : callers) caller.join();
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(most, 1);
}

TEST(ComApartmentThread, AThreadTheRuntimeRefusesFailsEveryRequestAtOnce) {
  std::atomic<int> tries{0};
  PVComApartmentThread thread([&] {
    ++tries;
    // Makes the worker's start fail, so no request can be run.
    return E_FAIL;
  });
  bool ran = false;
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(thread.Run([&] {
      ran = true;
      return S_OK;
    }), PVComApartmentThread::kUnavailable);
  EXPECT_FALSE(ran);
  // Three requests but one start: the refusal is remembered and not tried again.
  EXPECT_EQ(tries, 1);
  EXPECT_FALSE(thread.IsRunning());
}

TEST(ComApartmentThread, ShutdownEndsAnIdleWorkerAndLaterRequestsFail) {
  PVComApartmentThread thread;
  // The worker starts at first use, so this request is needed for Shutdown to have a running, idle
  // thread to end.
  thread.Run([] { return S_OK; });
  thread.Shutdown();
  EXPECT_FALSE(thread.IsRunning());
  EXPECT_EQ(thread.Run([] { return S_OK; }), PVComApartmentThread::kUnavailable);
}

TEST(ComApartmentThread, AWorkerReadyOnlyAfterTheStartWaitServesLaterRequests) {
  // Declared before the thread object, because the start function reads it by reference and it
  // must outlive the worker.
  std::atomic<bool> letGo{false};
  PVComApartmentThread thread([&] {
    while (!letGo) std::this_thread::sleep_for(10ms);
    return S_OK;
  });
  // The first request gives up after the start wait.
  EXPECT_EQ(thread.Run([] { return S_OK; }), PVComApartmentThread::kUnavailable);
  letGo = true;
  HRESULT later = PVComApartmentThread::kUnavailable;
  // The worker needs a moment to become ready after letGo, so requests are repeated, with at most
  // 500 pauses of 10 ms, about 5 seconds in total. S_FALSE marks the one that was served.
  for (int i = 0; i < 500 && later == PVComApartmentThread::kUnavailable; ++i) {
    later = thread.Run([] { return S_FALSE; });
    if (later == PVComApartmentThread::kUnavailable) std::this_thread::sleep_for(10ms);
  }
  EXPECT_EQ(later, S_FALSE);
}

}  // namespace
