#pragma once

class wxWindow;

namespace pvguitest {

// A key handed to the window's own input context as the toolkit hands it
// over (keyval and state as the toolkit's, press or release); whether the
// input method took it. The toolkit's simple input method composes with it
// without an input-method server.
bool ImeKey(wxWindow& window, unsigned keyval, unsigned state = 0, bool release = false);
// Ctrl+Shift+U and both modifiers let go: the simple input method's entry
// of a character by its hexadecimal code begins.
bool ImeStartHexEntry(wxWindow& window);

}  // namespace pvguitest
