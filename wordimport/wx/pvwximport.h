#pragma once

// Makes the window system's faces those of the import: the progress dialog
// and the document chooser while an application runs, the screen's
// resolution and the picture decoder always. Called when the server makes
// its first object.
void pvInstallWxImport();
