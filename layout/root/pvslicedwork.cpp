#include "layout/root/pvslicedwork.h"

#include <sys/mman.h>
#include <ucontext.h>

#include <cstdint>
#include <new>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#define QN_FIBER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QN_FIBER_ASAN 1
#endif
#endif
#ifdef QN_FIBER_ASAN
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// The work's stack: address space for deep documents, taken by the system
// only as far as it is used, with a guard below it.
constexpr std::size_t kStackBytes = std::size_t(64) << 20;
constexpr std::size_t kGuardBytes = std::size_t(64) << 10;
// The clock is read at one slice point in so many.
constexpr unsigned kPointsPerClockRead = 32;
// Whether other work waits is first asked once a slice has run this long,
// which every slice does whatever waits, and then at most this often.
constexpr std::chrono::milliseconds kLeastSlice{2};
constexpr std::chrono::microseconds kAskEvery{250};

PVSlicedWork* current = nullptr;

// Thrown at a slice point to unwind work abandoned before its end.
struct Abandoned {};

}  // namespace

struct PVSlicedWork::Stack {
  ucontext_t work{}, caller{};
  void* memory = nullptr;
  // The sanitizer's records of the two stacks across a switch.
  void* callerFakeStack = nullptr;
  void* workFakeStack = nullptr;
  const void* callerBottom = nullptr;
  std::size_t callerSize = 0;

  char* Bottom() const { return static_cast<char*>(memory) + kGuardBytes; }
  static constexpr std::size_t Usable() { return kStackBytes - kGuardBytes; }
};

PVSlicedWork::PVSlicedWork(std::function<void()> work) : work_(std::move(work)) {}

PVSlicedWork::~PVSlicedWork() {
  if (started_ && !ended_) {
    abandoning_ = true;
    unlimited_ = true;
    SwitchIn();
  }
  if (stack_) {
    munmap(stack_->memory, kStackBytes);
    delete stack_;
  }
}

bool PVSlicedWork::Resume(std::chrono::nanoseconds slice, std::function<bool()> othersWait) {
  if (ended_) return true;
  if (!stack_) {
    void* memory =
        mmap(nullptr, kStackBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    mprotect(memory, kGuardBytes, PROT_NONE);
    stack_ = new Stack;
    stack_->memory = memory;
    getcontext(&stack_->work);
    stack_->work.uc_stack.ss_sp = stack_->Bottom();
    stack_->work.uc_stack.ss_size = Stack::Usable();
    stack_->work.uc_link = nullptr;
    const auto self = reinterpret_cast<std::uintptr_t>(this);
    makecontext(&stack_->work, reinterpret_cast<void (*)()>(&PVSlicedWork::Enter), 2, unsigned(self >> 32),
                unsigned(self & 0xffffffffu));
  }
  started_ = true;
  unlimited_ = slice.count() <= 0;
  const auto now = std::chrono::steady_clock::now();
  deadline_ = now + slice;
  othersWait_ = std::move(othersWait);
  nextAsk_ = now + kLeastSlice;
  countdown_ = 0;
  SwitchIn();
  othersWait_ = nullptr;
  if (ended_ && failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
  return ended_;
}

void PVSlicedWork::Enter(unsigned high, unsigned low) {
  auto* self = reinterpret_cast<PVSlicedWork*>((std::uintptr_t(high) << 32) | low);
#ifdef QN_FIBER_ASAN
  __sanitizer_finish_switch_fiber(nullptr, &self->stack_->callerBottom, &self->stack_->callerSize);
#endif
  self->Run();
}

void PVSlicedWork::Run() {
  try {
    if (!abandoning_) work_();
  } catch (const Abandoned&) {
  } catch (...) {
    failure_ = std::current_exception();
  }
  ended_ = true;
  SwitchOut();
}

void PVSlicedWork::SwitchIn() {
  outer_ = current;
  current = this;
#ifdef QN_FIBER_ASAN
  __sanitizer_start_switch_fiber(&stack_->callerFakeStack, stack_->Bottom(), Stack::Usable());
#endif
  swapcontext(&stack_->caller, &stack_->work);
#ifdef QN_FIBER_ASAN
  __sanitizer_finish_switch_fiber(stack_->callerFakeStack, nullptr, nullptr);
#endif
  current = outer_;
}

void PVSlicedWork::SwitchOut() {
#ifdef QN_FIBER_ASAN
  // A stack left for good takes its sanitizer records with it.
  __sanitizer_start_switch_fiber(ended_ ? nullptr : &stack_->workFakeStack, stack_->callerBottom,
                                 stack_->callerSize);
#endif
  swapcontext(&stack_->work, &stack_->caller);
#ifdef QN_FIBER_ASAN
  __sanitizer_finish_switch_fiber(stack_->workFakeStack, &stack_->callerBottom, &stack_->callerSize);
#endif
}

bool PVSlicedWork::TimeIsUp() {
  if (unlimited_ || ++countdown_ < kPointsPerClockRead) return false;
  countdown_ = 0;
  const auto now = std::chrono::steady_clock::now();
  if (now >= deadline_) return true;
  if (!othersWait_ || now < nextAsk_) return false;
  nextAsk_ = now + kAskEvery;
  return othersWait_();
}

void PVSlicedWork::SlicePoint() {
  PVSlicedWork* work = current;
  if (!work || !work->TimeIsUp()) return;
  work->SwitchOut();
  if (work->abandoning_) throw Abandoned{};
}
