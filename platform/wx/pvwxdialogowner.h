#pragma once

class wxWindow;

// The owner of a dialog whose caller names none: the top-level window of
// the window with the focus (the toolkit's "active window" is the focused
// control itself), else the program's top window. A window already
// scheduled for destruction never serves: the dialog would go with it.
wxWindow* pvWxDialogOwner();
