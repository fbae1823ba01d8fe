#pragma once

// The windows of in-document forms on the toolkit: a form's own window is
// moved into the display window of its document, hooked with every window
// below it, and destroyed with its host. Installed once, at the main
// frame's creation (tests install it themselves).
void pvInstallWxDocFormWindows();
void pvRemoveWxDocFormWindows();
