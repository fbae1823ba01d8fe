/*
 * Keeps a chain of hooks for each hooked window and sends the window's messages through it. The
 * registry maps a window to its newest hook, and next_ leads from there to the older ones. The
 * window is subclassed with its first hook and restored when its last one leaves; in between, each
 * hook carries a copy of the window's own procedure, so whichever is last in the chain can call
 * it.
 */
#include "shell/app/pvmsghook.h"

#include <unordered_map>

namespace {

// Window to its newest hook; made on first use, gone at process exit.
std::unordered_map<PVHWnd, PVMsgHook*>& hookRegistry() {
  static std::unordered_map<PVHWnd, PVMsgHook*> registry(10);
  return registry;
}

PVWindowSubclasser* gSubclasser = nullptr;
thread_local PVWindowMsg tCurrentMessage;

// Keeps the thread's record of the message being dispatched over a nested dispatch.
class CurrentMessageScope {
public:
  explicit CurrentMessageScope(const PVWindowMsg& message) : saved_(tCurrentMessage) { tCurrentMessage = message; }
  CurrentMessageScope(const CurrentMessageScope&) = delete;
  CurrentMessageScope& operator=(const CurrentMessageScope&) = delete;
  // A handler may dispatch another message; putting the saved one back lets the outer handler see
  // its own again.
  ~CurrentMessageScope() { tCurrentMessage = saved_; }

private:
  PVWindowMsg saved_;
};

}  // namespace

void pvSetWindowSubclasser(PVWindowSubclasser* subclasser) { gSubclasser = subclasser; }

void PVMsgHook::Register(PVHWnd window) {
  auto& registry = hookRegistry();
  const auto found = registry.find(window);
  window_ = window;
  if (found != registry.end()) {
    next_ = found->second;
    // The window is subclassed already, so the procedure is copied from the hook that was newest
    // until now instead of subclassing again.
    ownProc_ = found->second->ownProc_;
    found->second = this;
    return;
  }
  next_ = nullptr;
  ownProc_ = gSubclasser ? gSubclasser->Subclass(window) : PVWindowProc();
  registry[window] = this;
}

void PVMsgHook::Unregister() {
  auto& registry = hookRegistry();
  const auto found = registry.find(window_);
  if (found == registry.end()) return;
  if (found->second == this) {
    if (next_) {
      // Older hooks remain, so the window stays subclassed and only the head of the chain changes.
      found->second = next_;
    } else {
      registry.erase(found);
      if (gSubclasser) gSubclasser->Restore(window_, ownProc_);
    }
  } else {
    // The registry knows just the newest hook, so the chain is walked to find the one whose next_
    // is this. With A, B, C and B leaving, A then points to C.
    PVMsgHook* before = found->second;
    while (before->next_ && before->next_ != this) before = before->next_;
    if (!before->next_) return;  // not in this window's chain
    before->next_ = next_;
  }
  next_ = nullptr;
}

PVMsgHook::~PVMsgHook() {
  if (window_) HookWindow(nullptr);
}

bool PVMsgHook::HookWindow(PVHWnd window) {
  if (window) {
    Register(window);
    return true;
  }
  if (window_) Unregister();
  window_ = nullptr;
  ownProc_ = nullptr;
  return true;
}

std::intptr_t PVMsgHook::WindowProc(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  // A virtual call, so an older hook's override gets its turn before the window does.
  if (next_) return next_->WindowProc(message, wParam, lParam);
  return ownProc_ ? ownProc_({window_, message, wParam, lParam}) : 0;
}

PVMsgHook* FindMsgHook(PVHWnd window) {
  if (!window) return nullptr;
  const auto& registry = hookRegistry();
  const auto found = registry.find(window);
  return found == registry.end() ? nullptr : found->second;
}

std::intptr_t pvHookedWindowProc(const PVWindowMsg& message) {
  const CurrentMessageScope scope(message);
  PVMsgHook* newest = FindMsgHook(message.window);
  if (!newest) return 0;
  if (message.message != pvwm::kNcDestroy) return newest->WindowProc(message.message, message.wParam, message.lParam);
  // Copied before the loop, because HookWindow(nullptr) clears ownProc_ in each hook. The loop
  // ends since every pass removes the newest hook, and the last one also restores the window.
  const PVWindowProc own = newest->ownProc_;
  while (PVMsgHook* hook = FindMsgHook(message.window)) hook->HookWindow(nullptr);
  return own ? own(message) : 0;
}

// The reference follows the thread's current message, so a caller that needs it beyond the
// dispatch has to copy it.
const PVWindowMsg& pvCurrentWindowMsg() { return tCurrentMessage; }
