/*
 * Keeps one set of flags for the splash and destroys its window once an event makes them call for
 * it. The close requests stay set until pvResetSplashState, so one made before the window is
 * registered takes effect at a later event.
 */
#include "shell/startup/pvsplash.h"

namespace {

struct SplashState {
  PVSplashWindow* window = nullptr;
  bool closeRequested = false;
  bool shortCloseAsked = false;
  bool longCloseAsked = false;
  bool delayElapsed = false;
  bool wanted = true;
};

SplashState& state() {
  static SplashState splash;
  return splash;
}

void restartTimer(int milliseconds) {
  SplashState& splash = state();
  if (!splash.window) return;
  // Clears an earlier expiry; otherwise the long delay would count as over at once.
  splash.delayElapsed = false;
  splash.window->RestartTimer(milliseconds);
}

bool shouldClose(const SplashState& splash) {
  return splash.closeRequested || splash.shortCloseAsked || !splash.wanted ||
         (splash.longCloseAsked && splash.delayElapsed);
}

}  // namespace

void PVSplashNotify(int event) {
  SplashState& splash = state();
  switch (event) {
    case kSplashCloseRequested: splash.closeRequested = true; break;
    case kSplashCloseAfterLongDelay:
      splash.longCloseAsked = true;
      restartTimer(kSplashLongDelay);
      break;
    case kSplashCloseAfterShortDelay:
      // This flag alone satisfies shouldClose, so going on to the test below would close the
      // window without the delay.
      splash.shortCloseAsked = true;
      restartTimer(kSplashShortDelay);
      return;  // closes when the short delay has elapsed
    case kSplashDelayElapsed: splash.delayElapsed = true; break;
    case kSplashNotWanted: splash.wanted = false; break;
    default: return;
  }
  if (splash.window && shouldClose(splash)) {
    PVSplashWindow* const window = splash.window;
    // Cleared first, so an event sent during the destruction finds no window and cannot destroy it
    // twice.
    splash.window = nullptr;
    window->DestroyWindow();
  }
}

void pvSetSplashWindow(PVSplashWindow* window) { state().window = window; }
PVSplashWindow* pvGetSplashWindow() { return state().window; }
bool pvIsSplashWanted() { return state().wanted; }
void pvResetSplashState() { state() = SplashState(); }
