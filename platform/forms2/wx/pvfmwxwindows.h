#pragma once

// Installs the toolkit's window maker of the forms controls: a control
// hosted alone makes its window as a toolkit control of the host's window,
// which follows the control's state and hands the user's edits back to it.
// The theme's system colours become those OLE_COLOR values name.
void pvFmInstallWxWindowMaker();
