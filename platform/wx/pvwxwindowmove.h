#pragma once

#include <wx/gdicmn.h>

class wxTopLevelWindow;

// Hands the move of a shown top-level window to the window system while the
// mouse button stays down, as a drag of its caption would: the window
// follows the pointer from the screen point until the button is released.
// False when the window has no native window yet; the caller moves it then.
bool pvWxBeginWindowMove(wxTopLevelWindow& window, int button, const wxPoint& screen);
