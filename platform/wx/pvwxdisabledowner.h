#pragma once

#include <type_traits>  // wx/weakref.h uses it without including it

#include <wx/weakref.h>
#include <wx/window.h>

// The top-level window under a modal window of ours, disabled while the
// modal window runs. The toolkit drops the keyboard focus of a window it
// makes insensitive, so the window would come back with no focus at all
// and the author would have to click into it before typing: the focus
// goes back to the window inside it that held it.
class PVWxDisabledOwner {
public:
  // Disables the top-level window of `window` unless it is `modal` itself
  // or already disabled (then nothing is done, and nothing undone later).
  void Disable(wxWindow* window, const wxWindow* modal);
  // Enables the window again with its focus where it was; raises it when asked.
  void Enable(bool raise);
  // The window disabled, null when none.
  wxWindow* Get() const { return owner_.get(); }

private:
  wxWeakRef<wxWindow> owner_;
  wxWeakRef<wxWindow> focus_;
};

// The window inside the top-level window that holds its keyboard focus,
// whether the top-level window is active or not; null when none does.
wxWindow* pvWxFocusInTopLevel(wxWindow& topLevel);
