#pragma once

class wxWindow;

// The X11 window of a window's top-level window; 0 without one or on other displays.
long pvX11WindowId(wxWindow* window);
