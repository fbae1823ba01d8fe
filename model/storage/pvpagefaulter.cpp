#include "model/storage/pvpagefaulter.h"

#include <atomic>
#include <exception>
#include <new>
#include <thread>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// One request at a time: the caller fills it in only while the helper has
// none, and the helper clears `pending` once it is done with it. Never
// destroyed, as the helper outlives every static.
struct Faulter {
  std::atomic<bool> pending{false};
  void* start = nullptr;
  std::size_t bytes = 0;
  // The process the helper runs in (a child forked from it has none), and
  // the one that could not start it, which does not try again.
  std::atomic<pid_t> helperProcess{0};
  std::atomic<pid_t> refusedProcess{0};
};

// Null without memory for it.
Faulter* faulter() {
  static Faulter* const theFaulter = new (std::nothrow) Faulter;
  return theFaulter;
}

[[noreturn]] void serve(Faulter& f) {
  for (;;) {
    f.pending.wait(false, std::memory_order_acquire);
#if defined(MADV_POPULATE_WRITE)
    madvise(f.start, f.bytes, MADV_POPULATE_WRITE);
#endif
    f.pending.store(false, std::memory_order_release);
  }
}

// The helper of this process, started at its first request; false where no
// thread can be started.
bool helperRuns(Faulter& f) {
  const pid_t process = getpid();
  if (f.helperProcess.load(std::memory_order_relaxed) == process) return true;
  if (f.refusedProcess.load(std::memory_order_relaxed) == process) return false;
  try {
    f.pending.store(false, std::memory_order_relaxed);
    std::thread([&f] { serve(f); }).detach();
  } catch (const std::exception&) {  // no thread, or no memory for one
    f.refusedProcess.store(process, std::memory_order_relaxed);
    return false;
  }
  f.helperProcess.store(process, std::memory_order_relaxed);
  return true;
}

}  // namespace

void pvFaultInAhead(void* start, std::size_t bytes) noexcept {
#if defined(MADV_POPULATE_WRITE)
  Faulter* f = faulter();
  if (!f || !helperRuns(*f) || f->pending.load(std::memory_order_acquire)) return;
  f->start = start;
  f->bytes = bytes;
  f->pending.store(true, std::memory_order_release);
  f->pending.notify_one();
#else
  (void)start, (void)bytes;
#endif
}
