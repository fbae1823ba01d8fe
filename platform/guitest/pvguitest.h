// Helpers for tests that open windows.
#pragma once

#include <string>

class wxWindow;

namespace pvguitest {

// Runs the event loop until no events are pending (and at least once).
void PumpEvents();

// Writes what `window` shows on the screen (the X server's picture where the
// image tools are installed) into <screenshot folder>/<name>.png and returns the path
// (empty when the window could not be captured).
std::string SaveScreenshot(wxWindow& window, const std::string& name);
// The same for a window the toolkit runs itself (a native message box), by
// its GtkWidget; only the X server's picture is taken.
std::string SaveToolkitScreenshot(void* gtkWindow, const std::string& name);

}  // namespace pvguitest
