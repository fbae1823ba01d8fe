// Helpers for tests that open windows.
#pragma once

#include <functional>
#include <string>

class wxWindow;

namespace pvguitest {

// Runs the event loop until no events are pending (and at least once).
void PumpEvents();

// Runs the event loop, waiting for its next event between looks, until the
// condition holds; false when a limit that only a hang reaches passed first.
bool WaitUntil(const std::function<bool()>& condition);
// Runs the event loop until the window's top-level window is on the screen
// and the toolkit has painted a frame of it since the call, the X server
// holding the drawing; false for a window not shown, or at the limit.
bool WaitUntilPainted(wxWindow& window);
// The same for every top-level window shown, the toolkit's own dialogs too.
bool WaitUntilShownWindowsPainted();

// Writes what `window` shows on the screen (the X server's picture where the
// image tools are installed) into <screenshot folder>/<name>.png and returns the path
// (empty when the window could not be captured).
std::string SaveScreenshot(wxWindow& window, const std::string& name);
// The same for a window the toolkit runs itself (a native message box), by
// its GtkWidget; only the X server's picture is taken.
std::string SaveToolkitScreenshot(void* gtkWindow, const std::string& name);

}  // namespace pvguitest
