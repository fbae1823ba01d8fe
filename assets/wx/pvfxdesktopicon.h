#pragma once

#include <wx/icon.h>

// The small icon of the desktop, for the chooser's shell tab: the icon
// theme's "user-desktop", else the toolkit's folder icon.
wxIcon FXGetDesktopIcon();
