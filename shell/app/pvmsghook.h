#pragma once

#include <cstdint>
#include <functional>

// A window as the hooks see it: an opaque handle of the windowed layer.
using PVHWnd = void*;

// The window messages the hooks take part in, with their usual numbers.
namespace pvwm {
inline constexpr unsigned kCreate = 1;
inline constexpr unsigned kDestroy = 2;
inline constexpr unsigned kSetFocus = 7;
inline constexpr unsigned kKillFocus = 8;
inline constexpr unsigned kNcDestroy = 0x82;      // the final message of a window
inline constexpr unsigned kParentNotify = 528;    // wParam: kCreate or kDestroy; lParam: the child
// wParam: the virtual key (platform/win/pvvirtualkeys.h).
inline constexpr unsigned kKeyDown = 0x100;
inline constexpr unsigned kLButtonDown = 0x201;
inline constexpr unsigned kLButtonUp = 0x202;
inline constexpr unsigned kRButtonDown = 0x204;
inline constexpr unsigned kRButtonUp = 0x205;
inline constexpr unsigned kMButtonDown = 0x207;
inline constexpr unsigned kMButtonUp = 0x208;
}  // namespace pvwm

struct PVWindowMsg {
  PVHWnd window = nullptr;
  unsigned message = 0;
  std::uintptr_t wParam = 0;
  std::intptr_t lParam = 0;
};

// A window's own handling of its messages. For input messages an answer
// other than 0 means the message was taken: the window never sees it.
using PVWindowProc = std::function<std::intptr_t(const PVWindowMsg&)>;

// How the hook registry reaches the windows. The windowed layer routes a
// window's messages to pvHookedWindowProc and hands back the window's own
// handling; Restore gives the window its own handling back.
class PVWindowSubclasser {
public:
  virtual ~PVWindowSubclasser() = default;
  virtual PVWindowProc Subclass(PVHWnd window) = 0;
  virtual void Restore(PVHWnd window, PVWindowProc own) = 0;
};

// The subclasser in force (not owned); null leaves windows alone.
void pvSetWindowSubclasser(PVWindowSubclasser* subclasser);

// Lets an object see the messages of a window that belongs to somebody
// else. Several hooks may hook one window: the newest sees a message first
// and passes it on through WindowProc to the older ones and finally to the
// window's own handling.
class PVMsgHook {
public:
  PVMsgHook() = default;
  PVMsgHook(const PVMsgHook&) = delete;
  PVMsgHook& operator=(const PVMsgHook&) = delete;
  // A hook still in a chain leaves it.
  virtual ~PVMsgHook();

  // With a window, hooks it (this hook becomes its newest); with null,
  // unhooks from the window hooked. True.
  bool HookWindow(PVHWnd window);
  PVHWnd GetHookedWindow() const { return window_; }

  // Passes the message to the next older hook, or at the end of the chain to
  // the window's own handling; that answer. Subclasses see the message first
  // and call this to pass it on.
  virtual std::intptr_t WindowProc(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);

private:
  friend std::intptr_t pvHookedWindowProc(const PVWindowMsg&);

  void Register(PVHWnd window);
  void Unregister();

  PVHWnd window_ = nullptr;
  PVWindowProc ownProc_;        // the window's handling before its first hook
  PVMsgHook* next_ = nullptr;   // the next older hook of the same window
};

// The newest hook of a window; null when it has none or the window is null.
PVMsgHook* FindMsgHook(PVHWnd window);

// The one procedure of every hooked window: dispatches to its newest hook.
// The final message unhooks every hook of the window and still reaches the
// window's own handling.
std::intptr_t pvHookedWindowProc(const PVWindowMsg& message);

// The message being dispatched on this thread (empty outside a dispatch).
const PVWindowMsg& pvCurrentWindowMsg();
