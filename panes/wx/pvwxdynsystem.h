#pragma once

class wxFont;
class wxWindow;

// Makes the toolkit the window system of the dialog kit: kit dialogs become
// wxDialogs (modal or modeless) over the windows they name as owners, and
// the kit font (the default face at 8 points) measures the base units.
// Installed once; later calls do nothing.
void pvInstallWxDialogKit();

// The kit font, made once.
const wxFont& pvDynWxFont();

// The toolkit window of an owner handle: the window itself, else the
// application's top window; null when there is none.
wxWindow* pvDynOwnerWindow(void* owner);
