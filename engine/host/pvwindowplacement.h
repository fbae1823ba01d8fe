#pragma once

// Window placement in screen coordinates, without a window system: the
// windowed layer measures, calls these and moves its windows.
struct PVScreenRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

struct PVScreenMetrics {
  int fullScreenWidth = 0;   // the work area's width
  int fullScreenHeight = 0;  // and height below the caption
  int captionHeight = 0;
};

// Moved left and up, size kept, so that its right edge is at most W - 1 and
// its bottom edge at most H + K - 1.
PVScreenRect pvKeepWindowOnScreen(PVScreenRect window, const PVScreenMetrics& screen);
// Centred over the reference (the caller passes the given window, else the
// parent, else the desktop), never at a negative position, then kept on screen.
PVScreenRect pvCentreWindow(PVScreenRect window, const PVScreenRect& reference, const PVScreenMetrics& screen);
