#pragma once

// The start-up splash screen and the events that close it. The state is the
// program's own (one splash at a time); the window system provides the
// window. Start-up, message boxes, automation and the splash's own window
// send the events.
class PVSplashWindow {
public:
  virtual ~PVSplashWindow() = default;
  // Restarts the window's one-shot close timer; its expiry sends kDelayElapsed.
  virtual void RestartTimer(int milliseconds) = 0;
  // Destroys the window; the window unregisters itself (pvSetSplashWindow(nullptr)).
  virtual void DestroyWindow() = 0;
};

enum PVSplashEvent {
  kSplashCloseRequested = 0,
  kSplashCloseAfterLongDelay = 1,
  kSplashCloseAfterShortDelay = 2,
  kSplashDelayElapsed = 3,
  kSplashNotWanted = 4,
};

inline constexpr int kSplashLongDelay = 2000;
inline constexpr int kSplashShortDelay = 100;

void PVSplashNotify(int event);

// The window that shows the splash now, or null.
void pvSetSplashWindow(PVSplashWindow* window);
PVSplashWindow* pvGetSplashWindow();
// False once the first idle (or a start-up that took its switches) said so.
bool pvIsSplashWanted();
// Back to the state at start-up (tests).
void pvResetSplashState();
